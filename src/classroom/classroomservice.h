#pragma once

#include <QProcessEnvironment>
#include <QString>

// The libpq connection service that names the school's server.
inline const QString kClassroomService = QStringLiteral("tallybird");

// Whether a libpq service file that libpq would read defines the service "tallybird":
// the user's (PGSERVICEFILE, else ~/.pg_service.conf) or the system's (PGSYSCONFDIR,
// else `systemFolder`) pg_service.conf. No service, no classroom: nothing is ever sent.
[[nodiscard]] bool classroomConfigured(const QProcessEnvironment& environment, const QString& home,
                                       const QString& systemFolder = QStringLiteral("/etc/postgresql-common"));
