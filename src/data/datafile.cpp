#include "data/datafile.h"

#include "data/fields.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

ReadResult readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {std::nullopt, QStringLiteral("The file is missing.")};
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("The file cannot be read: %1").arg(file.errorString())};
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, QStringLiteral("The file cannot be read: %1").arg(file.errorString())};
    return {std::move(data), QString()};
}

QString replaceFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    // Unbuffered, so that a full disk fails the write itself: with a buffer the failure
    // comes at the final flush, which commit() (Qt 6.4) does not check, and an empty
    // file would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (const qint64 written = file.write(content); written != content.size()) {
        const QString error = written < 0
                                  ? file.errorString()
                                  : QStringLiteral("Only %1 of %2 bytes could be written; the disk may be full.")
                                        .arg(written)
                                        .arg(content.size());
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

EntriesResult readEntries(const QString& path, int count)
{
    EntriesResult result;
    ReadResult read = readWholeFile(path);
    if (!read.data) {
        result.error = read.error;
        return result;
    }
    FieldReader reader(std::move(*read.data));
    result.entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto entry = reader.next();
        if (!entry) {
            result.error = i == 0 ? QStringLiteral("The file is empty.")
                                  : QStringLiteral("The file holds %1 entries; %2 are needed.").arg(i).arg(count);
            return result;
        }
        result.entries.append(std::move(*entry));
    }
    return result;
}
