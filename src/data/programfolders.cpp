#include "data/programfolders.h"

#include "data/datafile.h"
#include "data/startupfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {
bool holds(const QDir& folder, const QString& name)
{
    return QFileInfo::exists(resolveFile(folder, name));
}

// Makes the folder with its missing parents; empty on success, else why not.
QString makeFolder(const QDir& folder)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder.absolutePath()).toStdString()),
                                        error);
    if (error)
        return QString::fromLocal8Bit(error.message());
    return {};
}
}  // namespace

ProgramFolders ProgramFolders::portable(const QDir& programFolder)
{
    return {Layout::Portable, programFolder, programFolder};
}

ProgramFolders ProgramFolders::installed(const QDir& userFolder, const QDir& installation)
{
    return {Layout::Installed, userFolder, installation};
}

ProgramFolders findProgramFolders(const QDir& executableFolder, const QDir& userFolder)
{
    const QDir installation(QDir::cleanPath(executableFolder.absoluteFilePath(kInstallationBesideExecutable)));
    if (!holds(executableFolder, kAgreementFile) && holds(installation, kAgreementFile))
        return ProgramFolders::installed(userFolder, installation);
    return ProgramFolders::portable(executableFolder);
}

std::optional<FileError> takeFirstCopy(const ProgramFolders& folders, const QString& name)
{
    if (folders.layout == ProgramFolders::Layout::Portable || holds(folders.dataFolder, name))
        return std::nullopt;
    // A missing or unreadable copy of the installation is told as such, naming the installation's folder.
    const Expected<QByteArray> first = readWholeFile(folders.installFolder, name);
    if (!first)
        return first.error();
    const QString folder = shownFolder(folders.dataFolder);
    if (const QString problem = makeFolder(folders.dataFolder); !problem.isEmpty()) {
        return FileError{
            name,
            QCoreApplication::translate("FileError",
                                        "Tallybird keeps each user's own copy of this file in that folder, and the "
                                        "folder cannot be created: %1")
                .arg(problem),
            folder};
    }
    if (const auto error = replaceFile(folders.dataFolder, name, *first)) {
        return FileError{
            name,
            QCoreApplication::translate("FileError",
                                        "Tallybird keeps each user's own copy of this file in that folder, and cannot "
                                        "write it there: %1")
                .arg(error->problem),
            folder};
    }
    return std::nullopt;
}
