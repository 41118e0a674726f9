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

// How replaceWholeFile treats what stands at the path.
struct ReplaceRules {
    // A link at the path: true to replace the file it leads to, false to refuse it (a
    // file a person names, in a folder others may write, must not lead elsewhere).
    bool followLink = true;
    // The rights of a file that does not exist yet: the umask's (0666 less the umask)
    // or the owner's alone. An existing file keeps its own.
    bool newFileOwnerOnly = false;
};

// The one way every file the program writes is replaced: a temporary file beside it,
// written unbuffered and synced, renamed over it, then the folder synced. A crash or a
// full disk leaves either the old file or the new one, never a part of either, and once
// it returns a power cut cannot bring the old one back. Returns why it could not.
[[nodiscard]] std::optional<QString> replaceWholeFile(const QString& path, const QByteArray& content,
                                                      ReplaceRules rules = {});

// Replaces a data file by replaceWholeFile, following a link.
[[nodiscard]] std::optional<FileError> replaceFile(const QDir& folder, const QString& name, const QByteArray& content);

// The first `count` entries of a data file by the field rules; fewer is an error.
[[nodiscard]] Expected<QStringList> readEntries(const QDir& folder, const QString& name, int count);
// The first entry of a data file by the field rules; an empty file is an error.
[[nodiscard]] Expected<QString> readFirstEntry(const QDir& folder, const QString& name);
