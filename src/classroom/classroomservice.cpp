/*
 * Decides whether a classroom is configured by reading at most two service files. Each file is
 * read line by line for a section header naming the classroom service. A file that is missing or
 * unreadable counts as not defining it.
 */
#include "classroom/classroomservice.h"

#include <QDir>
#include <QFile>

namespace {
bool definesService(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Whole lines are compared after trimming and with exact case. A padded header matches, but
    // one with a trailing note or different case does not.
    const QByteArray section = '[' + kClassroomService.toUtf8() + ']';
    while (!file.atEnd()) {
        if (file.readLine().trimmed() == section)
            return true;
    }
    return false;
}
}  // namespace

bool classroomConfigured(const QProcessEnvironment& environment, const QString& home, const QString& systemFolder)
{
    const QString userFile = environment.contains(QStringLiteral("PGSERVICEFILE"))
                                 ? environment.value(QStringLiteral("PGSERVICEFILE"))
                                 : QDir(home).filePath(QStringLiteral(".pg_service.conf"));
    const QString systemDir = environment.contains(QStringLiteral("PGSYSCONFDIR"))
                                  ? environment.value(QStringLiteral("PGSYSCONFDIR"))
                                  : systemFolder;
    // The system file is read only when the user's file lacks the section.
    return definesService(userFile) || definesService(QDir(systemDir).filePath(QStringLiteral("pg_service.conf")));
}
