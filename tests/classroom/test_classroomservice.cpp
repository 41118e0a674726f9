/*
 * Checks classroomConfigured against the order in which libpq looks for service files. A file
 * named by PGSERVICEFILE takes the place of ~/.pg_service.conf, and pg_service.conf is searched in
 * PGSYSCONFDIR or, without it, in the folder given. Each row writes chosen texts into two
 * temporary folders. It then calls the function twice: once with PGSYSCONFDIR set, once with it
 * removed and the folder passed directly.
 */
#include "classroom/classroomservice.h"

#include <QtTest>

// The classroom is on exactly where libpq would find the service "tallybird".
class TestClassroomService : public QObject {
    Q_OBJECT

private slots:
    void serviceFiles_data()
    {
        QTest::addColumn<QString>("userFile");    // ~/.pg_service.conf's text; none when null
        QTest::addColumn<QString>("namedFile");   // the text of the file PGSERVICEFILE names; unset when null
        QTest::addColumn<QString>("systemFile");  // PGSYSCONFDIR's pg_service.conf; none when null
        QTest::addColumn<bool>("configured");

        // A comment line, another section first, and a header padded with spaces must still find
        // the service.
        const QString ours = QStringLiteral("# the school's\n[other]\nhost=a\n\n  [tallybird]  \nhost=db.school\n");
        // A longer name that starts with the service's name, and the name used as a value, must
        // both not count.
        const QString theirs = QStringLiteral("[tallybird-test]\nhost=a\n[other]\ndbname=tallybird\n");
        QTest::newRow("no service file anywhere") << QString() << QString() << QString() << false;
        QTest::newRow("in the user's file") << ours << QString() << QString() << true;
        QTest::newRow("in the system's file") << QString() << QString() << ours << true;
        QTest::newRow("in the file PGSERVICEFILE names") << QString() << ours << QString() << true;
        // The user's file names the service, but PGSERVICEFILE is set, so the user's file is not
        // read.
        QTest::newRow("PGSERVICEFILE replaces the user's file") << ours << theirs << QString() << false;
        QTest::newRow("only other services, or the name as a value") << theirs << QString() << theirs << false;
    }

    void serviceFiles()
    {
        QFETCH(QString, userFile);
        QFETCH(QString, namedFile);
        QFETCH(QString, systemFile);
        QFETCH(bool, configured);
        // The home path is passed in, so the real user's files are never read.
        QTemporaryDir home;
        QTemporaryDir system;
        QVERIFY(home.isValid() && system.isValid());
        // Returns false if the file will not open or the write is short, so QVERIFY stops the row.
        const auto write = [](const QString& path, const QString& text) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
        };
        // Starts empty, so variables from the test runner's own environment cannot leak in.
        QProcessEnvironment environment;
        if (!userFile.isNull())
            QVERIFY(write(home.filePath(QStringLiteral(".pg_service.conf")), userFile));
        if (!namedFile.isNull()) {
            QVERIFY(write(home.filePath(QStringLiteral("named.conf")), namedFile));
            environment.insert(QStringLiteral("PGSERVICEFILE"), home.filePath(QStringLiteral("named.conf")));
        }
        if (!systemFile.isNull())
            QVERIFY(write(system.filePath(QStringLiteral("pg_service.conf")), systemFile));
        // Set even when no system file is written, so an empty folder is searched too.
        environment.insert(QStringLiteral("PGSYSCONFDIR"), system.path());
        QCOMPARE(classroomConfigured(environment, home.path()), configured);
        // Without PGSYSCONFDIR the system's folder is the one given.
        environment.remove(QStringLiteral("PGSYSCONFDIR"));
        QCOMPARE(classroomConfigured(environment, home.path(), system.path()), configured);
    }
};

QTEST_GUILESS_MAIN(TestClassroomService)
#include "test_classroomservice.moc"
