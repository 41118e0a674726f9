/*
 * Turns the screens' design units into Qt's. Point sizes become pixel sizes fixed at 96 DPI, twips
 * boxes become widget geometry, and colours go into the widget's palette. registerFontSubstitutes
 * lets the two design faces resolve to installed faces where they are missing.
 */
#include "platform/ui.h"

#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

namespace {
// Sizes in points are taken at 96 DPI, like the twips layout, so text keeps its
// place in its box whatever DPI the display reports.
int pixelsForPoints(qreal points)
{
    // Example: 8 points gives 8 × 96 / 72 = 10.67, rounded to 11 pixels. qMax keeps a tiny or zero
    // size at 1 pixel, since a pixel size must be positive.
    return qMax(1, qRound(points * 96.0 / 72.0));
}
}  // namespace

QString versionLine()
{
    // With the constants at 2, 0 and 0, this reads "Version 2.0.0".
    return QStringLiteral("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

QFont sansFont(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixelsForPoints(pointSize));
    font.setBold(bold);
    return font;
}

QFont serifFont(qreal pointSize, bool bold, bool italic)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelsForPoints(pointSize));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void registerFontSubstitutes()
{
    // Only faces the font database lacks get substitutes, so an installed face is used as itself.
    const QStringList families = QFontDatabase::families();
    if (!families.contains(QStringLiteral("MS Sans Serif")))
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    if (!families.contains(QStringLiteral("Times New Roman")))
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                                   {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

void setBackground(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without autoFillBackground, a plain widget does not paint its Window colour, so the palette
    // change alone would show nothing.
    widget->setAutoFillBackground(true);
}

void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    // Both roles are set because labels draw with WindowText and editable fields with Text.
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}
