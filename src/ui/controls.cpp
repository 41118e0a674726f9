/*
 * Helpers that build, place and colour the screens' controls, and a key filter that lets the arrow
 * keys walk a list of text lines. readLineByLine makes each line focusable and installs one
 * LineByLine filter on all of them; the filter moves the focus one step in list order on an
 * unmodified arrow press and consumes that key.
 */
#include "ui/controls.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>

namespace {
class LineByLine final : public QObject {
public:
    LineByLine(const QList<QWidget*>& lines, QObject* parent) : QObject(parent)
    {
        for (QWidget* line : lines)
            m_lines.append(line);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad modifier is ignored so the keypad arrows work too; any other modifier lets
        // the key through.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        int step = 0;
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right)
            step = 1;
        else if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left)
            step = -1;
        const qsizetype at = m_lines.indexOf(qobject_cast<QWidget*>(watched));
        // Other keys, or a widget not in the list, go on to the widget.
        if (step == 0 || at < 0)
            return false;
        // The first and the last line keep the focus: the page has no more.
        const qsizetype target = at + step;
        // A deleted line reads as null through QPointer and is skipped, but the key is still
        // consumed.
        if (target >= 0 && target < m_lines.size() && m_lines[target])
            m_lines[target]->setFocus(Qt::OtherFocusReason);
        return true;
    }

private:
    QList<QPointer<QWidget>> m_lines;
};
}  // namespace

void placeTwips(QWidget* widget, const TwipsBox& box)
{
    widget->setGeometry(twipsRect(box));
}

QLabel* makeLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QLineEdit* makeTextBox(QWidget* parent, const QString& accessibleName)
{
    auto* box = new QLineEdit(parent);
    box->setAccessibleName(accessibleName);
    return box;
}

void setBackground(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without autofill a child widget does not paint its Window colour.
    widget->setAutoFillBackground(true);
}

void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

void readLineByLine(const QList<QWidget*>& lines)
{
    if (lines.isEmpty())
        return;
    // The filter is owned by the first line's parent and lives as long as that parent.
    auto* reader = new LineByLine(lines, lines.first()->parentWidget());
    for (QWidget* line : lines) {
        // A control that already takes focus keeps its own policy.
        if (line->focusPolicy() == Qt::NoFocus)
            line->setFocusPolicy(Qt::StrongFocus);
        line->installEventFilter(reader);
    }
}
