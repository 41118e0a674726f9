#include "app/identity.h"

#include "info/emblem.h"
#include "ui/appinfo.h"

#include <QGuiApplication>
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
