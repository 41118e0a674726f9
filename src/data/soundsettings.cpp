/*
 * Reads and writes the sound settings file as entries parsed by FieldReader: the player location
 * first, then a whole-number choice code. Every failure comes back as a FileError naming the file
 * and its folder. Storing refuses a location that could not be read back unchanged, quotes one
 * that bare text would split or trim, and replaces the whole file through replaceFile.
 * replaceStoredChoice reads first and stores only over a choice the caller recognises.
 */
#include "data/soundsettings.h"

#include "data/datafile.h"
#include "data/fields.h"

#include <QCoreApplication>

// Reads only the first entry, so a file that holds a location but no code still succeeds here,
// where readSoundSettings would refuse it.
Expected<QString> readPlayerPath(const QDir& folder)
{
    return readFirstEntry(folder, kSoundSettingsFile);
}

Expected<SoundSettings> readSoundSettings(const QDir& folder)
{
    Expected<QByteArray> read = readWholeFile(folder, kSoundSettingsFile);
    if (!read)
        return read.error();
    auto failure = [&folder](const QString& problem) {
        return FileError{kSoundSettingsFile, problem, shownFolder(folder)};
    };
    FieldReader reader(std::move(*read));
    const std::optional<QString> path = reader.next();
    if (!path)
        return failure(QCoreApplication::translate("FileError", "The file is empty."));
    const std::optional<QString> codeText = reader.next();
    if (!codeText)
        return failure(QCoreApplication::translate(
            "FileError", "The file holds the player's location but no choice number on its second line."));
    bool isNumber = false;
    // Trimmed because the store writes the code with a blank on either side: " 22 " reads back as
    // 22.
    const int code = codeText->trimmed().toInt(&isNumber);
    if (!isNumber)
        return failure(QCoreApplication::translate("FileError", "The second value, \"%1\", is not a whole number.")
                           .arg(codeText->trimmed()));
    SoundSettings settings;
    settings.PlayerPath = *path;
    settings.ChoiceCode = code;
    return settings;
}

std::optional<UnstorablePlayerPath> unstorablePart(const QString& playerPath)
{
    // The quote is checked first, so a location holding both a quote and a line end reports
    // DoubleQuote.
    if (playerPath.contains(QLatin1Char('"')))
        return UnstorablePlayerPath::DoubleQuote;
    if (playerPath.contains(QLatin1Char('\r')) || playerPath.contains(QLatin1Char('\n')))
        return UnstorablePlayerPath::LineEnd;
    return std::nullopt;
}

std::optional<FileError> storeSoundSettings(const QDir& folder, const SoundSettings& settings)
{
    const QString& path = settings.PlayerPath;
    if (const auto part = unstorablePart(path)) {
        const QString problem =
            *part == UnstorablePlayerPath::DoubleQuote
                ? QCoreApplication::translate(
                      "FileError", "The player's location holds a double quote (\"), which the file cannot keep.")
                : QCoreApplication::translate("FileError",
                                              "The player's location holds a line end, which the file cannot keep.");
        return FileError{kSoundSettingsFile, problem, shownFolder(folder)};
    }
    // Bare text would not read back whole: a comma ends it, and leading blanks are skipped.
    const bool quoted =
        path.contains(QLatin1Char(',')) || path.startsWith(QLatin1Char(' ')) || path.startsWith(QLatin1Char('\t'));
    // For example, " player" begins with a blank and is written as "\" player\"", so the reader
    // keeps that blank and drops both quotes.
    const QString first = quoted ? QLatin1Char('"') + path + QLatin1Char('"') : path;
    return replaceFile(folder, kSoundSettingsFile,
                       writeLines({first, QStringLiteral(" %1 ").arg(settings.ChoiceCode)}));
}

std::optional<FileError> replaceStoredChoice(const QDir& folder, const QStringList& earlierPaths, int earlierCode,
                                             const SoundSettings& replacement)
{
    const Expected<SoundSettings> stored = readSoundSettings(folder);
    // A missing, unreadable or malformed file, or a stored code or location other than the earlier
    // ones, leaves the file as it is and reports no error.
    if (!stored || stored->ChoiceCode != earlierCode || !earlierPaths.contains(stored->PlayerPath))
        return std::nullopt;
    return storeSoundSettings(folder, replacement);
}
