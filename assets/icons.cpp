// Draws the desktop icons from the program's emblem, anew at each size, so each is
// sharp rather than one picture scaled: FOLDER/NxN/apps/NAME.png for each size N.
// usage: tallybird-icons FOLDER NAME SIZE...
#include "info/emblem.h"
#include "toolfiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QRectF>
#include <QTextStream>

namespace {
// Where the emblem's figures lie inside the emblem, found by drawing them large on
// nothing and looking at what they covered, so the icon follows the emblem's drawing.
QRectF figureBounds()
{
    constexpr int kZoom = 8;
    QImage canvas(kEmblemSize * kZoom, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.scale(kZoom, kZoom);
    drawEmblemFigures(painter);
    painter.end();
    int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    const qreal unit = 1.0 / kZoom;
    return QRectF(left * unit, top * unit, (right - left + 1) * unit, (bottom - top + 1) * unit);
}

// The figures centred on a rounded plate of the emblem's grey, which keeps the dark
// tally readable on dark and light desktops alike.
QImage icon(int side, const QRectF& figures)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal rim = side / 24.0;
    const QRectF plate(rim, rim, side - 2 * rim, side - 2 * rim);
    painter.setPen(QPen(kEmblemBackground.darker(140), side / 48.0));
    painter.setBrush(kEmblemBackground.lighter(115));
    painter.drawRoundedRect(plate, side / 6.0, side / 6.0);

    const QRectF room = plate.adjusted(side / 12.0, side / 12.0, -side / 12.0, -side / 12.0);
    const qreal scale = std::min(room.width() / figures.width(), room.height() / figures.height());
    painter.translate(room.center());
    painter.scale(scale, scale);
    painter.translate(-figures.center());
    drawEmblemFigures(painter);
    painter.end();
    return image;
}

bool write(const QDir& folder, const QString& name, const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        QTextStream(stderr) << "cannot encode " << name << '\n';
        return false;
    }
    return writeProgramFile(folder, name, bytes);
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        QTextStream(stderr) << "usage: tallybird-icons FOLDER NAME SIZE...\n";
        return 2;
    }
    const QRectF figures = figureBounds();
    bool ok = true;
    for (const QString& sizeText : args.mid(3)) {
        bool isNumber = false;
        const int side = sizeText.toInt(&isNumber);
        if (!isNumber || side < 16) {
            QTextStream(stderr) << "not an icon size: " << sizeText << '\n';
            return 2;
        }
        const QDir folder(QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(side));
        ok = ok && makeProgramFolder(folder) && write(folder, args[2] + QStringLiteral(".png"), icon(side, figures));
    }
    return ok ? 0 : 1;
}
