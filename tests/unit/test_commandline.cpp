// Finding the program in a command-line text without a shell.
#include "platform/commandline.h"
#include "support/testfiles.h"

#include <QHash>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Checks resolveCommandLine row by row against a fake lookup that knows only the row's files, and
// checks locateProgram against real files in temporary folders.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void resolve_data();
    void resolve();
    void locateLooksInOwnFolderThenPath();
};

void TestCommandLine::resolve_data()
{
    // The command-line text as a user would enter it.
    QTest::addColumn<QString>("text");
    // The executable files there are: "path", or "name=path" for a name found elsewhere.
    QTest::addColumn<QStringList>("existing");
    // The expected program, or an empty QString when the program cannot be resolved.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");  // before the trailing argument

    // The one executable file that several rows share: a path with a blank inside it.
    const QStringList player{QStringLiteral("/opt/my player/play")};
    QTest::newRow("plain path") << QStringLiteral("/usr/bin/paplay") << QStringList{QStringLiteral("/usr/bin/paplay")}
                                << QStringLiteral("/usr/bin/paplay") << QStringList{};
    QTest::newRow("unquoted path with blanks")
        << QStringLiteral("/opt/my player/play") << player << QStringLiteral("/opt/my player/play") << QStringList{};
    // A trailing blank is dropped from the program, not kept as an empty argument.
    QTest::newRow("final blank of a built-in choice")
        << QStringLiteral("/opt/my player/play ") << player << QStringLiteral("/opt/my player/play") << QStringList{};
    QTest::newRow("extra words are arguments")
        << QStringLiteral("/opt/my player/play --volume 50 ") << player << QStringLiteral("/opt/my player/play")
        << QStringList{QStringLiteral("--volume"), QStringLiteral("50")};
    // Prefixes are tried at blanks from the shortest up. Here "/opt/my" exists, so it wins even
    // though the whole path exists too, and the rest of the text becomes arguments.
    QTest::newRow("shortest existing prefix wins")
        << QStringLiteral("/opt/my player/play x") << QStringList{QStringLiteral("/opt/my"), player.front()}
        << QStringLiteral("/opt/my") << QStringList{QStringLiteral("player/play"), QStringLiteral("x")};
    // Blanks before the opening quote are skipped, and a quoted argument keeps its inner blank as
    // one argument.
    QTest::newRow("quoted program") << QStringLiteral("  \"/opt/my player/play\" -q \"two words\"") << QStringList{}
                                    << QStringLiteral("/opt/my player/play")
                                    << QStringList{QStringLiteral("-q"), QStringLiteral("two words")};
    // A quote with no closing quote runs to the end of the text.
    QTest::newRow("quote left open") << QStringLiteral("\"/opt/my player/play") << QStringList{}
                                     << QStringLiteral("/opt/my player/play") << QStringList{};
    // When no prefix of a path exists, the whole text with trailing blanks cut off is the program.
    QTest::newRow("path not found: whole text without trailing blanks")
        << QStringLiteral("/opt/my player/play ") << QStringList{} << QStringLiteral("/opt/my player/play")
        << QStringList{};
    // A text with backslashes but no slash counts as a bare name here. Since the lookup finds
    // nothing, there is no program.
    QTest::newRow("bare name not found: no program")
        << QStringLiteral("c:\\program files\\windows media player\\wmplayer.exe ") << QStringList{} << QString()
        << QStringList{};
    // The arguments are still collected when the program cannot be found.
    QTest::newRow("quoted bare name not found: no program")
        << QStringLiteral("\"my player\" -q") << QStringList{} << QString() << QStringList{QStringLiteral("-q")};
    // No shell reads the text, so ';', '~' and "$(id)" are plain characters of the path.
    QTest::newRow("shell characters stay in the program name")
        << QStringLiteral("/tmp/x;rm -rf ~ $(id)") << QStringList{} << QStringLiteral("/tmp/x;rm -rf ~ $(id)")
        << QStringList{};
    // A text of blanks only gives no program and no arguments.
    QTest::newRow("blank text") << QStringLiteral("   ") << QStringList{} << QString() << QStringList{};
    const QString script = QStringLiteral("/opt/tally bird/share/tallybird/tallybird-play");
    // A bare name is replaced by the path the lookup returns, even when that path has blanks in
    // it.
    QTest::newRow("bare name started where it was found")
        << QStringLiteral("tallybird-play") << QStringList{QStringLiteral("tallybird-play=") + script} << script
        << QStringList{};
    QTest::newRow("bare name with arguments")
        << QStringLiteral("paplay --volume 50 ") << QStringList{QStringLiteral("paplay=/usr/bin/paplay")}
        << QStringLiteral("/usr/bin/paplay") << QStringList{QStringLiteral("--volume"), QStringLiteral("50")};
    QTest::newRow("quoted bare name started where it was found")
        << QStringLiteral("\"tallybird-play\" -q") << QStringList{QStringLiteral("tallybird-play=") + script} << script
        << QStringList{QStringLiteral("-q")};
}

void TestCommandLine::resolve()
{
    QFETCH(QString, text);
    QFETCH(QStringList, existing);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QHash<QString, QString> files;
    // "path" maps to itself, while "name=path" maps the name to the path; "paplay=/usr/bin/paplay"
    // gives the key "paplay" and the value "/usr/bin/paplay".
    for (const QString& file : existing) {
        const qsizetype equals = file.indexOf(QLatin1Char('='));
        files.insert(equals < 0 ? file : file.left(equals), equals < 0 ? file : file.mid(equals + 1));
    }
    // A sound file path with a blank and a semicolon, which must come through as one argument
    // unchanged.
    const QString sound = QStringLiteral("/home/a b/sounds; rm/7.wav");

    // QHash::value returns an empty QString for a name not in the map, and the lookup treats that
    // as not found.
    const ResolvedCommand command =
        resolveCommandLine(text, {sound}, [&files](const QString& name) { return files.value(name); });
    QCOMPARE(command.program, program);
    // In every row the sound file comes last, after the row's own arguments.
    QCOMPARE(command.arguments, arguments + QStringList{sound});
}

void TestCommandLine::locateLooksInOwnFolderThenPath()
{
    QTemporaryDir own;
    QTemporaryDir other;
    const QDir ownFolder(own.path());
    // The system's sh is the reference for PATH lookups; the test cannot go on without it.
    const QString pathSh = QStandardPaths::findExecutable(QStringLiteral("sh"));
    QVERIFY2(!pathSh.isEmpty(), "no sh in PATH");

    // A path names its file itself, when that is an executable plain file.
    const QString script = other.filePath(QStringLiteral("my player"));
    // A file without the execute bit is not a program.
    QVERIFY(writeFileBytes(script, "#!/bin/sh\n"));
    QCOMPARE(locateProgram(script, ownFolder), QString());
    QVERIFY(writeExecutable(script, "#!/bin/sh\n"));
    QCOMPARE(locateProgram(script, ownFolder), script);
    // A folder is not a plain file, so it is not a program.
    QCOMPARE(locateProgram(other.path(), ownFolder), QString());
    QCOMPARE(locateProgram(QString(), ownFolder), QString());

    // A bare name: PATH, unless the own folder has an executable file of that name.
    QCOMPARE(locateProgram(QStringLiteral("sh"), ownFolder), pathSh);
    QVERIFY(writeFileBytes(ownFolder.filePath(QStringLiteral("sh")), "#!/bin/sh\n"));
    // A file in the own folder wins over PATH only when its owner may run it.
    QCOMPARE(locateProgram(QStringLiteral("sh"), ownFolder), pathSh);  // not executable: not this one
    QVERIFY(writeExecutable(ownFolder.filePath(QStringLiteral("sh")), "#!/bin/sh\n"));
    QCOMPARE(locateProgram(QStringLiteral("sh"), ownFolder), ownFolder.filePath(QStringLiteral("sh")));
    // A folder that has no sh of its own falls back to PATH.
    QCOMPARE(locateProgram(QStringLiteral("sh"), QDir(other.path())), pathSh);
    // A name found neither in the own folder nor on PATH gives an empty text.
    QCOMPARE(locateProgram(QStringLiteral("no-such-program-tallybird"), ownFolder), QString());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
