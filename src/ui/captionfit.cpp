/*
 * Measures the free room beside and below a control among its parent's direct children, then picks
 * a font pixel size at which its text fits. fitTextsAlike measures each control's room, shrinks
 * the font one pixel at a time per control down to a floor, takes the smallest size any needs,
 * applies it to all and widens those that may widen. fitWrappedText tries the label's own box,
 * then wider, then taller, before each shrink. The CanShow filter drops siblings that never show
 * from every room check.
 */
#include "ui/captionfit.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>

// Only siblings starting right of the control's left edge and overlapping its rows cap the room.
// Example: control at x 16, parent 200 wide, a sibling at x 120 on the same row: room 104.
int textRoom(const QWidget* control, const CanShow& canShow)
{
    const QRect box = control->geometry();
    int right = control->parentWidget()->width();
    const QList<QWidget*> siblings = control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* other : siblings) {
        if (other == control || (canShow && !canShow(other)))
            continue;
        const QRect rival = other->geometry();
        if (rival.left() > box.left() && rival.top() < box.bottom() && rival.bottom() > box.top())
            right = qMin(right, rival.left());
    }
    return right - box.left();
}

int textRoomBelow(const QWidget* control, const CanShow& canShow)
{
    const QRect box = control->geometry();
    int bottom = control->parentWidget()->height();
    const QList<QWidget*> siblings = control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* other : siblings) {
        if (other == control || (canShow && !canShow(other)))
            continue;
        const QRect rival = other->geometry();
        if (rival.top() > box.top() && rival.left() < box.right() && rival.right() > box.left())
            bottom = qMin(bottom, rival.top());
    }
    return bottom - box.top();
}

namespace {
// Shrinking stops at this size even when the text still overflows.
constexpr int kSmallestPixels = 9;

// A left-aligned caption may grow into free room on its right; a button keeps its size
// and a right-aligned value keeps its right edge.
bool mayWiden(const QWidget* control)
{
    if (qobject_cast<const QRadioButton*>(control))
        return true;
    const auto* label = qobject_cast<const QLabel*>(control);
    return label && (label->alignment() & Qt::AlignLeft);
}

// A control that may widen can use all the room; any other is also held to its present width.
int roomFor(const QWidget* control, const CanShow& canShow)
{
    const int room = textRoom(control, canShow);
    return mayWiden(control) ? room : qMin(control->width(), room);
}

// The width the control needs for its text in its present font; trailing blanks need no room.
int neededWidth(const QWidget* control)
{
    // The text comes from the text property, so a control without one is measured by its size hint
    // alone.
    const QString text = control->property("text").toString();
    qsizetype visible = text.size();
    while (visible > 0 && text.at(visible - 1) == QLatin1Char(' '))
        --visible;
    // For a caption "Off  " only "Off" counts: the advance of the two trailing blanks is taken off
    // the hint.
    return control->sizeHint().width() - control->fontMetrics().horizontalAdvance(text.sliced(visible));
}

QFont withPixelSize(const QFont& font, int pixels)
{
    QFont sized = font;
    sized.setPixelSize(pixels);
    return sized;
}

// The largest size, up to the font's own, at which the control's text fits its room.
int fittingPixelSize(QWidget* control, const QFont& font, int room)
{
    // The font must be sized in pixels: a point-sized font gives -1 here and the loop never
    // shrinks.
    int pixels = font.pixelSize();
    control->setFont(font);
    while (neededWidth(control) > room && pixels > kSmallestPixels)
        control->setFont(withPixelSize(font, --pixels));
    return pixels;
}

void drawAt(QWidget* control, const QFont& font, int pixels, int room)
{
    control->setFont(withPixelSize(font, pixels));
    const int needed = neededWidth(control);
    // Only widens, never narrows, and never past the room.
    if (needed > control->width() && mayWiden(control))
        control->resize(qMin(needed, room), control->height());
}
}  // namespace

void fitWrappedText(QLabel* label, const QFont& font, const CanShow& canShow)
{
    // Its own width first, then the room to its right, never less than its own width.
    const QList<int> widths = {label->width(), qMax(label->width(), roomFor(label, canShow))};
    const int roomBelow = qMax(label->height(), textRoomBelow(label, canShow));
    int pixels = font.pixelSize();
    label->setFont(font);
    for (;;) {
        // Its own box first, then wider on its lines, then taller.
        for (const int height : {label->height(), roomBelow}) {
            for (const int width : widths) {
                if (label->heightForWidth(width) <= height) {
                    // Keeps at least the label's own height.
                    label->resize(width, qMax(label->height(), label->heightForWidth(width)));
                    return;
                }
            }
        }
        if (pixels <= kSmallestPixels)
            return;
        label->setFont(withPixelSize(font, --pixels));
    }
}

void fitText(QWidget* control, const QFont& font, const CanShow& canShow)
{
    fitTextsAlike({control}, font, canShow);
}

void fitTextsAlike(const QList<QWidget*>& controls, const QFont& font, const CanShow& canShow)
{
    QList<int> rooms;
    int pixels = font.pixelSize();
    for (QWidget* control : controls) {
        rooms.append(roomFor(control, canShow));
        // The tightest control sets the size all of them get.
        pixels = std::min(pixels, fittingPixelSize(control, font, rooms.last()));
    }
    for (qsizetype i = 0; i < controls.size(); ++i)
        drawAt(controls[i], font, pixels, rooms[i]);
}
