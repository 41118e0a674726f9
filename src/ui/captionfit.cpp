#include "ui/captionfit.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

int textRoom(const QWidget* control)
{
    const QRect box = control->geometry();
    int right = control->parentWidget()->width();
    const QList<QWidget*> siblings = control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* other : siblings) {
        const QRect rival = other->geometry();
        if (other != control && rival.left() > box.left() && rival.top() < box.bottom() && rival.bottom() > box.top())
            right = qMin(right, rival.left());
    }
    return right - box.left();
}

namespace {
// A left-aligned caption may grow into free room on its right; a button keeps its size
// and a right-aligned value keeps its right edge.
bool mayWiden(const QWidget* control)
{
    if (qobject_cast<const QRadioButton*>(control))
        return true;
    const auto* label = qobject_cast<const QLabel*>(control);
    return label && (label->alignment() & Qt::AlignLeft);
}
}  // namespace

void fitText(QWidget* control, const QFont& font)
{
    constexpr int kSmallestPixels = 9;
    const QString text = control->property("text").toString();
    // Trailing blanks need no room.
    qsizetype visible = text.size();
    while (visible > 0 && text.at(visible - 1) == QLatin1Char(' '))
        --visible;
    auto needed = [&] {
        const QFontMetrics metrics = control->fontMetrics();
        return control->sizeHint().width() - metrics.horizontalAdvance(text.sliced(visible));
    };
    control->setFont(font);
    const int room = mayWiden(control) ? textRoom(control) : qMin(control->width(), textRoom(control));
    QFont smaller = font;
    while (needed() > room && smaller.pixelSize() > kSmallestPixels) {
        smaller.setPixelSize(smaller.pixelSize() - 1);
        control->setFont(smaller);
    }
    if (needed() > control->width() && mayWiden(control))
        control->resize(qMin(needed(), room), control->height());
}
