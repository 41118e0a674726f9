#include "data/startupfiles.h"

#include "data/datafile.h"
#include "data/fields.h"
#include "data/module1.h"

#include <QCoreApplication>
#include <QFileInfo>

QString startupFailureMessage(const FileError& error, const ProgramFolders& folders)
{
    QString message = QCoreApplication::translate("FileError", "Tallybird cannot start because of the file %1.\n\n%2")
                          .arg(fileInFolder(error), error.problem);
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

Expected<QString> readLicenseText(const QDir& folder)
{
    Expected<QByteArray> read = readWholeFile(folder, kLicenseFile);
    if (!read)
        return read.error();
    QString text;
    const QString whole = QString::fromUtf8(*read);
    if (whole.isEmpty())
        return text;
    QStringList lines = whole.split(QLatin1Char('\n'));
    // A final line break ends the last line; it does not start another.
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        text += line + QStringLiteral("\r\n");
    }
    return text;
}

std::optional<FileError> writeAcceptance(const QDir& folder)
{
    return replaceFile(folder, kAgreementFile, writeLines({QStringLiteral("yes")}));
}

std::optional<FileError> loadSharedState(Module1& module)
{
    const QDir& data = module.folders.dataFolder;
    if (auto error = takeFirstCopy(module.folders, kNameFile))
        return error;
    Expected<ColorTable> colors = readColorTable(data);
    if (!colors)
        return colors.error();
    module.colors = std::move(*colors);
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
