/*
 * Draws the emblem from vector shapes in 83 x 71 coordinates. tallybirdEmblem paints them at
 * natural size on the grey background. tallybirdIcon scales them to fit a rounded plate of any
 * side. The icon's scale comes from figureBounds, which renders the figures once at eight times
 * the size and measures the painted pixels, so any change to drawEmblemFigures moves the icon's
 * framing with it.
 */
#include "info/emblem.h"

#include <QPainter>
#include <QRectF>

#include <algorithm>

namespace {
// Where the emblem's figures lie inside the emblem, found by drawing them large on
// nothing and looking at what they covered, so the icon follows the emblem's drawing.
QRectF figureBounds()
{
    constexpr int kZoom = 8;
    // Drawing eight times larger measures the bounds to an eighth of an emblem unit.
    QImage canvas(kEmblemSize * kZoom, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.scale(kZoom, kZoom);
    drawEmblemFigures(painter);
    // The painter is ended before the pixels are read, so every stroke has been written to the
    // canvas.
    painter.end();
    // Starting left and top at the far edges, and right and bottom at -1, lets the first opaque
    // pixel set all four.
    int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            // Any pixel with nonzero alpha counts, including faint antialiased edges.
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    const qreal unit = 1.0 / kZoom;
    // Example: opaque columns 24..647 at zoom 8 give a left of 3.0 units and a width of 624 / 8 =
    // 78.0 units.
    return QRectF(left * unit, top * unit, (right - left + 1) * unit, (bottom - top + 1) * unit);
}
}  // namespace

QImage tallybirdEmblem()
{
    QImage image(kEmblemSize, QImage::Format_RGB888);
    image.fill(kEmblemBackground);
    QPainter painter(&image);
    drawEmblemFigures(painter);
    return image;
}

void drawEmblemFigures(QPainter& painter)
{
    // save and restore return the caller's pen, brush and render hints, so a scaled caller keeps
    // its own state.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor outline(64, 40, 0);

    // Tail, body, wing.
    painter.setPen(QPen(outline, 1.5));
    painter.setBrush(QColor(230, 150, 20));
    // The tail is drawn first, so the body painted over it hides its joining edge.
    painter.drawPolygon(QPolygonF({{14, 34}, {3, 24}, {5, 42}}));
    painter.setBrush(QColor(255, 205, 40));
    painter.drawEllipse(QRectF(10, 12, 40, 38));
    painter.setBrush(QColor(240, 170, 30));
    painter.drawEllipse(QRectF(16, 30, 20, 12));

    // Eye and beak.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(38, 24), 5, 5);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(39, 24), 2.5, 2.5);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(QColor(235, 95, 20));
    painter.drawPolygon(QPolygonF({{48, 26}, {58, 30}, {48, 34}}));

    // Legs.
    painter.setPen(QPen(QColor(235, 95, 20), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(25, 50), QPointF(23, 59));
    painter.drawLine(QPointF(34, 50), QPointF(36, 59));

    // A tally of five: four strokes crossed by a fifth.
    painter.setPen(QPen(QColor(0, 0, 128), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i)
        painter.drawLine(QPointF(62 + 5 * i, 40), QPointF(62 + 5 * i, 64));
    // The crossing stroke runs from lower left (57,60) to upper right (81,44), across all four
    // strokes at x 62..77.
    painter.drawLine(QPointF(57, 60), QPointF(81, 44));
    painter.restore();
}

// The plate keeps the dark tally readable on dark and light desktops alike.
QImage tallybirdIcon(int side)
{
    // Being static, the bounds are measured once, on the first call, and reused for every size.
    static const QRectF figures = figureBounds();
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Example for side 48: the rim is 2, the plate spans 2..46 (44 wide), the pen is 1 and the
    // corner radius is 8. The room inset below leaves 36 x 36.
    const qreal rim = side / 24.0;
    const QRectF plate(rim, rim, side - 2 * rim, side - 2 * rim);
    painter.setPen(QPen(kEmblemBackground.darker(140), side / 48.0));
    painter.setBrush(kEmblemBackground.lighter(115));
    painter.drawRoundedRect(plate, side / 6.0, side / 6.0);

    const QRectF room = plate.adjusted(side / 12.0, side / 12.0, -side / 12.0, -side / 12.0);
    // The smaller of the two ratios keeps the whole figures inside the room without stretching
    // them.
    const qreal scale = std::min(room.width() / figures.width(), room.height() / figures.height());
    // Read the three transforms bottom-up: the figures' centre moves to the origin, is scaled,
    // then lands on the room's centre.
    painter.translate(room.center());
    painter.scale(scale, scale);
    painter.translate(-figures.center());
    drawEmblemFigures(painter);
    painter.end();
    return image;
}
