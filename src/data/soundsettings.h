#pragma once

#include <QDir>
#include <QString>

// Which external player speaks the numbers. Lives for the whole run; between runs
// in the sound settings file.
struct SoundSettings {
    QString PlayerPath;
    int ChoiceCode = 0;
    QString SavedPlayerPath;
    int SavedChoiceCode = 0;
};

inline const QString kSoundSettingsFile = QStringLiteral("version.dat");

struct SettingsReadResult {
    QString error;  // empty on success; else what is wrong with the file
    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

// Start-up read: the file's first value into PlayerPath; nothing else changes.
[[nodiscard]] SettingsReadResult readPlayerPath(const QDir& folder, SoundSettings& settings);

// Full read: the first value into PlayerPath, the second, a whole number, into
// ChoiceCode. A file that is missing, empty, has one value only or a second value
// that is not a whole number changes nothing.
[[nodiscard]] SettingsReadResult readSoundSettings(const QDir& folder, SoundSettings& settings);

// True when a player location can be stored and read back unchanged: it holds no
// double quote.
[[nodiscard]] bool isStorablePlayerPath(const QString& playerPath);

// Store: replaces the whole file atomically with two lines, each ended by CR LF:
// PlayerPath as held (nothing trimmed) and ChoiceCode with one blank on either side.
// A PlayerPath holding a comma or beginning with a blank or tab is written in double
// quotes so that the field rules read it back whole. Returns an empty text on
// success, else what went wrong; the file is then unchanged.
[[nodiscard]] QString storeSoundSettings(const QDir& folder, const SoundSettings& settings);
