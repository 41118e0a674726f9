/*
 * Reads and writes the files needed before the main window opens: the agreement flag, the licence
 * text with an optional translation, the acceptance record, and the shared tables and sound
 * settings that loadSharedState puts into Module1 in a fixed order. Each reader returns an
 * Expected or an optional FileError. startupFailureMessage turns such an error into the text shown
 * when the start cannot complete.
 */
#include "data/startupfiles.h"

#include "data/datafile.h"
#include "data/fields.h"
#include "data/module1.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

QString startupFailureMessage(const FileError& error, const ProgramFolders& folders)
{
    QString message = QCoreApplication::translate("FileError", "Tallybird cannot start because of the file %1.\n\n%2")
                          .arg(fileInFolder(error), error.problem);
    // Recovery advice is added only when all three hold: the installed layout, an error naming the
    // user's data folder as shown to them, and the file being present there. Deleting that file
    // then lets the next start copy it afresh.
    const bool usersOwnCopy = folders.layout == ProgramFolders::Layout::Installed &&
                              error.folder == shownFolder(folders.dataFolder) &&
                              QFileInfo::exists(resolveFile(folders.dataFolder, error.file));
    if (usersOwnCopy) {
        message += QStringLiteral("\n\n") +
                   QCoreApplication::translate("Startup",
                                               "Delete this file, and at the next start Tallybird takes a "
                                               "fresh copy of it from the installation.");
    }
    return message;
}

Expected<QString> readAgreementFlag(const QDir& folder)
{
    return readFirstEntry(folder, kAgreementFile);
}

namespace {
// Each line followed by CR LF: a final line break ends the last line, it does not start another.
QString licenseLines(const QString& whole)
{
    QString text;
    // Empty input gives empty text, not a lone CR LF.
    if (whole.isEmpty())
        return text;
    QStringList lines = whole.split(QLatin1Char('\n'));
    // Splitting "a\nb\n" gives a, b and an empty last piece; dropping that piece yields
    // "a\r\nb\r\n" instead of a trailing blank line.
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString line : lines) {
        // A CR left over from CR LF input is chopped, so no line ends in CR CR LF.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        text += line + QStringLiteral("\r\n");
    }
    return text;
}
}  // namespace

QString translatedLicenseFile(const QString& language)
{
    // Only letters with an optional underscore part pass, so the code can put no dot or path
    // separator into the file name.
    static const QRegularExpression code(QStringLiteral("^[A-Za-z]+(_[A-Za-z]+)?$"));
    if (!code.match(language).hasMatch())
        return {};
    return QStringLiteral("license.%1.txt").arg(language);
}

Expected<QString> readLicenseText(const QDir& folder, const QString& language)
{
    // The English licence is read first even when a translation exists, so its failure fails the
    // whole read.
    const Expected<QByteArray> english = readWholeFile(folder, kLicenseFile);
    if (!english)
        return english.error();
    const QString translatedFile = translatedLicenseFile(language);
    if (!translatedFile.isEmpty()) {
        const Expected<QByteArray> translated = readWholeFile(folder, translatedFile);
        if (translated && !translated->isEmpty()) {
            // A translation that is empty, unreadable or not valid UTF-8 falls through to the
            // English text.
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString text = utf8.decode(*translated);
            if (!utf8.hasError())
                return licenseLines(text);
        }
    }
    return licenseLines(QString::fromUtf8(*english));
}

std::optional<FileError> writeAcceptance(const QDir& folder)
{
    return replaceFile(folder, kAgreementFile, writeLines({QStringLiteral("yes")}));
}

std::optional<FileError> loadSharedState(Module1& module)
{
    const QDir& data = module.folders.dataFolder;
    // Each data file is copied from the installation before its readers run. The name file comes
    // first because readColorTable reads it too.
    if (auto error = takeFirstCopy(module.folders, kNameFile))
        return error;
    Expected<ColorTable> colors = readColorTable(data);
    if (!colors)
        return colors.error();
    module.colors = std::move(*colors);
    // The drill state takes its start values between the tables and the sound settings. A later
    // failure returns early and leaves the fields already assigned as they are.
    module.drill = DrillState{};
    if (auto error = takeFirstCopy(module.folders, kSoundSettingsFile))
        return error;
    Expected<QString> playerPath = readPlayerPath(data);
    if (!playerPath)
        return playerPath.error();
    module.sound.PlayerPath = std::move(*playerPath);
    Expected<NameTable> names = readNameTable(data);
    if (!names)
        return names.error();
    module.names = std::move(*names);
    return std::nullopt;
}
