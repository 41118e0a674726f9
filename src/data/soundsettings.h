#pragma once

#include "data/fileerror.h"

#include <QDir>
#include <QString>

#include <optional>

// Which external player speaks the numbers. Lives for the whole run; between runs
// in the sound settings file.
struct SoundSettings {
    QString PlayerPath;
    int ChoiceCode = 0;
    QString SavedPlayerPath;
    int SavedChoiceCode = 0;
};

inline const QString kSoundSettingsFile = QStringLiteral("version.dat");
// The choice code of a player location typed into the set-up screen's prompt.
inline constexpr int kLocationChoiceCode = 22;

// Start-up read: the file's first value, the PlayerPath.
[[nodiscard]] Expected<QString> readPlayerPath(const QDir& folder);

// Full read: the first value as PlayerPath, the second, a whole number, as ChoiceCode;
// the saved pair is left empty. A file that is missing, empty, has one value only or
// a second value that is not a whole number is an error.
[[nodiscard]] Expected<SoundSettings> readSoundSettings(const QDir& folder);

// What keeps a player location from being stored and read back unchanged: a double
// quote would end the quoted value early, a line end (CR or LF) would end the line.
enum class UnstorablePlayerPath { DoubleQuote, LineEnd };
[[nodiscard]] std::optional<UnstorablePlayerPath> unstorablePart(const QString& playerPath);
[[nodiscard]] inline bool isStorablePlayerPath(const QString& playerPath)
{
    return !unstorablePart(playerPath);
}

// Store: replaces the whole file atomically with two lines, each ended by CR LF:
// PlayerPath as held (nothing trimmed) and ChoiceCode with one blank on either side.
// A PlayerPath holding a comma or beginning with a blank or tab is written in double
// quotes so that the field rules read it back whole. A PlayerPath that cannot be
// stored (see unstorablePart) is refused. On an error the file is unchanged.
[[nodiscard]] std::optional<FileError> storeSoundSettings(const QDir& folder, const SoundSettings& settings);

// Replaces the stored settings by `replacement` when they hold one of `earlierPaths`
// with the choice code `earlierCode`. Any other stored choice stays, and so does a file
// that is missing or cannot be read; the result is the error of a failed store.
[[nodiscard]] std::optional<FileError> replaceStoredChoice(const QDir& folder, const QStringList& earlierPaths,
                                                           int earlierCode, const SoundSettings& replacement);
