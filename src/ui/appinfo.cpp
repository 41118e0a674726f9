#include "ui/appinfo.h"

QString versionNumber()
{
    return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

QString versionLine()
{
    return QStringLiteral("Version ") + versionNumber();
}

QString shortVersionLine()
{
    return QStringLiteral("Version %1.%2").arg(kVersionMajor).arg(kVersionMinor);
}
