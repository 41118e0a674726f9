// PlaySound and click-to-hear: what is started, and what the user is told.
#include "fakes/fakeplatform.h"
#include "fakes/fakeprompts.h"
#include "platform/qtplatform.h"
#include "sound/playsound.h"
#include "support/testfiles.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestPlaySound : public QObject {
    Q_OBJECT
private slots:
    void noPlayerValues_data();
    void noPlayerValues();
    void failedStartToldOncePerClick();
    void startsHiddenWithSoundPathAsOneArgument();
    void numberLabel_data();
    void numberLabel();
    void realDetachedPlayerReceivesArguments();
    void bareNameStartsTheScriptOfTheFolderWhereverItLies();
};

void TestPlaySound::noPlayerValues_data()
{
    QTest::addColumn<QString>("playerPath");
    QTest::addColumn<bool>("tried");
    QTest::newRow("None") << QStringLiteral("None") << false;
    QTest::newRow("off") << QStringLiteral("off") << false;
    QTest::newRow("NONE is a program name") << QStringLiteral("NONE") << true;
    QTest::newRow("Off is a program name") << QStringLiteral("Off") << true;
    QTest::newRow("None with a blank is a program name") << QStringLiteral("None ") << true;
}

void TestPlaySound::noPlayerValues()
{
    QFETCH(QString, playerPath);
    QFETCH(bool, tried);
    QTemporaryDir dir;
    SoundSettings sound;
    sound.PlayerPath = playerPath;
    FakePlatform platform;
    platform.startSucceeds = false;
    FakePrompts prompts;

    PlaySound(QStringLiteral("7.wav"), sound, QDir(dir.path()), platform, prompts);
    QCOMPARE(platform.starts.size(), tried ? 1 : 0);
    QCOMPARE(prompts.shown.size(), tried ? 1 : 0);
}

void TestPlaySound::failedStartToldOncePerClick()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    SoundSettings sound;
    sound.PlayerPath = QStringLiteral("/no/such/player ");
    FakePlatform platform;
    platform.startSucceeds = false;
    FakePrompts prompts;

    playNumberLabel(QStringLiteral(" 7"), sound, folder, platform, prompts);
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(prompts.shown[0].kind, FakePrompts::Shown::Kind::Message);
    QCOMPARE(prompts.shown[0].text,
             QStringLiteral("Check the SetUp Program for the proper path to your sound program"));
    QCOMPARE(prompts.shown[0].title, QStringLiteral("Tallybird"));

    playNumberLabel(QStringLiteral(" 7"), sound, folder, platform, prompts);
    QCOMPARE(prompts.shown.size(), 2);
    QCOMPARE(platform.starts.size(), 2);
    QCOMPARE(sound.PlayerPath, QStringLiteral("/no/such/player "));

    // Nothing at all to start is the same failure, told the same way.
    sound.PlayerPath.clear();
    PlaySound(QStringLiteral("7.wav"), sound, folder, platform, prompts);
    QCOMPARE(platform.starts.size(), 2);
    QCOMPARE(prompts.messages().last(), kPlayerFailureMessage);
}

void TestPlaySound::startsHiddenWithSoundPathAsOneArgument()
{
    QTemporaryDir parent;
    const QString folder = parent.filePath(QStringLiteral("my $(programs); x"));
    QVERIFY(QDir().mkpath(folder));
    const QString player = folder + QStringLiteral("/media player");
    QVERIFY(writeExecutable(player, "#!/bin/sh\n"));
    SoundSettings sound;
    sound.PlayerPath = player + QStringLiteral(" --quiet ");
    FakePlatform platform;
    FakePrompts prompts;

    playNumberLabel(QStringLiteral(" 42"), sound, QDir(folder), platform, prompts);
    QCOMPARE(platform.starts.size(), 1);
    QCOMPARE(platform.starts[0].program, player);
    QCOMPARE(platform.starts[0].arguments,
             (QStringList{QStringLiteral("--quiet"), folder + QStringLiteral("/42.wav")}));
    QCOMPARE(platform.starts[0].style, Platform::WindowStyle::Hidden);
    QVERIFY(prompts.shown.isEmpty());
}

void TestPlaySound::numberLabel_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("soundFile");  // empty: nothing is started
    QTest::newRow("7") << QStringLiteral(" 7") << QStringLiteral("7.wav");
    QTest::newRow("0") << QStringLiteral(" 0") << QStringLiteral("0.wav");
    QTest::newRow("100") << QStringLiteral(" 100") << QStringLiteral("100.wav");
    QTest::newRow("empty after Start Over") << QString() << QString();
}

void TestPlaySound::numberLabel()
{
    QFETCH(QString, label);
    QFETCH(QString, soundFile);
    QTemporaryDir dir;
    SoundSettings sound;
    sound.PlayerPath = QStringLiteral("/usr/bin/player");
    FakePlatform platform;
    FakePrompts prompts;

    playNumberLabel(label, sound, QDir(dir.path()), platform, prompts);
    if (soundFile.isEmpty()) {
        QVERIFY(platform.starts.isEmpty());
    } else {
        QCOMPARE(platform.starts.size(), 1);
        QCOMPARE(platform.starts[0].arguments, QStringList{dir.path() + QLatin1Char('/') + soundFile});
    }
    QVERIFY(prompts.shown.isEmpty());
}

void TestPlaySound::realDetachedPlayerReceivesArguments()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("program folder"));
    QVERIFY(QDir().mkpath(folder));
    const QString received = dir.filePath(QStringLiteral("received.txt"));
    const QString player = folder + QStringLiteral("/test player");
    // Writes each argument on a line of its own, then renames, so the file appears whole.
    QVERIFY(writeExecutable(
        player,
        QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.tmp'\nmv '%1.tmp' '%1'\n").arg(received).toUtf8()));
    SoundSettings sound;
    sound.PlayerPath = player + QStringLiteral(" --from tallybird ");
    QtPlatform platform;
    FakePrompts prompts;

    playNumberLabel(QStringLiteral(" 7"), sound, QDir(folder), platform, prompts);
    QVERIFY(prompts.shown.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(received), 10000);
    QCOMPARE(QString::fromUtf8(readFileBytes(received)),
             QStringLiteral("--from\ntallybird\n") + folder + QStringLiteral("/7.wav\n"));

    sound.PlayerPath = folder + QStringLiteral("/missing player ");
    PlaySound(QStringLiteral("7.wav"), sound, QDir(folder), platform, prompts);
    QCOMPARE(prompts.messages(), QStringList{kPlayerFailureMessage});
}

// The first sound settings name the player script by its bare name. It is the script of
// the folder of the installation, wherever that folder lies now, though it is in no
// directory of PATH: the folder is moved between two clicks and the second click starts
// the script at its new place.
void TestPlaySound::bareNameStartsTheScriptOfTheFolderWhereverItLies()
{
    QTemporaryDir dir;
    const QString received = dir.filePath(QStringLiteral("received.txt"));
    const QString first = dir.filePath(QStringLiteral("first place/tallybird"));
    const QString moved = dir.filePath(QStringLiteral("moved here/tally bird"));
    QVERIFY(QDir().mkpath(first));
    QVERIFY(QDir().mkpath(QFileInfo(moved).path()));
    // Writes where it was started from and its arguments, then renames, so the file appears whole.
    QVERIFY(writeExecutable(QDir(first).filePath(QStringLiteral("tallybird-play")),
                            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '%1.tmp'\nmv '%1.tmp' '%1'\n")
                                .arg(received)
                                .toUtf8()));
    QVERIFY(QStandardPaths::findExecutable(QStringLiteral("tallybird-play")).isEmpty());
    SoundSettings sound;
    sound.PlayerPath = QStringLiteral("tallybird-play");
    QtPlatform platform;
    FakePrompts prompts;

    for (const QString& folder : {first, moved}) {
        if (folder == moved)
            QVERIFY(QDir().rename(first, moved));
        QFile::remove(received);
        playNumberLabel(QStringLiteral(" 7"), sound, QDir(folder), platform, prompts);
        QCOMPARE(prompts.messages(), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(received), 10000);
        QCOMPARE(QString::fromUtf8(readFileBytes(received)),
                 folder + QStringLiteral("/tallybird-play\n") + folder + QStringLiteral("/7.wav\n"));
    }
}

QTEST_GUILESS_MAIN(TestPlaySound)
#include "test_playsound.moc"
