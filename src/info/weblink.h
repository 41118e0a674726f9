#pragma once

#include <QLabel>

class Platform;

// A label that reports a click: the mouse pressed and released on it.
class LinkLabel final : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

// The load steps of a link label: sized to its text, the address, blue, underlined.
void showAsLink(QLabel& label, const QString& address);

// Opens the address with the desktop's default handler; the outcome is ignored.
void OpenWebLink(Platform& platform, const QString& address);
