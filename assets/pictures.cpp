// Draws the pictures of the drill screens into a program folder: the right and
// wrong answer faces and one counting object per colour of the counting panel.
// usage: tallybird-pictures FOLDER
#include "toolimages.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kFaceSide = 64;   // Picture1 is 975 twips, 65 pixels
constexpr int kCountSide = 16;  // a counting cell is 240 twips
const QColor kPanelGrey(192, 192, 192);

struct CountingColour {
    const char* file;
    QColor body;
    QColor outline;
};

const CountingColour kCountingColours[] = {
    {"black.bmp", QColor(35, 35, 35), QColor(0, 0, 0)},
    {"blue.bmp", QColor(30, 90, 225), QColor(10, 30, 110)},
    {"brown.bmp", QColor(150, 85, 35), QColor(70, 35, 10)},
    {"green.bmp", QColor(40, 175, 60), QColor(10, 80, 20)},
    {"orange.bmp", QColor(255, 140, 0), QColor(140, 65, 0)},
    // White stands out on the grey panel by its dark rim.
    {"white.bmp", QColor(255, 255, 255), QColor(50, 50, 50)},
    {"yellow.bmp", QColor(255, 225, 0), QColor(130, 105, 0)},
    {"red.bmp", QColor(225, 30, 30), QColor(110, 0, 0)},
};

// A shiny ball on the panel's own grey, so the cells blend into the panel.
QImage countingObject(const CountingColour& colour)
{
    QImage image(kCountSide, kCountSide, QImage::Format_RGB32);
    image.fill(kPanelGrey);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ball(1.0, 1.0, kCountSide - 2.0, kCountSide - 2.0);
    QRadialGradient shine(QPointF(5.5, 5.0), kCountSide * 0.75);
    shine.setColorAt(0.0, colour.body.lighter(colour.body.lightness() > 200 ? 100 : 170));
    shine.setColorAt(0.35, colour.body);
    shine.setColorAt(1.0, colour.body.darker(colour.body.lightness() > 200 ? 115 : 150));
    painter.setBrush(shine);
    painter.setPen(QPen(colour.outline, 1.2));
    painter.drawEllipse(ball);
    return image;
}

// A round face on white; `happy` turns the mouth up, else down with a tear.
QImage face(bool happy)
{
    QImage image(kFaceSide, kFaceSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor skin = happy ? QColor(255, 214, 0) : QColor(140, 180, 235);
    const QColor ink = happy ? QColor(90, 60, 0) : QColor(20, 40, 90);
    painter.setPen(QPen(ink, 2.5));
    painter.setBrush(skin);
    painter.drawEllipse(QRectF(2.5, 2.5, kFaceSide - 5.0, kFaceSide - 5.0));

    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QRectF(19, 18, 7, 10));
    painter.drawEllipse(QRectF(38, 18, 7, 10));

    QPainterPath mouth;
    if (happy) {
        mouth.moveTo(16, 38);
        mouth.cubicTo(22, 53, 42, 53, 48, 38);
    } else {
        mouth.moveTo(19, 50);
        mouth.cubicTo(25, 39, 39, 39, 45, 50);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(mouth);

    if (!happy) {
        QPainterPath tear;
        tear.moveTo(46, 30);
        tear.cubicTo(43, 36, 42, 40, 46, 41);
        tear.cubicTo(50, 40, 49, 36, 46, 30);
        painter.setPen(QPen(QColor(0, 90, 200), 1));
        painter.setBrush(QColor(120, 200, 255));
        painter.drawPath(tear);
    }
    return image;
}

bool write(const QDir& folder, const QString& name, const QImage& image)
{
    return writeImageFile(folder, name, image, "BMP");
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const ToolCall call = startTool("tallybird-pictures FOLDER", 1, 1);
    if (call.status != 0)
        return call.status;
    bool ok = write(call.folder, QStringLiteral("gsmile.bmp"), face(true));
    ok &= write(call.folder, QStringLiteral("bsmile.bmp"), face(false));
    for (const CountingColour& colour : kCountingColours)
        ok &= write(call.folder, QLatin1String(colour.file), countingObject(colour));
    return ok ? 0 : 1;
}
