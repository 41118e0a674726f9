#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include <optional>

// Files of the program folder, named without regard to letter case, as on the
// platform the data files come from: "numbers.dat" and "Numbers.dat" are one file.
// An existing file keeps its own spelling; a new file gets the lower-case name.
[[nodiscard]] QString resolveFile(const QDir& folder, const QString& name);

struct ReadResult {
    std::optional<QByteArray> data;
    QString error;  // why the file could not be read, for a message
};
[[nodiscard]] ReadResult readWholeFile(const QString& path);

// Replaces the file atomically (temporary file, flush, rename): a crash or a full
// disk leaves either the old file or the new one, never a part of either.
// Returns an empty text on success, else what went wrong.
[[nodiscard]] QString replaceFile(const QString& path, const QByteArray& content);

// Reads the first `count` entries of a data file by the field rules.
struct EntriesResult {
    QStringList entries;
    QString error;  // empty when all `count` entries were read
    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};
[[nodiscard]] EntriesResult readEntries(const QString& path, int count);
