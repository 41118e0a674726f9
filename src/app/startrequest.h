#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks of one start.
struct StartRequest {
    enum class Action { Run, Help, Version, Refuse, ExportProgress };
    Action action = Action::Run;
    // Help and Version: the text for standard output; Refuse: the message for standard error;
    // ExportProgress: the file to write, as given.
    QString text;
    // ExportProgress: the class on the school's server to write, or empty for the
    // learner's own answers.
    QString className;
};

// The command line without the options the toolkit itself takes when the windows
// start (-platform NAME, -style=NAME, -reverse, ...), so that what is left can be
// judged, and answered, before any window system is asked for.
[[nodiscard]] QStringList withoutToolkitOptions(const QStringList& arguments);

// Reads a command line, the program's name first. Every option the program knows is
// declared in this one function, with what it asks for.
[[nodiscard]] StartRequest readCommandLine(const QStringList& arguments);

// Writes the request's text where it belongs and gives the exit status of a request
// that ends the start: 0 for Help and Version, 2 for Refuse. Nothing for Run and
// ExportProgress, which the caller carries out.
[[nodiscard]] std::optional<int> answerCommandLine(const StartRequest& request);
