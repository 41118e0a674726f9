/*
 * Checks the data-file layer: the field reader and line writer, the built-in lists, reading and
 * regenerating the name and color tables, and reading the player path. Most tests write input into
 * a fresh QTemporaryDir through the write helper, then call a reader or regenerateTables and
 * compare against the built-in lists. The last test runs the separate write-data tool under
 * strace. It then scans the logged system calls to see that the folder was synced after each file
 * took its name.
 */
#include "data/builtins.h"
#include "data/datafile.h"
#include "data/fields.h"
#include "data/soundsettings.h"
#include "data/tables.h"
#include "support/skiporfail.h"
#include "support/testfiles.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestDataFiles : public QObject {
    Q_OBJECT
private slots:
    void fieldRules_data();
    void fieldRules();
    void writerRoundTrip();
    void builtinLists();
    void startupFillFromBuiltinNameFile();
    void regenerationRewritesNameFileAndRemovesColorList();
    void regenerationRewritesTheExistingSpellingOfTheNameFile();
    void commaInNameFileShiftsNames();
    void extraEntriesAreIgnored();
    void shortOrMissingNameFileIsReported_data();
    void shortOrMissingNameFileIsReported();
    void regenerationFailureFallsBackToBuiltins();
    void playerPathKeepsItsFinalBlank();
    void folderIsSyncedAfterEachReplace_data();
    void folderIsSyncedAfterEachReplace();

private:
    static void write(const QString& path, const QByteArray& bytes);
    static QByteArray read(const QString& path);
};

// QVERIFY returns from this helper only, so the calling test goes on after a failed write, with
// the failure recorded.
void TestDataFiles::write(const QString& path, const QByteArray& bytes)
{
    QVERIFY(writeFileBytes(path, bytes));
}

QByteArray TestDataFiles::read(const QString& path)
{
    return readFileBytes(path);
}

void TestDataFiles::fieldRules_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("entries");  // every entry until the reader reports the end
    QTest::newRow("bare entries, CR LF") << QByteArray("zero\r\none\r\n") << QStringList{"zero", "one"};
    QTest::newRow("LF only") << QByteArray("zero\none\n") << QStringList{"zero", "one"};
    QTest::newRow("no final line end") << QByteArray("zero\r\none") << QStringList{"zero", "one"};
    // Blanks before an entry are skipped, while blanks inside and after it stay (see the next
    // rows).
    QTest::newRow("leading blanks skipped") << QByteArray("   no\r\n") << QStringList{"no"};
    QTest::newRow("blanks inside stay") << QByteArray("one hundred\r\n") << QStringList{"one hundred"};
    QTest::newRow("trailing blank stays")
        << QByteArray("c:\\player.exe \r\n 2 \r\n") << QStringList{"c:\\player.exe ", "2 "};
    // A comma ends an entry inside a line just as a line end does.
    QTest::newRow("comma ends an entry") << QByteArray("no,x\r\n") << QStringList{"no", "x"};
    QTest::newRow("quoted entry keeps comma") << QByteArray("\"a,b\",c\r\n") << QStringList{"a,b", "c"};
    QTest::newRow("quotes removed") << QByteArray("\"no\"\r\n") << QStringList{"no"};
    QTest::newRow("blanks then quoted") << QByteArray("  \"no\"  \r\nyes\r\n") << QStringList{"no", "yes"};
    // A quote left open ends with its line, and the next line starts a new entry.
    QTest::newRow("unclosed quote ends at line end") << QByteArray("\"abc\r\nd\r\n") << QStringList{"abc", "d"};
    // An empty line still yields one entry, an empty one.
    QTest::newRow("empty line is an empty field") << QByteArray("\r\nno\r\n") << QStringList{"", "no"};
    // A comma right before a line end leaves one empty entry between them.
    QTest::newRow("comma then line end") << QByteArray("a,\r\nb\r\n") << QStringList{"a", "", "b"};
    // For empty input, next() reports the end at once.
    QTest::newRow("empty file has no entry") << QByteArray() << QStringList{};
}

void TestDataFiles::fieldRules()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, entries);
    FieldReader reader(input);
    QStringList seen;
    // next() returns an empty optional at the end, which ends the loop.
    while (auto entry = reader.next())
        seen.append(*entry);
    QCOMPARE(seen, entries);
    // Reading past the end keeps reporting the end; it never reads out of bounds.
    QVERIFY(!reader.next().has_value());
}

void TestDataFiles::writerRoundTrip()
{
    // The last line keeps a trailing blank to show that neither the writer nor the reader trims
    // it.
    const QStringList lines{"zero", "one hundred", "twenty-one", "c:\\program files\\x.exe "};
    const QByteArray bytes = writeLines(lines);
    // The writer ends every line with CR LF, the last one too, and adds no quotes around blanks.
    QCOMPARE(bytes, QByteArray("zero\r\none hundred\r\ntwenty-one\r\nc:\\program files\\x.exe \r\n"));
    FieldReader reader(bytes);
    QStringList back;
    while (auto entry = reader.next())
        back.append(*entry);
    QCOMPARE(back, lines);
}

void TestDataFiles::builtinLists()
{
    const QStringList& names = builtinNames();
    // 101 names, zero to one hundred, so each index is the number it names.
    QCOMPARE(names.size(), 101);
    QCOMPARE(names[0], QStringLiteral("zero"));
    QCOMPARE(names[13], QStringLiteral("thirteen"));
    QCOMPARE(names[21], QStringLiteral("twenty-one"));
    QCOMPARE(names[40], QStringLiteral("forty"));
    QCOMPARE(names[99], QStringLiteral("ninety-nine"));
    QCOMPARE(names[100], QStringLiteral("one hundred"));
    // Eight pictures in a fixed order that is not alphabetical: red comes last.
    QCOMPARE(builtinPictures(), (QStringList{"black.bmp", "blue.bmp", "brown.bmp", "green.bmp", "orange.bmp",
                                             "white.bmp", "yellow.bmp", "red.bmp"}));
}

void TestDataFiles::startupFillFromBuiltinNameFile()
{
    QTemporaryDir dir;
    write(dir.filePath("numbers.dat"), writeLines(builtinNames()));
    // No colors.dat exists, yet the color table reads without error. Its first eight entries are
    // the first eight names and entry 8 is empty.
    const Expected<ColorTable> colors = readColorTable(QDir(dir.path()));
    const Expected<NameTable> names = readNameTable(QDir(dir.path()));
    QVERIFY(colors);
    QVERIFY(names);
    QCOMPARE((*names)[100], QStringLiteral("one hundred"));
    QCOMPARE((*names)[21], QStringLiteral("twenty-one"));
    for (int i = 0; i < 8; ++i)
        QCOMPARE((*colors)[i], builtinNames()[i]);
    QVERIFY((*colors)[8].isEmpty());
}

void TestDataFiles::regenerationRewritesNameFileAndRemovesColorList()
{
    QTemporaryDir dir;
    // A name file of one entry would be too short to read; regeneration replaces it whatever it
    // holds.
    write(dir.filePath("numbers.dat"), "edited\r\n");
    NameTable names;
    ColorTable colors;
    const auto error = regenerateTables(QDir(dir.path()), names, colors);
    QVERIFY2(!error, qPrintable(error ? error->problem : QString()));
    QCOMPARE(read(dir.filePath("numbers.dat")), writeLines(builtinNames()));
    // After regeneration colors.dat is gone and the color table holds the built-in picture names.
    QVERIFY(!QFile::exists(dir.filePath("colors.dat")));
    for (int i = 0; i < 8; ++i)
        QCOMPARE(colors[i], builtinPictures()[i]);
    QCOMPARE(names[100], QStringLiteral("one hundred"));

    // The next start reads the rewritten file without trouble.
    const Expected<NameTable> again = readNameTable(QDir(dir.path()));
    QVERIFY(again);
    QCOMPARE(*again, names);
}

void TestDataFiles::regenerationRewritesTheExistingSpellingOfTheNameFile()
{
    // One file whatever its letter case: no second "numbers.dat" beside "Numbers.dat".
    QTemporaryDir dir;
    write(dir.filePath("Numbers.dat"), "old\r\n");
    NameTable names;
    ColorTable colors;
    QVERIFY(!regenerateTables(QDir(dir.path()), names, colors));
    // Only the existing spelling remains: no lowercase numbers.dat and no colors.dat beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Numbers.dat"});
    QCOMPARE(read(dir.filePath("Numbers.dat")), writeLines(builtinNames()));
    QVERIFY(readNameTable(QDir(dir.path())));
}

void TestDataFiles::commaInNameFileShiftsNames()
{
    QTemporaryDir dir;
    QStringList lines = builtinNames();
    lines[5] = QStringLiteral("fi,ve");
    write(dir.filePath("numbers.dat"), writeLines(lines));
    const Expected<NameTable> names = readNameTable(QDir(dir.path()));
    QVERIFY(names);
    QCOMPARE((*names)[5], QStringLiteral("fi"));
    QCOMPARE((*names)[6], QStringLiteral("ve"));
    QCOMPARE((*names)[7], QStringLiteral("six"));
    // The file now holds 102 entries, and only the first 101 are read, so the last name is
    // dropped.
    QCOMPARE((*names)[100], QStringLiteral("ninety-nine"));  // "one hundred" falls off the end
}

void TestDataFiles::extraEntriesAreIgnored()
{
    QTemporaryDir dir;
    // 103 entries: the first 101 are read and the rest are ignored without an error.
    write(dir.filePath("numbers.dat"), writeLines(builtinNames() + QStringList{"extra", "more"}));
    const Expected<NameTable> names = readNameTable(QDir(dir.path()));
    QVERIFY(names);
    QCOMPARE((*names)[100], QStringLiteral("one hundred"));
}

void TestDataFiles::shortOrMissingNameFileIsReported_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem");
    // The problem column is a part that the error text must contain, not the whole text.
    QTest::newRow("missing") << false << QByteArray() << "missing";
    QTest::newRow("empty") << true << QByteArray() << "empty";
    QTest::newRow("50 entries") << true << writeLines(builtinNames().mid(0, 50)) << "holds 50 entries";
    // 100 entries, one short of the 101 needed, are still reported with their count.
    QTest::newRow("100 entries") << true << writeLines(builtinNames().mid(0, 100)) << "holds 100 entries";
}

void TestDataFiles::shortOrMissingNameFileIsReported()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    if (present)
        write(dir.filePath("numbers.dat"), content);
    const Expected<ColorTable> colors = readColorTable(QDir(dir.path()));
    const Expected<NameTable> names = readNameTable(QDir(dir.path()));
    // The color table fails along with the name table whenever the name file is missing or short.
    QVERIFY(!colors);
    QVERIFY(!names);
    QCOMPARE(names.error().file, QStringLiteral("numbers.dat"));
    QVERIFY2(names.error().problem.contains(problem), qPrintable(names.error().problem));
}

void TestDataFiles::regenerationFailureFallsBackToBuiltins()
{
    // A folder that does not exist cannot be written, as root too.
    QTemporaryDir dir;
    // A path inside the temporary folder that is never created.
    const QDir gone(dir.filePath("no-such-folder"));
    NameTable names;
    ColorTable colors;
    const auto error = regenerateTables(gone, names, colors);
    QVERIFY(error);
    // The name file is written first, so it is the file the error reports.
    QCOMPARE(error->file, QStringLiteral("numbers.dat"));
    // Even though writing failed, both tables hold the built-in names and pictures.
    QCOMPARE(names[100], QStringLiteral("one hundred"));
    QCOMPARE(colors[0], QStringLiteral("black.bmp"));
    QCOMPARE(colors[7], QStringLiteral("red.bmp"));
}

void TestDataFiles::playerPathKeepsItsFinalBlank()
{
    QTemporaryDir dir;
    // The file is spelled with a capital V and the reader still finds it. The second value, " 2 ",
    // is left alone.
    write(dir.filePath("Version.dat"), "c:\\program files\\windows media player\\wmplayer.exe \r\n 2 \r\n");
    const Expected<QString> playerPath = readPlayerPath(QDir(dir.path()));
    QVERIFY(playerPath);
    // The start-up read takes the first value only.
    QCOMPARE(*playerPath, QStringLiteral("c:\\program files\\windows media player\\wmplayer.exe "));
}

void TestDataFiles::folderIsSyncedAfterEachReplace_data()
{
    QTest::addColumn<QString>("writer");  // what tallybird-write-data is asked to write
    QTest::addColumn<QString>("file");
    QTest::newRow("agree.dat") << "agreement"
                               << "agree.dat";
    // The tables writer replaces both numbers.dat and colors.dat, so each gets its own row.
    QTest::newRow("numbers.dat") << "tables"
                                 << "numbers.dat";
    QTest::newRow("colors.dat") << "tables"
                                << "colors.dat";
    QTest::newRow("version.dat") << "sound"
                                 << "version.dat";
}

// A power cut soon after a save must not bring the old file back: the folder's entry
// is synced after the new file takes the name, before the next file is named.
void TestDataFiles::folderIsSyncedAfterEachReplace()
{
    QFETCH(QString, writer);
    QFETCH(QString, file);
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        SKIP_OR_FAIL_UNDER_CI("strace is missing: run tools/deps.sh test");
    QTemporaryDir dir;
    QTemporaryDir logDir;
    // strace -y prints the paths of descriptors with links resolved, so the folder must be
    // compared in its canonical form.
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    // The log lives in a second temporary folder, so the traced folder holds only what the writer
    // makes.
    const QString log = logDir.filePath(QStringLiteral("calls.txt"));
    // An old file to replace: a new one would take its name by a link, not a rename.
    write(folder + QLatin1Char('/') + file, "old\r\n");

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LeakSanitizer cannot run under a tracer.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    // "abort_on_error=1" becomes "abort_on_error=1:detect_leaks=0", and an empty value becomes
    // just "detect_leaks=0".
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       (asan.isEmpty() ? asan : asan + QLatin1Char(':')) + QStringLiteral("detect_leaks=0"));
    run.setProcessEnvironment(environment);
    // -y names each descriptor's file, -s keeps long paths whole.
    run.start(strace, {QStringLiteral("-f"), QStringLiteral("-y"), QStringLiteral("-s"), QStringLiteral("4096"),
                       QStringLiteral("-e"), QStringLiteral("trace=openat,rename,renameat,renameat2,linkat,fsync"),
                       QStringLiteral("-o"), log, QStringLiteral(TALLYBIRD_WRITE_DATA_TOOL), writer, folder});
    QVERIFY(run.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(run.readAllStandardError());
    // A nonzero exit that mentions ptrace means tracing is not allowed here. The writer itself did
    // not fail.
    if (run.exitCode() != 0 && errors.contains(QStringLiteral("ptrace")))
        SKIP_OR_FAIL_UNDER_CI(qPrintable(QStringLiteral("strace cannot trace here: ") + errors));
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, qPrintable(errors));

    // A call that gives a file its name, with the new path as its last quoted argument,
    // and a sync of a descriptor strace names by its path.
    static const QRegularExpression naming(
        QStringLiteral(R"re(\b(?:rename|renameat|renameat2|linkat)\(.*"([^"]*)"[^"]*\)\s*= 0$)re"));
    // Captures the path strace shows in angle brackets for the synced descriptor.
    static const QRegularExpression sync(QStringLiteral(R"(\bfsync\(\d+<([^>]*)>\)\s*= 0$)"));
    const QString target = folder + QLatin1Char('/') + file;
    const QStringList calls = QString::fromLocal8Bit(readFileBytes(log)).split(QLatin1Char('\n'));
    // Used only to make failure messages readable.
    const QString shown = calls.filter(folder).join(QLatin1Char('\n'));  // the calls on the folder, for a failure
    qsizetype named = -1;
    // Keeps the last call that named the target, in case it was named more than once.
    for (qsizetype i = 0; i < calls.size(); ++i) {
        if (naming.match(calls[i]).captured(1) == target)
            named = i;
    }
    QVERIFY2(named >= 0, qPrintable(QStringLiteral("nothing gave %1 its name:\n").arg(file) + shown));
    bool synced = false;
    // Looks for a sync of the folder after that naming. It stops at the next naming of any file,
    // so a sync that comes after a later file takes its name does not count for this one.
    for (qsizetype i = named + 1; i < calls.size() && !synced && !naming.match(calls[i]).hasMatch(); ++i)
        synced = sync.match(calls[i]).captured(1) == folder;
    QVERIFY2(synced,
             qPrintable(QStringLiteral("the folder was not synced after %1 took its name:\n").arg(file) + shown));
}

// Runs the slots in declaration order, each data row as a case of its own, without creating an
// application object.
QTEST_APPLESS_MAIN(TestDataFiles)
#include "test_datafiles.moc"
