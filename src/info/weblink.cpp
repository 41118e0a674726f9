/*
 * Makes a QLabel act as a web link for the mouse, the keyboard and screen readers. LinkLabel turns
 * a left press and release inside it, or a non-repeated Return, Enter or Space, into its clicked
 * signal, and draws a focus frame while focused. A factory, installed by the first LinkLabel
 * constructed, gives each LinkLabel a LinkAccessible whose press action emits that same signal.
 * showAsLink styles any label with an address, and OpenWebLink hands an address to Platform.
 */
#include "info/weblink.h"

#include "platform/platform.h"
#include "ui/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {
// A link label as a screen reader should meet it: a link, named by its text, that
// says where it leads and that it follows on the reader's press as on a click.
class LinkAccessible final : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        const QString address = link()->text();
        switch (kind) {
        case QAccessible::Name:
            // The text is the fallback name when no accessible name is set; showAsLink sets both
            // to the address.
            return link()->accessibleName().isEmpty() ? address : link()->accessibleName();
        case QAccessible::Description:
            return LinkLabel::tr("Opens %1 in the web browser").arg(address);
        case QAccessible::Value:
            return address;
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    // Adds the press action to the base actions; doAction maps it to clicked, so a reader's press
    // reaches the same connections as a click.
    [[nodiscard]] QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            emit link()->clicked();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because linkAccessibleFactory creates this interface only for LinkLabel
    // objects.
    [[nodiscard]] LinkLabel* link() const { return static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* linkAccessibleFactory(const QString& className, QObject* object)
{
    // Returning nullptr for any other object lets Qt use its other factories and its default
    // interfaces.
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()) && object && object->isWidgetType())
        return new LinkAccessible(static_cast<LinkLabel*>(object));
    return nullptr;
}
}  // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    // Qt asks its factories for an object's interface when a reader first reaches it;
    // this one is added once, before any link can be reached.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(linkAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setCursor(Qt::PointingHandCursor);
    // StrongFocus makes the label a Tab and click focus stop, which keyPressEvent needs in order
    // to receive keys.
    setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Auto-repeated presses are accepted but ignored, so holding Enter clicks once.
        if (!event->isAutoRepeat())
            emit clicked();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    // The frame is drawn after the label's own painting, so it lies over the text.
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    // Only a left press is remembered; any other button clears the flag.
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the label cancels the click. The flag is cleared before the base call and
    // the signal, so each press yields at most one click.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void showAsLink(QLabel& label, const QString& address)
{
    // No word wrap followed by adjustSize sizes the label to the whole address on one line.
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
