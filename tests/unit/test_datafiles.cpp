#include "data/builtins.h"
#include "data/datafile.h"
#include "data/fields.h"
#include "data/soundsettings.h"
#include "data/tables.h"
#include "support/testfiles.h"

#include <QFile>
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

private:
    static void write(const QString& path, const QByteArray& bytes);
    static QByteArray read(const QString& path);
};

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
    QTest::newRow("leading blanks skipped") << QByteArray("   no\r\n") << QStringList{"no"};
    QTest::newRow("blanks inside stay") << QByteArray("one hundred\r\n") << QStringList{"one hundred"};
    QTest::newRow("trailing blank stays")
        << QByteArray("c:\\player.exe \r\n 2 \r\n") << QStringList{"c:\\player.exe ", "2 "};
    QTest::newRow("comma ends an entry") << QByteArray("no,x\r\n") << QStringList{"no", "x"};
    QTest::newRow("quoted entry keeps comma") << QByteArray("\"a,b\",c\r\n") << QStringList{"a,b", "c"};
    QTest::newRow("quotes removed") << QByteArray("\"no\"\r\n") << QStringList{"no"};
    QTest::newRow("blanks then quoted") << QByteArray("  \"no\"  \r\nyes\r\n") << QStringList{"no", "yes"};
    QTest::newRow("unclosed quote ends at line end") << QByteArray("\"abc\r\nd\r\n") << QStringList{"abc", "d"};
    QTest::newRow("empty line is an empty field") << QByteArray("\r\nno\r\n") << QStringList{"", "no"};
    QTest::newRow("comma then line end") << QByteArray("a,\r\nb\r\n") << QStringList{"a", "", "b"};
    QTest::newRow("empty file has no entry") << QByteArray() << QStringList{};
}

void TestDataFiles::fieldRules()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, entries);
    FieldReader reader(input);
    QStringList seen;
    while (auto entry = reader.next())
        seen.append(*entry);
    QCOMPARE(seen, entries);
    // Reading past the end keeps reporting the end; it never reads out of bounds.
    QVERIFY(!reader.next().has_value());
}

void TestDataFiles::writerRoundTrip()
{
    const QStringList lines{"zero", "one hundred", "twenty-one", "c:\\program files\\x.exe "};
    const QByteArray bytes = writeLines(lines);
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
    QCOMPARE(names.size(), 101);
    QCOMPARE(names[0], QStringLiteral("zero"));
    QCOMPARE(names[13], QStringLiteral("thirteen"));
    QCOMPARE(names[21], QStringLiteral("twenty-one"));
    QCOMPARE(names[40], QStringLiteral("forty"));
    QCOMPARE(names[99], QStringLiteral("ninety-nine"));
    QCOMPARE(names[100], QStringLiteral("one hundred"));
    QCOMPARE(builtinPictures(), (QStringList{"black.bmp", "blue.bmp", "brown.bmp", "green.bmp", "orange.bmp",
                                             "white.bmp", "yellow.bmp", "red.bmp"}));
}

void TestDataFiles::startupFillFromBuiltinNameFile()
{
    QTemporaryDir dir;
    write(dir.filePath("numbers.dat"), writeLines(builtinNames()));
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
    write(dir.filePath("numbers.dat"), "edited\r\n");
    NameTable names;
    ColorTable colors;
    const auto error = regenerateTables(QDir(dir.path()), names, colors);
    QVERIFY2(!error, qPrintable(error ? error->problem : QString()));
    QCOMPARE(read(dir.filePath("numbers.dat")), writeLines(builtinNames()));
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
    QCOMPARE((*names)[100], QStringLiteral("ninety-nine"));  // "one hundred" falls off the end
}

void TestDataFiles::extraEntriesAreIgnored()
{
    QTemporaryDir dir;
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
    QTest::newRow("missing") << false << QByteArray() << "missing";
    QTest::newRow("empty") << true << QByteArray() << "empty";
    QTest::newRow("50 entries") << true << writeLines(builtinNames().mid(0, 50)) << "holds 50 entries";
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
    QVERIFY(!colors);
    QVERIFY(!names);
    QCOMPARE(names.error().file, QStringLiteral("numbers.dat"));
    QVERIFY2(names.error().problem.contains(problem), qPrintable(names.error().problem));
}

void TestDataFiles::regenerationFailureFallsBackToBuiltins()
{
    // A folder that does not exist cannot be written, as root too.
    QTemporaryDir dir;
    const QDir gone(dir.filePath("no-such-folder"));
    NameTable names;
    ColorTable colors;
    const auto error = regenerateTables(gone, names, colors);
    QVERIFY(error);
    QCOMPARE(error->file, QStringLiteral("numbers.dat"));
    QCOMPARE(names[100], QStringLiteral("one hundred"));
    QCOMPARE(colors[0], QStringLiteral("black.bmp"));
    QCOMPARE(colors[7], QStringLiteral("red.bmp"));
}

void TestDataFiles::playerPathKeepsItsFinalBlank()
{
    QTemporaryDir dir;
    write(dir.filePath("Version.dat"), "c:\\program files\\windows media player\\wmplayer.exe \r\n 2 \r\n");
    const Expected<QString> playerPath = readPlayerPath(QDir(dir.path()));
    QVERIFY(playerPath);
    // The start-up read takes the first value only.
    QCOMPARE(*playerPath, QStringLiteral("c:\\program files\\windows media player\\wmplayer.exe "));
}

QTEST_APPLESS_MAIN(TestDataFiles)
#include "test_datafiles.moc"
