#pragma once

#include "data/fileerror.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include <optional>

// A folder as a message names it: its absolute path in the platform's spelling.
[[nodiscard]] QString shownFolder(const QDir& folder);

// Files of a folder, named without regard to letter case, as on the
// platform the data files come from: "numbers.dat" and "Numbers.dat" are one file.
// An existing file keeps its own spelling; a new file gets the lower-case name.
// The functions below find their file this way; an error names it as asked for,
// and its folder.
[[nodiscard]] QString resolveFile(const QDir& folder, const QString& name);

[[nodiscard]] Expected<QByteArray> readWholeFile(const QDir& folder, const QString& name);

// Replaces the file atomically (temporary file, flush, rename, then a sync of the
// folder): a crash or a full disk leaves either the old file or the new one, never a
// part of either, and once it returns a power cut cannot bring the old one back.
[[nodiscard]] std::optional<FileError> replaceFile(const QDir& folder, const QString& name, const QByteArray& content);

// The first `count` entries of a data file by the field rules; fewer is an error.
[[nodiscard]] Expected<QStringList> readEntries(const QDir& folder, const QString& name, int count);
// The first entry of a data file by the field rules; an empty file is an error.
[[nodiscard]] Expected<QString> readFirstEntry(const QDir& folder, const QString& name);
