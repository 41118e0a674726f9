#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include <functional>

// A program and its arguments, ready to start without a shell.
struct ResolvedCommand {
    QString program;  // empty when the text names no program that can be started
    QStringList arguments;
};

// Where the executable file a part of a command line names lies, as a path a program
// start can use as it is; empty when there is none.
using ProgramLocator = std::function<QString(const QString& name)>;

// Finds the program in a command-line text the way an unquoted path is found on
// the platform the settings come from, so that a path with blanks needs no quotes:
// - leading blanks are skipped;
// - a text that begins with a double quote names the program up to the closing quote;
// - otherwise the program is the shortest part of the text that ends at a blank and
//   that `locate` finds, or failing that the whole text without trailing blanks;
// - a part that `locate` finds is started where it found it; one it does not find is
//   started as typed when it has a folder part, and a bare name names no program;
// - the words after the program are its first arguments (double quotes group words);
// - trailingArguments follow unchanged, each as one argument, whatever it holds.
// Nothing in the text is ever interpreted by a shell.
[[nodiscard]] ResolvedCommand resolveCommandLine(const QString& text, const QStringList& trailingArguments,
                                                 const ProgramLocator& locate);

// The executable plain file a name stands for. A name with a "/" names it itself. A
// bare name is looked for first in `ownFolder` (the folder of the installation, where
// the player script lies), then in the directories of PATH, as a program start would;
// the result is then a path with its folder, which starts without a PATH search.
[[nodiscard]] QString locateProgram(const QString& name, const QDir& ownFolder);
