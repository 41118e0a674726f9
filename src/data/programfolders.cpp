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

// The folder, or the nearest of its parents, that is a symbolic link to nothing: the
// system then says no more than "File exists".
QString danglingLink(const QDir& folder)
{
    for (QString path = QDir::cleanPath(folder.absolutePath());; path = QFileInfo(path).path()) {
        const QFileInfo info(path);
        if (info.isSymLink() && !info.exists())
            return path;
        if (QFileInfo(path).path() == path)
            return {};
    }
}

// Makes the folder with its missing parents; empty on success, else why not. A user's
// answers and settings are their own: the folder made for them is theirs alone.
QString makeFolder(const QDir& folder)
{
    if (const QString link = danglingLink(folder); !link.isEmpty()) {
        return QCoreApplication::translate("ProgramFolders",
                                           "\"%1\" is a link to a folder that does not exist (\"%2\").")
            .arg(QDir::toNativeSeparators(link), QDir::toNativeSeparators(QFileInfo(link).symLinkTarget()));
    }
    namespace fs = std::filesystem;
    const fs::path path(QFile::encodeName(folder.absolutePath()).toStdString());
    std::error_code error;
    if (fs::create_directories(path, error))
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace, error);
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
