#include "info/weblink.h"

#include "platform/platform.h"
#include "ui/controls.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void showAsLink(QLabel& label, const QString& address)
{
    label.setWordWrap(false);
    label.setText(address);
    setTextColor(&label, QColor(0, 0, 255));
    QFont font = label.font();
    font.setUnderline(true);
    label.setFont(font);
    label.setAccessibleName(address);
    label.adjustSize();
}

void OpenWebLink(Platform& platform, const QString& address)
{
    platform.openAddress(address);
}
