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
