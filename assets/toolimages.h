#pragma once

// The picture step the drawing tools of assets/ share.
#include "toolfiles.h"

#include <QBuffer>
#include <QImage>

// Encodes the picture in the format ("BMP", "PNG") and replaces the named file of
// the folder with it atomically.
[[nodiscard]] inline bool writeImageFile(const QDir& folder, const QString& name, const QImage& image,
                                         const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) {
        QTextStream(stderr) << "cannot encode " << name << '\n';
        return false;
    }
    return writeProgramFile(folder, name, bytes);
}
