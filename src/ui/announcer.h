#pragma once

#include <QWidget>

// Says a text to a screen reader without moving the focus: an empty widget that a
// screen reader knows as a notification, and that appears anew for each text. For
// what changes while the focus stays where it is; a change of a focused control's
// name or description is not spoken by every screen reader.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);
};
