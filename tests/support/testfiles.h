#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Small file helpers for tests that set up and inspect a program folder.

// The whole file, or an empty array when it cannot be read.
[[nodiscard]] inline QByteArray readFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

[[nodiscard]] inline bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Writes a file its owner may run, such as a small script standing in for a player.
[[nodiscard]] inline bool writeExecutable(const QString& path, const QByteArray& content)
{
    return writeFileBytes(path, content) &&
           QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}
