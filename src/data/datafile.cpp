#include "data/datafile.h"

#include "data/fields.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
// A rename is on the disk only once the folder that holds the name is: until then a
// power cut can bring the old file back after the user was told it was saved. Where
// the folder cannot be synced (a file system that does not support it) the file stays
// replaced, as it was before, so this is not reported.
void syncFolderOf(const QString& path)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    (void)::fsync(descriptor);
    ::close(descriptor);
#else
    (void)path;
#endif
}

QString linkRefused()
{
    return QCoreApplication::translate(
        "FileError", "It is a link to another file, and Tallybird does not write through links here.");
}
}  // namespace

QString shownFolder(const QDir& folder)
{
    return QDir::toNativeSeparators(folder.absolutePath());
}

QString resolveFile(const QDir& folder, const QString& name)
{
    const QString exact = folder.filePath(name);
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return folder.filePath(name.toLower());
}

Expected<QByteArray> readWholeFile(const QDir& folder, const QString& name)
{
    QFile file(resolveFile(folder, name));
    if (!file.exists())
        return FileError{name, QCoreApplication::translate("FileError", "The file is missing."), shownFolder(folder)};
    if (!file.open(QIODevice::ReadOnly))
        return FileError{
            name, QCoreApplication::translate("FileError", "The file cannot be read: %1").arg(file.errorString()),
            shownFolder(folder)};
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileError{
            name, QCoreApplication::translate("FileError", "The file cannot be read: %1").arg(file.errorString()),
            shownFolder(folder)};
    return data;
}

std::optional<QString> replaceWholeFile(const QString& path, const QByteArray& content, ReplaceRules rules)
{
    QString target = path;
    const QFileInfo asked(path);
    if (asked.isSymLink()) {
        if (!rules.followLink)
            return linkRefused();
        target = asked.exists() ? asked.canonicalFilePath() : asked.symLinkTarget();
    }
    const QFileInfo existing(target);
    if (existing.exists() && !existing.isFile())
        return QCoreApplication::translate("FileError", "It is not a plain file.");
    QSaveFile file(target);
    // Unbuffered, so that a full disk fails the write itself: with a buffer the failure
    // comes at the final flush, which commit() (Qt 6.4) does not check, and a file cut
    // short would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (!existing.exists() && rules.newFileOwnerOnly &&
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QString problem = file.errorString();
        file.cancelWriting();
        return problem;
    }
    if (const qint64 written = file.write(content); written != content.size()) {
        const QString problem =
            written < 0 ? file.errorString()
                        : QCoreApplication::translate("FileError",
                                                      "Only %1 of %2 bytes could be written; the disk may be full.")
                              .arg(written)
                              .arg(content.size());
        file.cancelWriting();
        return problem;
    }
    // A link planted while the file was written would now lead the rename elsewhere.
    if (!rules.followLink && QFileInfo(path).isSymLink()) {
        file.cancelWriting();
        return linkRefused();
    }
    if (!file.commit())
        return file.errorString();
    syncFolderOf(target);
    return std::nullopt;
}

std::optional<FileError> replaceFile(const QDir& folder, const QString& name, const QByteArray& content)
{
    if (std::optional<QString> problem = replaceWholeFile(resolveFile(folder, name), content))
        return FileError{name, *problem, shownFolder(folder)};
    return std::nullopt;
}

Expected<QStringList> readEntries(const QDir& folder, const QString& name, int count)
{
    Expected<QByteArray> read = readWholeFile(folder, name);
    if (!read)
        return read.error();
    FieldReader reader(std::move(*read));
    QStringList entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto entry = reader.next();
        if (!entry) {
            return FileError{name,
                             i == 0 ? QCoreApplication::translate("FileError", "The file is empty.")
                                    : QCoreApplication::translate(
                                          "FileError", "The file holds %n entries; %1 are needed.", nullptr, i)
                                          .arg(count),
                             shownFolder(folder)};
        }
        entries.append(std::move(*entry));
    }
    return entries;
}

Expected<QString> readFirstEntry(const QDir& folder, const QString& name)
{
    Expected<QStringList> read = readEntries(folder, name, 1);
    if (!read)
        return read.error();
    return read->front();
}
