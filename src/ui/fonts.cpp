#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {
// Sizes in points are taken at 96 DPI, like the twips layout, so text keeps its
// place in its box whatever DPI the display reports.
int pixelsForPoints(qreal points)
{
    return qMax(1, qRound(points * 96.0 / 72.0));
}
}  // namespace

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
    const QStringList families = QFontDatabase::families();
    if (!families.contains(QStringLiteral("MS Sans Serif")))
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    if (!families.contains(QStringLiteral("Times New Roman")))
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                                   {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}
