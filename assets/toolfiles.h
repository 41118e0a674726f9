#pragma once

// File steps the build tools of assets/ share: each says on standard error what
// went wrong, so a failed build names the file.
#include "data/datafile.h"

#include <QDir>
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
