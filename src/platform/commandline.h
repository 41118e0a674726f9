#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// A program and its arguments, ready to start without a shell.
struct ResolvedCommand {
    QString program;  // empty when the text names no program at all
    QStringList arguments;
};

// Finds the program in a command-line text the way an unquoted path is found on
// the platform the settings come from, so that a path with blanks needs no quotes:
// - leading blanks are skipped;
// - a text that begins with a double quote names the program up to the closing quote;
// - otherwise the program is the shortest part of the text that ends at a blank and
//   names an existing executable file, or failing that the whole text without
//   trailing blanks;
// - the words after the program are its first arguments (double quotes group words);
// - trailingArguments follow unchanged, each as one argument, whatever it holds.
// Nothing in the text is ever interpreted by a shell.
[[nodiscard]] ResolvedCommand resolveCommandLine(const QString& text, const QStringList& trailingArguments,
                                                 const std::function<bool(const QString&)>& isExecutableFile);

// True when the path names an executable plain file; a bare name (no "/") is looked
// up in the directories of PATH, as a program start would.
[[nodiscard]] bool isExecutableFile(const QString& path);
