// The sound settings file: full read, store with its exact bytes, and bad files.
#include "data/soundsettings.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <QtTest>

// Round-trips SoundSettings through version.dat in a temporary folder. storeSoundSettings returns
// nothing on success; on failure it returns an error holding a file name and a problem text.
class TestSoundSettings : public QObject {
    Q_OBJECT
private slots:
    void storeWritesExactBytesAndReadsBack_data();
    void storeWritesExactBytesAndReadsBack();
    void storeRefusesWhatCannotReadBack_data();
    void storeRefusesWhatCannotReadBack();
    void storeFailureKeepsOldFile();
    void fullReadOfBadFileIsAnError_data();
    void fullReadOfBadFileIsAnError();
    void fullReadFindsFileInAnyLetterCase();
};

// Expected bytes are the player path, then the code with a blank on each side, and every line ends
// in CR LF. The path is quoted when it holds a comma or starts with a blank or tab, and an
// unquoted trailing blank is kept.
void TestSoundSettings::storeWritesExactBytesAndReadsBack_data()
{
    QTest::addColumn<QString>("playerPath");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("built-in path keeps its final blank")
        << QStringLiteral("c:\\program files\\windows media player\\wmplayer.exe ") << 2
        << QByteArray("c:\\program files\\windows media player\\wmplayer.exe \r\n 2 \r\n");
    QTest::newRow("sound off") << QStringLiteral("off") << 20 << QByteArray("off\r\n 20 \r\n");
    QTest::newRow("typed path with blanks")
        << QStringLiteral("/opt/my player/play") << 22 << QByteArray("/opt/my player/play\r\n 22 \r\n");
    QTest::newRow("comma is quoted and read back whole") << QStringLiteral("/opt/a,b/play --volume 1,5 ") << 22
                                                         << QByteArray("\"/opt/a,b/play --volume 1,5 \"\r\n 22 \r\n");
    QTest::newRow("leading blank is quoted and kept")
        << QStringLiteral(" /opt/player ") << 22 << QByteArray("\" /opt/player \"\r\n 22 \r\n");
    QTest::newRow("leading tab is quoted and kept")
        << QStringLiteral("\t/opt/player") << 22 << QByteArray("\"\t/opt/player\"\r\n 22 \r\n");
    // A code outside the other rows, here negative, is stored and read back unchanged.
    QTest::newRow("unknown code kept") << QStringLiteral("None") << -7 << QByteArray("None\r\n -7 \r\n");
}

void TestSoundSettings::storeWritesExactBytesAndReadsBack()
{
    QFETCH(QString, playerPath);
    QFETCH(int, code);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QDir folder(dir.path());

    // Every row's path must also pass isStorablePlayerPath.
    QVERIFY(isStorablePlayerPath(playerPath));
    SoundSettings stored;
    stored.PlayerPath = playerPath;
    stored.ChoiceCode = code;
    QVERIFY(!storeSoundSettings(folder, stored));
    QCOMPARE(readFileBytes(folder.filePath(QStringLiteral("version.dat"))), bytes);

    // The full reader and readPlayerPath must both give back the path exactly as typed, without
    // the quotes written for it.
    const Expected<SoundSettings> full = readSoundSettings(folder);
    QVERIFY(full);
    QCOMPARE(full->PlayerPath, playerPath);
    QCOMPARE(full->ChoiceCode, code);

    const Expected<QString> startup = readPlayerPath(folder);
    QVERIFY(startup);
    QCOMPARE(*startup, playerPath);
}

void TestSoundSettings::storeRefusesWhatCannotReadBack_data()
{
    QTest::addColumn<QString>("playerPath");
    QTest::addColumn<QString>("problem");  // part of the refusal's text

    // Each path here holds a double quote or a CR or LF somewhere, even after a leading blank.
    QTest::newRow("double quotes") << QStringLiteral("\"/opt/my player/play\" -q") << QStringLiteral("double quote");
    QTest::newRow("pasted with LF") << QStringLiteral("/usr/bin/paplay\n") << QStringLiteral("line end");
    QTest::newRow("pasted with CR LF") << QStringLiteral("/usr/bin/paplay\r\n") << QStringLiteral("line end");
    QTest::newRow("CR inside") << QStringLiteral("/usr/bin\r/paplay") << QStringLiteral("line end");
    QTest::newRow("LF before a leading blank") << QStringLiteral(" /usr/bin/paplay\n") << QStringLiteral("line end");
}

void TestSoundSettings::storeRefusesWhatCannotReadBack()
{
    QFETCH(QString, playerPath);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString path = folder.filePath(QStringLiteral("version.dat"));
    // A valid file is written first, so the test can show that a refused store leaves it unchanged
    // byte for byte.
    QVERIFY(writeFileBytes(path, "off\r\n 20 \r\n"));

    QVERIFY(!isStorablePlayerPath(playerPath));
    SoundSettings settings;
    settings.PlayerPath = playerPath;
    settings.ChoiceCode = 22;
    const auto error = storeSoundSettings(folder, settings);
    QVERIFY(error);
    // The error names the file, and its problem text mentions the cause listed in the row.
    QCOMPARE(error->file, QStringLiteral("version.dat"));
    QVERIFY2(error->problem.contains(problem), qPrintable(error->problem));
    QCOMPARE(readFileBytes(path), QByteArray("off\r\n 20 \r\n"));
}

void TestSoundSettings::storeFailureKeepsOldFile()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // A folder in the file's place cannot be replaced, whatever the user's rights.
    QVERIFY(folder.mkdir(QStringLiteral("version.dat")));
    SoundSettings settings;
    settings.PlayerPath = QStringLiteral("off");
    settings.ChoiceCode = 20;
    const auto error = storeSoundSettings(folder, settings);
    QVERIFY(error);
    QCOMPARE(error->file, QStringLiteral("version.dat"));
    QVERIFY(!error->problem.isEmpty());
    // The failed store leaves the folder in place.
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("version.dat"))).isDir());
}

void TestSoundSettings::fullReadOfBadFileIsAnError_data()
{
    // optional separates a row with no file at all from a row with an empty file.
    QTest::addColumn<std::optional<QByteArray>>("content");  // nothing: no file
    QTest::newRow("missing") << std::optional<QByteArray>();
    QTest::newRow("empty") << std::optional<QByteArray>(QByteArray());
    QTest::newRow("one line") << std::optional<QByteArray>("/usr/bin/paplay\r\n");
    // The second line must hold a whole number; a blank line, a word or a fraction each fail.
    QTest::newRow("second line empty") << std::optional<QByteArray>("/usr/bin/paplay\r\n\r\n");
    QTest::newRow("second value a word") << std::optional<QByteArray>("/usr/bin/paplay\r\n two \r\n");
    QTest::newRow("second value a fraction") << std::optional<QByteArray>("/usr/bin/paplay\r\n 2.5 \r\n");
}

void TestSoundSettings::fullReadOfBadFileIsAnError()
{
    QFETCH(std::optional<QByteArray>, content);
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString path = folder.filePath(QStringLiteral("version.dat"));
    if (content)
        QVERIFY(writeFileBytes(path, *content));

    const Expected<SoundSettings> result = readSoundSettings(folder);
    QVERIFY(!result);
    QCOMPARE(result.error().file, QStringLiteral("version.dat"));
    QVERIFY(!result.error().problem.isEmpty());
    // A failed read neither creates nor changes the file.
    QCOMPARE(QFileInfo::exists(path), content.has_value());
    if (content)
        QCOMPARE(readFileBytes(path), *content);
}

// A file named in upper case is read, and the next store writes to that same name instead of
// adding a lower-case one.
void TestSoundSettings::fullReadFindsFileInAnyLetterCase()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QVERIFY(writeFileBytes(folder.filePath(QStringLiteral("VERSION.DAT")), "None\r\n 19 \r\n"));
    Expected<SoundSettings> settings = readSoundSettings(folder);
    QVERIFY(settings);
    QCOMPARE(settings->PlayerPath, QStringLiteral("None"));
    QCOMPARE(settings->ChoiceCode, 19);

    // Only the code changes; the path None is written back as it was read.
    settings->ChoiceCode = 1;
    QVERIFY(!storeSoundSettings(folder, *settings));
    QCOMPARE(readFileBytes(folder.filePath(QStringLiteral("VERSION.DAT"))), QByteArray("None\r\n 1 \r\n"));
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("version.dat"))));
}

QTEST_GUILESS_MAIN(TestSoundSettings)
#include "test_soundsettings.moc"
