// The command line of the real executable: --help, --version, the teacher's file and a
// refusal are each answered without a display, whatever toolkit options stand beside
// them, with their exit status, in the desktop's language.
#include "support/scratchmount.h"
#include "support/skiporfail.h"
#include "support/testfiles.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The outcome of one run; status stays -1 when the program could not start or ran out of time,
// because run then returns a default Ran.
struct Ran {
    int status = -1;
    // Split keeping empty parts, so an empty output is one empty string.
    QStringList out;  // lines
    // Split dropping empty parts, so an empty standard error is an empty list.
    QStringList err;
};

// Runs the program without any display, in a home of its own, with `variables` set;
// the build's executable, or a copy of it in a folder of its own (its journal's folder).
Ran run(const QStringList& arguments, const QString& home, const QMap<QString, QString>& variables = {},
        const QString& executable = QStringLiteral(TALLYBIRD_EXECUTABLE))
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing the display variables leaves the program no display to open, and removing the
    // language variables leaves LANG as the only locale unless variables sets more. Removing
    // XDG_DATA_HOME keeps data under the given HOME.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "XDG_DATA_HOME"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // These are applied after the removals, so a row can set LC_ALL or LANGUAGE again.
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        environment.insert(it.key(), it.value());
    program.setProcessEnvironment(environment);
    program.start(executable, arguments);
    if (!program.waitForStarted())
        return {};
    // After 20 seconds the program is killed and reaped, and the status left is -1.
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    Ran ran;
    // A crash maps to 1000 plus the code, so it can never equal a normal status such as 0 or 2.
    ran.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : 1000 + program.exitCode();
    ran.out = QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'));
    ran.err = QString::fromUtf8(program.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return ran;
}
}  // namespace

// Runs the built executable with command lines and checks status, output and language.
class TestOptions : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void teachersFile_data();
    void teachersFile();
    void teachersFileOnAFullDisk();
    void inTheDesktopsLanguage_data();
    void inTheDesktopsLanguage();
};

void TestOptions::answers_data()
{
    // Status 0 means a request was answered, and 2 means the command line was refused.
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
    // A refusal wins over --help given after it.
    QTest::newRow("unknown option before --help")
        << QStringList{QStringLiteral("--loud"), QStringLiteral("--help")} << 2 << QString()
        << QStringLiteral("tallybird: Unknown option 'loud'.");
    QTest::newRow("an argument") << QStringList{QStringLiteral("numbers.dat")} << 2 << QString()
                                 << QStringLiteral("tallybird: Unexpected argument \"numbers.dat\".");
    QTest::newRow("--export-progress without its file")
        << QStringList{QStringLiteral("--export-progress=")} << 2 << QString()
        << QStringLiteral("tallybird: --export-progress needs the name of a file.");
    QTest::newRow("--class without --export-progress")
        << QStringList{QStringLiteral("--class"), QStringLiteral("3b")} << 2 << QString()
        << QStringLiteral("tallybird: --class goes with --export-progress.");
    QTest::newRow("--class without its name")
        << QStringList{QStringLiteral("--export-progress"), QStringLiteral("out.csv"), QStringLiteral("--class=")} << 2
        << QString() << QStringLiteral("tallybird: --class needs the name of a class.");
    // A toolkit option and its value are passed over, and the refusal still comes.
    QTest::newRow("the toolkit's own option, then an unknown one")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--loud")} << 2
        << QString() << QStringLiteral("tallybird: Unknown option 'loud'.");
    // Even xcb, with the display variables removed, does not stop the refusal, so no display is
    // opened before the command line is checked.
    QTest::newRow("a platform with no display, then an unknown option")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--loud")} << 2 << QString()
        << QStringLiteral("tallybird: Unknown option 'loud'.");
    QTest::newRow("-style=, then an argument")
        << QStringList{QStringLiteral("-style=fusion"), QStringLiteral("numbers.dat")} << 2 << QString()
        << QStringLiteral("tallybird: Unexpected argument \"numbers.dat\".");
    // The toolkit option is passed over, and --version is still answered.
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
    QTemporaryDir home;
    const Ran ran = run(arguments, home.path());
    QCOMPARE(ran.status, status);
    if (!out.isEmpty())
        QVERIFY2(ran.out.contains(out), qPrintable(ran.out.join(QLatin1Char('|'))));
    // A refusal must also print the hint line and write nothing to standard output.
    if (!err.isEmpty()) {
        QVERIFY2(ran.err.contains(err), qPrintable(ran.err.join(QLatin1Char('|'))));
        QVERIFY2(ran.err.contains(QStringLiteral("Try \"tallybird --help\" for more information.")),
                 qPrintable(ran.err.join(QLatin1Char('|'))));
        // An empty standard output splits into one empty string, hence this one-element list.
        QCOMPARE(ran.out, QStringList{QString()});
    }
}

void TestOptions::teachersFile_data()
{
    // "none" writes no journal, "kept" holds one answer, and "newer" carries a higher schema
    // version.
    QTest::addColumn<QStringList>("arguments");  // FILE stands for a file in a temporary folder
    QTest::addColumn<QString>("journal");        // "none", "kept" (one answer), "newer" (of a newer program)
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");  // the one line standard error holds; empty: none
    const QString option = QStringLiteral("--export-progress");
    const QString file = QStringLiteral("FILE");
    QTest::newRow("to a file") << QStringList{option, file} << "kept" << 0 << QString();
    QTest::newRow("beside toolkit options")
        << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), option, file, QStringLiteral("-reverse")}
        << "kept" << 0 << QString();
    QTest::newRow("- is standard output") << QStringList{option, QStringLiteral("-")} << "kept" << 0 << QString();
    QTest::newRow("before any answer") << QStringList{option, file} << "none" << 0 << QString();
    QTest::newRow("a journal that cannot be read")
        << QStringList{option, file} << "newer" << 2 << QStringLiteral("was written by a newer Tallybird");
}

void TestOptions::teachersFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, journal);
    QFETCH(int, status);
    QFETCH(QString, err);
    // A program folder of its own holds its journal.
    QTemporaryDir home;
    // The executable is copied into a folder of its own, because its journal progress.db sits
    // beside it.
    const QDir data(home.filePath(QStringLiteral("program")));
    QVERIFY(QDir().mkpath(data.path()));
    const QString executable = data.filePath(QStringLiteral("tallybird"));
    QVERIFY(QFile::copy(QStringLiteral(TALLYBIRD_EXECUTABLE), executable));
    if (journal != QLatin1String("none")) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("made"));
            db.setDatabaseName(data.filePath(QStringLiteral("progress.db")));
            QVERIFY(db.open());
            QSqlQuery query(db);
            if (journal == QLatin1String("newer")) {
                // user_version 9 marks the journal as written by a newer program. The "kept"
                // journal below uses version 1 with one answer for number 7 and skill name.
                QVERIFY(query.exec(QStringLiteral("PRAGMA user_version=9")));
            } else {
                QVERIFY(query.exec(QStringLiteral(
                    "CREATE TABLE tally(skill TEXT NOT NULL, number INTEGER NOT NULL, asked INTEGER NOT NULL, "
                    "\"right\" INTEGER NOT NULL, right_in_row INTEGER NOT NULL, last_utc TEXT NOT NULL, "
                    "PRIMARY KEY(skill, number))")));
                QVERIFY(query.exec(QStringLiteral("CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)")));
                QVERIFY(query.exec(
                    QStringLiteral("INSERT INTO tally VALUES('name', 7, 1, 1, 1, '2026-12-01T10:00:00.000Z')")));
                QVERIFY(query.exec(QStringLiteral("PRAGMA user_version=1")));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("made"));
    }
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("class.csv"));
    // The anchored pattern replaces only an argument that is exactly FILE, leaving "-" and the
    // toolkit options alone.
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^FILE$")), file);
    const Ran ran = run(arguments, home.path(), {}, executable);
    QCOMPARE(ran.status, status);
    if (!err.isEmpty()) {
        QCOMPARE(ran.err.size(), 1);
        QVERIFY2(ran.err[0].startsWith(QStringLiteral("tallybird: ")) && ran.err[0].contains(err),
                 qPrintable(ran.err[0]));
        // A refused export must leave no file behind.
        QVERIFY(!QFile::exists(file));
        return;
    }
    QCOMPARE(ran.err, QStringList());
    const QByteArray csv =
        arguments.contains(QStringLiteral("-")) ? ran.out.join(QLatin1Char('\n')).toUtf8() : readFileBytes(file);
    QVERIFY2(csv.startsWith("number,name,skill,asked,right,wrong,last_answer,state,language\n"),
             csv.left(200).constData());
    // The export holds a fixed count of 203 line ends, the header's included.
    QCOMPARE(csv.count('\n'), 203);
    // A kept answer shows asked 1, right 1, wrong 0, the time without milliseconds and the state
    // learning. Without a journal, number 7 shows zeros, an empty last answer and "not asked yet".
    QVERIFY(csv.contains(journal == QLatin1String("kept") ? "\n7,seven,name,1,1,0,2026-12-01T10:00:00Z,learning,en\n"
                                                          : "\n7,seven,name,0,0,0,,not asked yet,en\n"));
}

// A full disk: exit 2, one line, and the earlier file stays as it was.
void TestOptions::teachersFileOnAFullDisk()
{
    ScratchMount mount;
    // When no scratch mount can be made, the test is skipped, or failed under CI.
    if (!mount.error().isEmpty())
        SKIP_OR_FAIL_UNDER_CI(qPrintable(mount.error()));
    const QString earlier = mount.dir().filePath(QStringLiteral("class.csv"));
    QVERIFY(writeFileBytes(earlier, "earlier\n"));
    // fillUp returns an empty text on success, as error() does, and leaves the mount full.
    QVERIFY(mount.fillUp(1024).isEmpty());
    QTemporaryDir home;
    const Ran ran = run({QStringLiteral("--export-progress"), earlier}, home.path());
    QCOMPARE(ran.status, 2);
    QCOMPARE(ran.err.size(), 1);
    QVERIFY2(ran.err[0].contains(QStringLiteral("could not be written")), qPrintable(ran.err[0]));
    // The failed write must leave the earlier contents untouched.
    QCOMPARE(readFileBytes(earlier), QByteArray("earlier\n"));
}

void TestOptions::inTheDesktopsLanguage_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("err");
    // With LANGUAGE=fr and no LC_ALL, the hint comes in French, with no-break spaces inside the
    // guillemets.
    QTest::newRow("LANGUAGE") << ""
                              << "fr"
                              << "Essaie «\u00a0tallybird --help\u00a0» pour plus d'informations.";
    // Under LC_ALL=C, LANGUAGE is ignored, as gettext does, so the English hint comes back.
    QTest::newRow("LANGUAGE under the C locale, as gettext") << "C"
                                                             << "fr"
                                                             << "Try \"tallybird --help\" for more information.";
    // An empty err checks only that the English hint is absent.
    QTest::newRow("LC_ALL alone") << "de_DE.UTF-8"
                                  << ""
                                  << "";
}

void TestOptions::inTheDesktopsLanguage()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, language);
    QFETCH(QString, err);
    QMap<QString, QString> variables;
    // An empty column leaves the variable unset, since run removes both.
    if (!lcAll.isEmpty())
        variables.insert(QStringLiteral("LC_ALL"), lcAll);
    if (!language.isEmpty())
        variables.insert(QStringLiteral("LANGUAGE"), language);
    QTemporaryDir home;
    const Ran ran = run({QStringLiteral("--loud")}, home.path(), variables);
    QCOMPARE(ran.status, 2);
    if (err.isEmpty()) {  // German: not the English line
        QVERIFY2(!ran.err.contains(QStringLiteral("Try \"tallybird --help\" for more information.")),
                 qPrintable(ran.err.join(QLatin1Char('|'))));
        return;
    }
    QVERIFY2(ran.err.contains(err), qPrintable(ran.err.join(QLatin1Char('|'))));
}

QTEST_GUILESS_MAIN(TestOptions)
#include "test_options.moc"
