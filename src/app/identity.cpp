#include "app/identity.h"

#include "info/emblem.h"
#include "ui/appinfo.h"

#include <QApplication>
#include <QEvent>
#include <QPixmap>

void nameApplication()
{
    // No organisation name: the user's data folder is exactly ~/.local/share/tallybird.
    // Window captions and message titles say kAppTitle themselves.
    QCoreApplication::setApplicationName(QStringLiteral("tallybird"));
    QCoreApplication::setApplicationVersion(versionNumber());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tallybird"));
}

QIcon applicationIcon()
{
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(tallybirdIcon(side)));
    return icon;
}

namespace {
// Watches every object's events until the first paint; then sets the icon, after the
// paint that is under way has finished, and goes.
class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QApplication::setWindowIcon(applicationIcon());
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};
}  // namespace

void setWindowIconAfterFirstPaint()
{
    qApp->installEventFilter(new FirstPaintWatch(qApp));
}
