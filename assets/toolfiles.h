#pragma once

// File steps the build tools of assets/ share: each says on standard error what
// went wrong, so a failed build names the file.
#include "data/datafile.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTextStream>

// Makes the program folder when it does not exist yet.
[[nodiscard]] inline bool makeProgramFolder(const QDir& folder)
{
    if (folder.mkpath(QStringLiteral(".")))
        return true;
    QTextStream(stderr) << "cannot create " << folder.path() << '\n';
    return false;
}

// Replaces the named file of the folder atomically.
[[nodiscard]] inline bool writeProgramFile(const QDir& folder, const QString& name, const QByteArray& content)
{
    if (const auto error = replaceFile(folder, name, content)) {
        QTextStream(stderr) << "cannot write " << resolveFile(folder, name) << ": " << error->problem << '\n';
        return false;
    }
    return true;
}

// How a tool was called: its arguments after its own name, and its output folder,
// the first of them, made when missing. `status` is 0 when the tool can go on, else
// the exit status to end with: 2 for a call that does not fit the usage, 1 for a
// folder that cannot be made; standard error says which.
struct ToolCall {
    QStringList arguments;
    QDir folder;
    int status = 0;
};

// Checks the call (from `least` to `most` arguments) against the usage and makes
// the output folder. Needs the tool's QCoreApplication.
[[nodiscard]] inline ToolCall startTool(const char* usage, qsizetype least, qsizetype most)
{
    ToolCall call;
    call.arguments = QCoreApplication::arguments().mid(1);
    if (call.arguments.size() < least || call.arguments.size() > most) {
        QTextStream(stderr) << "usage: " << usage << '\n';
        call.status = 2;
        return call;
    }
    call.folder = QDir(call.arguments.front());
    if (!makeProgramFolder(call.folder))
        call.status = 1;
    return call;
}
