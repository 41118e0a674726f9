#include "info/emblem.h"

#include <QPainter>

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
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor outline(64, 40, 0);

    // Tail, body, wing.
    painter.setPen(QPen(outline, 1.5));
    painter.setBrush(QColor(230, 150, 20));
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
    painter.drawLine(QPointF(57, 60), QPointF(81, 44));
    painter.restore();
}
