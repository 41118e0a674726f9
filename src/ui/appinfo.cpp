/*
 * Formats the version constants as plain numbers and as translated Version lines, with or without
 * the revision.
 */
#include "ui/appinfo.h"

#include <QCoreApplication>

QString versionNumber()
{
    // Each arg fills the lowest marker left, so major 1, minor 4, revision 2 give 1.4.2.
    return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

QString versionLine()
{
    return QCoreApplication::translate("AppInfo", "Version %1").arg(versionNumber());
}

QString shortVersionLine()
{
    return QCoreApplication::translate("AppInfo", "Version %1").arg(shortVersionNumber());
}

QString shortVersionNumber()
{
    return QStringLiteral("%1.%2").arg(kVersionMajor).arg(kVersionMinor);
}
