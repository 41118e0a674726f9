// Finding the program in a command-line text without a shell.
#include "platform/commandline.h"
#include "support/testfiles.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void resolve_data();
    void resolve();
    void executableFileTest();
};

void TestCommandLine::resolve_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("existing");  // the executable files there are
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");  // before the trailing argument

    const QStringList player{QStringLiteral("/opt/my player/play")};
    QTest::newRow("plain path") << QStringLiteral("/usr/bin/paplay") << QStringList{QStringLiteral("/usr/bin/paplay")}
                                << QStringLiteral("/usr/bin/paplay") << QStringList{};
    QTest::newRow("unquoted path with blanks")
        << QStringLiteral("/opt/my player/play") << player << QStringLiteral("/opt/my player/play") << QStringList{};
    QTest::newRow("final blank of a built-in choice")
        << QStringLiteral("/opt/my player/play ") << player << QStringLiteral("/opt/my player/play") << QStringList{};
    QTest::newRow("extra words are arguments")
        << QStringLiteral("/opt/my player/play --volume 50 ") << player << QStringLiteral("/opt/my player/play")
        << QStringList{QStringLiteral("--volume"), QStringLiteral("50")};
    QTest::newRow("shortest existing prefix wins")
        << QStringLiteral("/opt/my player/play x") << QStringList{QStringLiteral("/opt/my"), player.front()}
        << QStringLiteral("/opt/my") << QStringList{QStringLiteral("player/play"), QStringLiteral("x")};
    QTest::newRow("quoted program") << QStringLiteral("  \"/opt/my player/play\" -q \"two words\"") << QStringList{}
                                    << QStringLiteral("/opt/my player/play")
                                    << QStringList{QStringLiteral("-q"), QStringLiteral("two words")};
    QTest::newRow("quote left open") << QStringLiteral("\"/opt/my player/play") << QStringList{}
                                     << QStringLiteral("/opt/my player/play") << QStringList{};
    QTest::newRow("nothing found: whole text without trailing blanks")
        << QStringLiteral("c:\\program files\\windows media player\\wmplayer.exe ") << QStringList{}
        << QStringLiteral("c:\\program files\\windows media player\\wmplayer.exe") << QStringList{};
    QTest::newRow("shell characters stay in the program name")
        << QStringLiteral("/tmp/x;rm -rf ~ $(id)") << QStringList{} << QStringLiteral("/tmp/x;rm -rf ~ $(id)")
        << QStringList{};
    QTest::newRow("blank text") << QStringLiteral("   ") << QStringList{} << QString() << QStringList{};
}

void TestCommandLine::resolve()
{
    QFETCH(QString, text);
    QFETCH(QStringList, existing);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const QSet<QString> files(existing.cbegin(), existing.cend());
    const QString sound = QStringLiteral("/home/a b/sounds; rm/7.wav");

    const ResolvedCommand command =
        resolveCommandLine(text, {sound}, [&files](const QString& path) { return files.contains(path); });
    QCOMPARE(command.program, program);
    QCOMPARE(command.arguments, arguments + QStringList{sound});
}

void TestCommandLine::executableFileTest()
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("my player"));
    QVERIFY(writeFileBytes(script, "#!/bin/sh\n"));
    QVERIFY(!isExecutableFile(script));
    QVERIFY(writeExecutable(script, "#!/bin/sh\n"));
    QVERIFY(isExecutableFile(script));

    QVERIFY(!isExecutableFile(dir.path()));
    QVERIFY(!isExecutableFile(QString()));
    QVERIFY(isExecutableFile(QStringLiteral("sh")));  // a bare name is looked up in PATH
    QVERIFY(!isExecutableFile(QStringLiteral("no-such-program-tallybird")));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
