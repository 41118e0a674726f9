#pragma once

#include <QLabel>

class Platform;

// A label that reports a click: the mouse pressed and released on it, or, as a
// browser's link, Enter or Space while it has the keyboard focus. It is a Tab stop
// and shows a focus frame while it has the focus.
class LinkLabel final : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
};

// The load steps of a link label: sized to its text, the address, blue, underlined.
void showAsLink(QLabel& label, const QString& address);

// Opens the address with the desktop's default handler; the outcome is ignored.
void OpenWebLink(Platform& platform, const QString& address);
