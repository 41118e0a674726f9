#include "data/soundsettings.h"

#include "data/datafile.h"
#include "data/fields.h"

SettingsReadResult readPlayerPath(const QDir& folder, SoundSettings& settings)
{
    EntriesResult read = readEntries(resolveFile(folder, kSoundSettingsFile), 1);
    if (!read.ok())
        return {read.error};
    settings.PlayerPath = read.entries.front();
    return {};
}

SettingsReadResult readSoundSettings(const QDir& folder, SoundSettings& settings)
{
    ReadResult read = readWholeFile(resolveFile(folder, kSoundSettingsFile));
    if (!read.data)
        return {read.error};
    FieldReader reader(std::move(*read.data));
    const std::optional<QString> path = reader.next();
    if (!path)
        return {QStringLiteral("The file is empty.")};
    const std::optional<QString> codeText = reader.next();
    if (!codeText)
        return {QStringLiteral("The file holds the player's location but no choice number on its second line.")};
    bool isNumber = false;
    const int code = codeText->trimmed().toInt(&isNumber);
    if (!isNumber)
        return {QStringLiteral("The second value, \"%1\", is not a whole number.").arg(codeText->trimmed())};
    settings.PlayerPath = *path;
    settings.ChoiceCode = code;
    return {};
}

bool isStorablePlayerPath(const QString& playerPath)
{
    return !playerPath.contains(QLatin1Char('"'));
}

QString storeSoundSettings(const QDir& folder, const SoundSettings& settings)
{
    const QString& path = settings.PlayerPath;
    if (!isStorablePlayerPath(path))
        return QStringLiteral("The player's location holds a double quote (\"), which the file cannot keep.");
    // Bare text would not read back whole: a comma ends it, and leading blanks are skipped.
    const bool quoted =
        path.contains(QLatin1Char(',')) || path.startsWith(QLatin1Char(' ')) || path.startsWith(QLatin1Char('\t'));
    const QString first = quoted ? QLatin1Char('"') + path + QLatin1Char('"') : path;
    return replaceFile(resolveFile(folder, kSoundSettingsFile),
                       writeLines({first, QStringLiteral(" %1 ").arg(settings.ChoiceCode)}));
}
