// The command line of the real executable: --help and --version answer and end without
// a display, an unknown option is refused. Options are judged once the toolkit has
// taken out its own (-platform), so a refusal runs on the offscreen platform.
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

class TestOptions : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
};

void TestOptions::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");  // a line standard output holds
    QTest::addColumn<QString>("err");  // a line standard error holds; empty: a request answered without a display
    const QString usage = QStringLiteral("Usage: tallybird [options]");
    const QString version = QStringLiteral("tallybird %1").arg(QStringLiteral(TALLYBIRD_VERSION));
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << usage << QString();
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << 0 << usage << QString();
    QTest::newRow("--help-all") << QStringList{QStringLiteral("--help-all")} << 0 << usage << QString();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << version << QString();
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--loud")} << 2 << QString()
                                    << QStringLiteral("tallybird: Unknown option 'loud'.");
    QTest::newRow("unknown option before --help")
        << QStringList{QStringLiteral("--loud"), QStringLiteral("--help")} << 2 << QString()
        << QStringLiteral("tallybird: Unknown option 'loud'.");
    QTest::newRow("an argument") << QStringList{QStringLiteral("numbers.dat")} << 2 << QString()
                                 << QStringLiteral("tallybird: Unexpected argument \"numbers.dat\".");
    QTest::newRow("--export-progress without its file")
        << QStringList{QStringLiteral("--export-progress=")} << 2 << QString()
        << QStringLiteral("tallybird: --export-progress needs the name of a file.");
    QTest::newRow("the toolkit's own option, then an unknown one")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--loud")} << 2
        << QString() << QStringLiteral("tallybird: Unknown option 'loud'.");
    QTest::newRow("the toolkit's own option, then --version")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")} << 0
        << version << QString();
}

void TestOptions::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!err.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TALLYBIRD_EXECUTABLE), arguments);
    QVERIFY(program.waitForStarted());
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program did not end");
    }
    const QStringList outLines = QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'));
    const QStringList errLines = QString::fromUtf8(program.readAllStandardError()).split(QLatin1Char('\n'));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    if (!out.isEmpty())
        QVERIFY2(outLines.contains(out), qPrintable(outLines.join(QLatin1Char('|'))));
    if (!err.isEmpty()) {
        QVERIFY2(errLines.contains(err), qPrintable(errLines.join(QLatin1Char('|'))));
        QVERIFY2(errLines.contains(QStringLiteral("Try \"tallybird --help\" for more information.")),
                 qPrintable(errLines.join(QLatin1Char('|'))));
        QCOMPARE(outLines, QStringList{QString()});
    }
}

QTEST_GUILESS_MAIN(TestOptions)
#include "test_options.moc"
