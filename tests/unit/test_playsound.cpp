// PlaySound and click-to-hear: what is started, and what the user is told.
#include "fakes/fakeplatform.h"
#include "fakes/fakeprompts.h"
#include "platform/qtplatform.h"
#include "sound/playsound.h"
#include "support/skiporfail.h"
#include "support/testfiles.h"

#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>
#include <unistd.h>

namespace {
const QString kXp = QStringLiteral("c:\\program files\\windows media player\\wmplayer.exe ");

// A process that exists and has not ended (a zombie has ended).
bool isRunning(qint64 pid)
{
    const QByteArray stat = readFileBytes(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype close = stat.lastIndexOf(')');
    return close > 0 && stat.size() > close + 2 && stat[close + 2] != 'Z';
}

qsizetype threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// A player that speaks until it is stopped: a script that starts a program of its own,
// as the desktop player script does, and writes both process ids to SOUND.pids.
const QByteArray kLongPlayer = "#!/bin/sh\nsleep 60 &\necho \"$$ $!\" > \"$1.tmp\"\nmv \"$1.tmp\" \"$1.pids\"\nwait\n";

QList<qint64> waitForPids(const QString& file)
{
    if (!QTest::qWaitFor([&file] { return QFileInfo::exists(file); }, 10000))
        return {};
    QList<qint64> pids;
    for (const QByteArray& word : readFileBytes(file).trimmed().split(' '))
        pids.append(word.toLongLong());
    return pids;
}

// A user id that no process has, so that a process limit counts only what a test starts.
uint unusedUserId()
{
    QSet<uint> used;
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
    for (const QString& process : processes) {
        for (const QByteArray& line : readFileBytes(QStringLiteral("/proc/%1/status").arg(process)).split('\n')) {
            if (line.startsWith("Uid:"))
                used.insert(line.mid(4).simplified().split(' ').value(0).toUInt());
        }
    }
    uint id = 54321;
    while (used.contains(id))
        ++id;
    return id;
}

void stopAll(const QList<qint64>& leaders)
{
    for (const qint64 pid : leaders)
        ::kill(-static_cast<pid_t>(pid), SIGKILL);
}
}  // namespace

class TestPlaySound : public QObject {
    Q_OBJECT
private slots:
    void startingAPlayerStartsNoThread();
    void noPlayerValues_data();
    void noPlayerValues();
    void failedStartToldOncePerClick();
    void startsHiddenWithSoundPathAsOneArgument();
    void numberLabel_data();
    void numberLabel();
    void realDetachedPlayerReceivesArguments();
    void bareNameStartsTheScriptOfTheFolderWhereverItLies();
    void windowsPlayersPlayThroughTheDesktopPlayer_data();
    void windowsPlayersPlayThroughTheDesktopPlayer();
    void nameNotFoundIsNeverRunFromTheWorkingFolder_data();
    void nameNotFoundIsNeverRunFromTheWorkingFolder();
    void aClickStopsTheVoiceStillSpeaking();
    void aClickAtTheProcessLimitLeavesTheProgramRunning();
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
    // A program name found nowhere is not started either, but the user is told.
    QCOMPARE(platform.starts.size(), 0);
    QCOMPARE(prompts.messages(), tried ? QStringList{kPlayerFailureMessage} : QStringList());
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
    QTest::addColumn<NumbersLanguage>("language");
    QTest::addColumn<QString>("soundFile");  // empty: nothing is started
    const auto en = NumbersLanguage::English;
    QTest::newRow("7") << QStringLiteral(" 7") << en << QStringLiteral("7.wav");
    QTest::newRow("0") << QStringLiteral(" 0") << en << QStringLiteral("0.wav");
    QTest::newRow("100") << QStringLiteral(" 100") << en << QStringLiteral("100.wav");
    QTest::newRow("empty after Start Over") << QString() << en << QString();
    // Another numbers language speaks from its own folder; English stays where it was.
    QTest::newRow("71 in French") << QStringLiteral(" 71") << NumbersLanguage::French << QStringLiteral("fr/71.wav");
    QTest::newRow("0 in Brazilian Portuguese")
        << QStringLiteral(" 0") << NumbersLanguage::PortugueseBrazil << QStringLiteral("pt_BR/0.wav");
    QTest::newRow("empty in Polish") << QString() << NumbersLanguage::Polish << QString();
}

void TestPlaySound::numberLabel()
{
    QFETCH(QString, label);
    QFETCH(NumbersLanguage, language);
    QFETCH(QString, soundFile);
    QTemporaryDir dir;
    SoundSettings sound;
    sound.PlayerPath = QStringLiteral("/usr/bin/player");
    FakePlatform platform;
    FakePrompts prompts;

    playNumberLabel(label, language, sound, QDir(dir.path()), platform, prompts);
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

// The set-up screen's Windows players cannot exist on this desktop: each of them plays
// through the desktop player script of the installation, while the stored value stays
// as it is. A program that really has such a name is still started itself.
void TestPlaySound::windowsPlayersPlayThroughTheDesktopPlayer_data()
{
    QTest::addColumn<QString>("playerPath");
    QTest::addColumn<bool>("realProgram");  // an executable of exactly that name lies in the installation
    QTest::newRow("XP") << kXp << false;
    QTest::newRow("98/2000") << QStringLiteral("c:\\program files\\windows media player\\mplayer2.exe ") << false;
    QTest::newRow("95") << QStringLiteral("c:\\program files\\windows media player\\mplayer.exe ") << false;
    QTest::newRow("Music Match") << QStringLiteral("C:\\Program Files\\MUSICMATCH\\MUSICMATCH Jukebox\\mmjb.exe ")
                                 << false;
    QTest::newRow("XP typed in other letters")
        << QStringLiteral("C:\\Program Files\\Windows Media Player\\WMPlayer.exe") << false;
    QTest::newRow("a real program of that name") << kXp << true;
}

void TestPlaySound::windowsPlayersPlayThroughTheDesktopPlayer()
{
    QFETCH(QString, playerPath);
    QFETCH(bool, realProgram);
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QVERIFY(writeExecutable(folder.filePath(QStringLiteral("tallybird-play")), "#!/bin/sh\n"));
    const QString real = folder.filePath(playerPath.trimmed());
    if (realProgram)
        QVERIFY(writeExecutable(real, "#!/bin/sh\n"));
    SoundSettings sound;
    sound.PlayerPath = playerPath;
    FakePlatform platform;
    FakePrompts prompts;

    playNumberLabel(QStringLiteral(" 7"), sound, folder, platform, prompts);
    QCOMPARE(prompts.messages(), QStringList());
    QCOMPARE(platform.starts.size(), 1);
    QCOMPARE(platform.starts[0].program, realProgram ? real : folder.filePath(QStringLiteral("tallybird-play")));
    QCOMPARE(platform.starts[0].arguments, QStringList{folder.filePath(QStringLiteral("7.wav"))});
    QCOMPARE(sound.PlayerPath, playerPath);
}

// A name found neither in the installation nor in PATH names no program: a start would
// look for it in the working folder, where anything may lie. A path keeps working as typed.
void TestPlaySound::nameNotFoundIsNeverRunFromTheWorkingFolder_data()
{
    QTest::addColumn<QString>("playerPath");
    QTest::addColumn<QString>("started");  // empty: the failure message instead
    QTest::newRow("bare name") << QStringLiteral("player") << QString();
    QTest::newRow("bare name with arguments") << QStringLiteral("player --quiet ") << QString();
    QTest::newRow("a Windows path of another player") << QStringLiteral("c:\\players\\player") << QString();
    QTest::newRow("a path relative to the working folder") << QStringLiteral("./player") << QStringLiteral("./player");
}

void TestPlaySound::nameNotFoundIsNeverRunFromTheWorkingFolder()
{
    QFETCH(QString, playerPath);
    QFETCH(QString, started);
    QTemporaryDir installation;
    QTemporaryDir working;
    for (const QString& name : {QStringLiteral("player"), QStringLiteral("c:\\players\\player")})
        QVERIFY(writeExecutable(QDir(working.path()).filePath(name), "#!/bin/sh\n"));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working.path()));
    SoundSettings sound;
    sound.PlayerPath = playerPath;
    FakePlatform platform;
    FakePrompts prompts;

    playNumberLabel(QStringLiteral(" 7"), sound, QDir(installation.path()), platform, prompts);
    QVERIFY(QDir::setCurrent(before));
    if (started.isEmpty()) {
        QCOMPARE(platform.starts.size(), 0);
        QCOMPARE(prompts.messages(), QStringList{kPlayerFailureMessage});
    } else {
        QCOMPARE(platform.starts.size(), 1);
        QCOMPARE(platform.starts[0].program, started);
        QCOMPARE(prompts.messages(), QStringList());
    }
}

// A click stops the player the previous click started while it still speaks, with the
// program it started, and nothing else: not a player of another program.
void TestPlaySound::aClickStopsTheVoiceStillSpeaking()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QVERIFY(writeExecutable(folder.filePath(QStringLiteral("player")), kLongPlayer));
    QProcess otherProgram;
    otherProgram.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(otherProgram.waitForStarted());
    SoundSettings sound;
    sound.PlayerPath = folder.filePath(QStringLiteral("player"));
    QtPlatform platform;
    FakePrompts prompts;

    playNumberLabel(QStringLiteral(" 1"), sound, folder, platform, prompts);
    const QList<qint64> first = waitForPids(folder.filePath(QStringLiteral("1.wav.pids")));
    QCOMPARE(first.size(), 2);
    playNumberLabel(QStringLiteral(" 2"), sound, folder, platform, prompts);
    const QList<qint64> second = waitForPids(folder.filePath(QStringLiteral("2.wav.pids")));
    QCOMPARE(second.size(), 2);
    QCOMPARE(prompts.messages(), QStringList());

    const bool firstStopped = QTest::qWaitFor([&first] { return !isRunning(first[0]) && !isRunning(first[1]); }, 10000);
    const bool secondSpeaks = isRunning(second[0]) && isRunning(second[1]);
    const bool otherRuns = otherProgram.state() == QProcess::Running;
    stopAll({first[0], second[0]});
    otherProgram.kill();
    otherProgram.waitForFinished();
    QVERIFY(firstStopped);
    QVERIFY(secondSpeaks);
    QVERIFY(otherRuns);
}

// Each click starts a process and nothing more: a thread per click fails when the user
// is at the process limit, and a player that ends is still reaped. First of the tests,
// so that no thread of another test ends while this one counts.
void TestPlaySound::startingAPlayerStartsNoThread()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QVERIFY(writeExecutable(folder.filePath(QStringLiteral("player")), kLongPlayer));
    QVERIFY(writeExecutable(folder.filePath(QStringLiteral("short player")),
                            "#!/bin/sh\necho $$ > \"$1.tmp\"\nmv \"$1.tmp\" \"$1.pids\"\n"));
    SoundSettings sound;
    sound.PlayerPath = folder.filePath(QStringLiteral("player"));
    QtPlatform platform;
    FakePrompts prompts;

    const qsizetype threads = threadCount();
    playNumberLabel(QStringLiteral(" 1"), sound, folder, platform, prompts);
    const QList<qint64> speaking = waitForPids(folder.filePath(QStringLiteral("1.wav.pids")));
    const qsizetype threadsWhileSpeaking = threadCount();
    stopAll(speaking.mid(0, 1));
    QCOMPARE(speaking.size(), 2);
    QCOMPARE(threadsWhileSpeaking, threads);

    sound.PlayerPath = folder.filePath(QStringLiteral("short player"));
    playNumberLabel(QStringLiteral(" 2"), sound, folder, platform, prompts);
    const QList<qint64> ended = waitForPids(folder.filePath(QStringLiteral("2.wav.pids")));
    QCOMPARE(ended.size(), 1);
    // Reaped: not even a zombie is left.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(ended[0])), 10000);
    QCOMPARE(prompts.messages(), QStringList());
}

// A user at their process limit clicks: the player starts with the last process the
// limit allows, and nothing more may be needed for it, or the program ends. The click
// is made by a program of its own (clickatlimit.cpp), as a user no other process has
// (the players of earlier runs may still be waiting to be collected).
void TestPlaySound::aClickAtTheProcessLimitLeavesTheProgramRunning()
{
    if (geteuid() != 0)
        SKIP_OR_FAIL_UNDER_CI("only root can become another user with a process limit of its own");
    QTemporaryDir dir;
    const QFileDevice::Permissions everyoneMayRun = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                    QFileDevice::ExeOther;
    const QString player = dir.filePath(QStringLiteral("player"));
    QVERIFY(writeFileBytes(player, "#!/bin/sh\nexec sleep 1\n"));
    QVERIFY(QFile::setPermissions(dir.path(), everyoneMayRun));
    QVERIFY(QFile::setPermissions(player, everyoneMayRun));

    QProcess click;
    click.setProcessChannelMode(QProcess::ForwardedChannels);
    click.start(QStringLiteral(TALLYBIRD_CLICK_AT_LIMIT), {player, dir.path(), QString::number(unusedUserId())});
    QVERIFY(click.waitForStarted());
    if (!click.waitForFinished(20000)) {
        click.kill();
        click.waitForFinished();
        QFAIL("the click did not end");
    }
    QCOMPARE(click.exitStatus(), QProcess::NormalExit);  // a crash: the click ended the program
    QCOMPARE(click.exitCode(), 0);                       // 3: not the other user; 4: the player did not start
}

QTEST_GUILESS_MAIN(TestPlaySound)
#include "test_playsound.moc"
