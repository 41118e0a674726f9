#pragma once

#include "ui/twips.h"

#include <QColor>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// Places a widget at its twips box.
void placeTwips(QWidget* widget, const TwipsBox& box);

// Gives a control its design name: its objectName, by which the screens and the
// tests find it.
template <typename W>
W* named(W* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}
template <typename W>
W* named(W* control, const char* name)
{
    return named(control, QString::fromLatin1(name));
}

// Names a control and places it at its twips box.
template <typename W, typename Name>
W* placed(W* control, const Name& name, const TwipsBox& box)
{
    placeTwips(named(control, name), box);
    return control;
}

// A plain-text label, its text at the top left of its box.
[[nodiscard]] QLabel* makeLabel(QWidget* parent, const QString& text = {});
// A button that is never a default button, so Enter clicks no button but the focused one.
[[nodiscard]] QPushButton* makeButton(QWidget* parent, const QString& text);
// A one-line text box with the name a screen reader speaks for it.
[[nodiscard]] QLineEdit* makeTextBox(QWidget* parent, const QString& accessibleName);

// Lets the keyboard read a page of texts: each of `lines` (in reading order) takes the
// focus, and the arrow keys move it to the line before or after, so that a screen
// reader reads the line the focus reaches. Nothing changes on screen.
void readLineByLine(const QList<QWidget*>& lines);

// Gives the widget a solid background of its own colour.
void setBackground(QWidget* widget, const QColor& color);
void setTextColor(QWidget* widget, const QColor& color);
