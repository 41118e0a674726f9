#pragma once

#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

// How many pixels of a control's caption lie beyond the part of the control's own box
// where the style draws it, measured in the font the control ends up with: 0 when the
// caption shows whole. Trailing blanks draw nothing; a single '&' marks a shortcut key.
inline int captionOverflow(const QWidget* control)
{
    QString text = control->property("text").toString();
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));

    QStyleOptionButton option;
    option.initFrom(control);
    option.text = text;
    QRect area = control->contentsRect();
    if (qobject_cast<const QPushButton*>(control))
        area = control->style()->subElementRect(QStyle::SE_PushButtonContents, &option, control);
    else if (qobject_cast<const QRadioButton*>(control))
        area = control->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, control);
    return qMax(0, QFontMetrics(control->font()).horizontalAdvance(text) - area.width());
}
