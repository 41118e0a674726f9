// The sound set-up screen driven with scripted answers.
#include "app/mainwindow.h"
#include "app/screencatalog.h"
#include "data/module1.h"
#include "fakes/fakeplatform.h"
#include "fakes/fakeprompts.h"
#include "fakes/fakescreenhost.h"
#include "sound/playsound.h"
#include "sound/setupscreen.h"
#include "support/testfiles.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
using Kind = FakePrompts::Shown::Kind;

// Player path the XP option (code 2) puts into PlayerPath, trailing blank included; kXpFile below
// is the version.dat content that a confirmed XP choice writes.
const QString kXp = QStringLiteral("c:\\program files\\windows media player\\wmplayer.exe ");
// The settings layout these tests expect: the player path on the first line, then the choice code
// with one blank before and after it on the second, each line ended by CRLF, so XP gives the path,
// then "\r\n 2 \r\n".
const QByteArray kXpFile = "c:\\program files\\windows media player\\wmplayer.exe \r\n 2 \r\n";
// Message shown whenever Sound Off (code 20) becomes the choice, whether by loading it from the
// file or by selecting it.
const QString kSoundOff = QStringLiteral("The Sound is Off");
// Question the sound test asks after playing; Yes stores the choice, while No or Cancel puts the
// stored one back.
const QString kHeard = QStringLiteral("Did you hear sound?");

// One set-up screen on its own program folder with fake seams. The folder holds the
// desktop player script, through which the Windows players play.
struct Fixture {
    // With no settings given, version.dat is left absent, so the load meets a missing file; the
    // player script is written in every case because the XP choice starts it. qFatal stops the
    // whole run, since no test could mean anything without these files.
    explicit Fixture(const std::optional<QByteArray>& settings)
    {
        if (settings && !writeFileBytes(settingsPath(), *settings))
            qFatal("cannot write the sound settings of the test");
        if (!writeExecutable(script(), "#!/bin/sh\n"))
            qFatal("cannot write the player script of the test");
    }
    [[nodiscard]] QString script() const { return dir.filePath(QStringLiteral("tallybird-play")); }
    // version.dat is where the screen stores the choice; tests compare its raw bytes, CRLF line
    // ends included.
    [[nodiscard]] QString settingsPath() const { return dir.filePath(QStringLiteral("version.dat")); }
    [[nodiscard]] QByteArray settingsBytes() const { return readFileBytes(settingsPath()); }
    // The load runs inside open and may prompt at once (a location input for code 22, a message
    // for 20), so answers meant for it must be queued before calling this. The object name is what
    // the host records when the Exit command closes the screen.
    SetUpScreen& open()
    {
        screen = std::make_unique<SetUpScreen>(module.sound, module.folders, platform, prompts, host);
        screen->setObjectName(QStringLiteral("frmSetUp"));
        screen->load();
        return *screen;
    }
    // Options are named "Option" plus their choice code, so code 19 finds "Option19"; a code with
    // no option, such as 7, gives null.
    [[nodiscard]] QRadioButton* option(int code) const
    {
        return screen->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(code));
    }
    // The code of the option shown selected, 0 for none.
    [[nodiscard]] int shownCode() const
    {
        const auto options = screen->findChildren<QRadioButton*>();
        int code = 0;
        for (QRadioButton* option : options) {
            if (option->isChecked()) {
                // A second checked option makes this return -1, which matches no code a test
                // expects.
                if (code != 0)
                    return -1;
                // mid(6) drops the six letters of "Option", so "Option22" gives 22.
                code = option->objectName().mid(6).toInt();
            }
        }
        return code;
    }
    void soundTest(Prompts::Answer answer)
    {
        // Queued before the click, since the click plays the sound and asks "Did you hear sound?"
        // before click() returns, and the fake answers prompts in queue order.
        prompts.answers.enqueue(answer);
        screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    }
    [[nodiscard]] QList<Kind> kinds() const
    {
        QList<Kind> list;
        // Only the kinds, in the order shown, so a test can compare a whole sequence such as
        // Question then Message.
        for (const FakePrompts::Shown& shown : prompts.shown)
            list.append(shown.kind);
        return list;
    }

    QTemporaryDir dir;
    // Members are built in declaration order, so dir exists before module takes its path; with
    // module declared first it would read the path of an unbuilt dir.
    Module1 module{QDir(dir.path())};
    FakePlatform platform;
    FakePrompts prompts;
    FakeScreenHost host;
    // Null until open(); option, shownCode and soundTest dereference it, so each of them needs
    // open() first.
    std::unique_ptr<SetUpScreen> screen;
};
}  // namespace

class TestSetUpScreen : public QObject {
    Q_OBJECT
private slots:
    void layoutAndMenu();
    void chooseThenYesStores_data();
    void chooseThenYesStores();
    void everyWayOfSelectingRunsTheChoice_data();
    void everyWayOfSelectingRunsTheChoice();
    void loadShowsStoredChoice_data();
    void loadShowsStoredChoice();
    void locationAnswers_data();
    void locationAnswers();
    void noRestoresStoredChoice_data();
    void noRestoresStoredChoice();
    void playerFailureToldBeforeQuestion();
    void exitWithoutTestWritesNothingButChoiceTakesEffect();
    void badFileAtLoad_data();
    void badFileAtLoad();
    void failedStoreKeepsFileAndChoice();
    void mainMenuOpensScreen();
    void soundOffUndoneByOneClickAndASoundTest();
};

void TestSetUpScreen::layoutAndMenu()
{
    // Built here without load(), so every option must still be unchecked; the fixture only
    // supplies the folder and the fakes.
    Fixture f(std::nullopt);
    SetUpScreen screen(f.module.sound, f.module.folders, f.platform, f.prompts, f.host);
    QCOMPARE(screen.windowTitle(), QStringLiteral("SetUp"));
    QCOMPARE(screen.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Sound SetUp"));
    auto* frame = screen.findChild<QGroupBox*>(QStringLiteral("Frame4"));
    QCOMPARE(frame->title(), QStringLiteral("Windows Version"));
    // twipsRect turns twip geometry into the pixel rectangle checked here; the frame spans 3135 by
    // 3615 twips from (4080, 1560).
    QCOMPARE(frame->geometry(), twipsRect(4080, 1560, 3135, 3615));
    auto* test = screen.findChild<QPushButton*>(QStringLiteral("Command1"));
    QCOMPARE(test->text(), QStringLiteral("Sound Test"));
    QCOMPARE(test->geometry(), twipsRect(4440, 5280, 2055, 495));

    // Listed in the expected Tab order, each with its caption; the loop checks that each option
    // follows the previous one in the focus chain and that the last leads to the Sound Test
    // button.
    const QList<std::pair<QString, QString>> tabOrder = {
        {"Option2", "XP (Windows Media Player)"},  {"Option1", "98/2000 (Windows Media Player)"},
        {"Option19", "95 (Windows Media Player)"}, {"Option20", "Sound Off"},
        {"Option21", "Music Match Juke Box"},      {"Option22", "Location of Music Program"},
    };
    QWidget* expected = nullptr;
    for (const auto& [name, caption] : tabOrder) {
        auto* option = screen.findChild<QRadioButton*>(name);
        QVERIFY2(option, qPrintable(name));
        QCOMPARE(option->text(), caption);
        QCOMPARE(option->parentWidget(), frame);
        QVERIFY(!option->isChecked());  // nothing is selected before the load
        if (expected)
            QCOMPARE(expected->nextInFocusChain(), option);
        expected = option;
    }
    QCOMPARE(expected->nextInFocusChain(), test);
    QCOMPARE(screen.findChild<QRadioButton*>(QStringLiteral("Option20"))->geometry(), twipsRect(240, 360, 2535, 375));

    // The screen carries its own two-item menu: Help asks the host to open frmHelp2 and Exit asks
    // it to close the screen under its object name, hence setObjectName before triggering.
    const QList<QAction*> menu = screen.actions();
    QCOMPARE(menu.size(), 2);
    QCOMPARE(menu[0]->objectName(), QStringLiteral("mnuHelp"));
    QCOMPARE(menu[0]->text(), QStringLiteral("Help"));
    QCOMPARE(menu[1]->objectName(), QStringLiteral("mnuExit"));
    QCOMPARE(menu[1]->text(), QStringLiteral("Exit"));
    screen.setObjectName(QStringLiteral("frmSetUp"));
    menu[0]->trigger();
    menu[1]->trigger();
    QCOMPARE(f.host.opened, QStringList{QStringLiteral("frmHelp2")});
    QCOMPARE(f.host.closed, QStringList{QStringLiteral("frmSetUp")});
}

void TestSetUpScreen::chooseThenYesStores_data()
{
    // One row per option: its code, the location typed if the option asks for one, the PlayerPath
    // the choice sets and the version.dat bytes a Yes writes.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("typed");  // the answer to the location prompt
    QTest::addColumn<QString>("playerPath");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("98/2000") << 1 << QString()
                             << QStringLiteral("c:\\program files\\windows media player\\mplayer2.exe ")
                             << QByteArray("c:\\program files\\windows media player\\mplayer2.exe \r\n 1 \r\n");
    QTest::newRow("XP") << 2 << QString() << kXp << kXpFile;
    QTest::newRow("95") << 19 << QString() << QStringLiteral("c:\\program files\\windows media player\\mplayer.exe ")
                        << QByteArray("c:\\program files\\windows media player\\mplayer.exe \r\n 19 \r\n");
    // Sound Off stores the word "off" as its player path.
    QTest::newRow("Sound Off") << 20 << QString() << QStringLiteral("off") << QByteArray("off\r\n 20 \r\n");
    QTest::newRow("Music Match") << 21 << QString()
                                 << QStringLiteral("C:\\Program Files\\MUSICMATCH\\MUSICMATCH Jukebox\\mmjb.exe ")
                                 << QByteArray(
                                        "C:\\Program Files\\MUSICMATCH\\MUSICMATCH Jukebox\\mmjb.exe \r\n 21 \r\n");
    // Code 22 takes the typed location as the path; with blanks inside but none leading, it is
    // written without quotes.
    QTest::newRow("typed location") << 22 << QStringLiteral("/opt/my player/play")
                                    << QStringLiteral("/opt/my player/play")
                                    << QByteArray("/opt/my player/play\r\n 22 \r\n");
}

void TestSetUpScreen::chooseThenYesStores()
{
    QFETCH(int, code);
    QFETCH(QString, typed);
    QFETCH(QString, playerPath);
    QFETCH(QByteArray, bytes);
    // Code 99 matches no option, so the load checks nothing and the file only changes if the Yes
    // writes it.
    Fixture f(QByteArray("None\r\n 99 \r\n"));
    f.open();
    QVERIFY(f.prompts.shown.isEmpty());

    // Only the location option reads an input, and it reads it during the click, so the answer
    // goes in first.
    if (!typed.isEmpty())
        f.prompts.inputs.enqueue(typed);
    f.option(code)->click();
    QCOMPARE(f.module.sound.PlayerPath, playerPath);
    QCOMPARE(f.module.sound.ChoiceCode, code);
    QCOMPARE(f.settingsBytes(), QByteArray("None\r\n 99 \r\n"));  // a choice alone writes nothing
    if (code == 20)
        QCOMPARE(f.prompts.messages(), QStringList{kSoundOff});

    // Cleared so the kinds checked below are those of the sound test alone, not the Sound Off
    // message of the click.
    f.prompts.shown.clear();
    f.soundTest(Prompts::Answer::Yes);
    // Sound Off starts no player, yet the question is still asked and a Yes still stores the
    // choice.
    if (code == 20) {
        QVERIFY(f.platform.starts.isEmpty());
    } else {
        QCOMPARE(f.platform.starts.size(), 1);
        // The sound played is soundok.wav from the program folder, passed as the last argument to
        // the player.
        QCOMPARE(f.platform.starts[0].arguments.last(), f.dir.path() + QStringLiteral("/soundok.wav"));
    }
    QCOMPARE(f.kinds(), QList<Kind>{Kind::Question});
    QCOMPARE(f.prompts.shown[0].text, kHeard);
    QCOMPARE(f.prompts.shown[0].title, QStringLiteral("Tallybird"));
    // After Yes the file, the saved copies and the checked option all agree with the choice.
    QCOMPARE(f.settingsBytes(), bytes);
    QCOMPARE(f.module.sound.SavedPlayerPath, playerPath);
    QCOMPARE(f.module.sound.SavedChoiceCode, code);
    QCOMPARE(f.shownCode(), code);
}

// The three routes by which an option can become selected: a mouse click, the Space key, and the
// toggle action an accessibility client runs.
enum class Way { Click, SpaceKey, AccessibleToggle };

void TestSetUpScreen::everyWayOfSelectingRunsTheChoice_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("code");
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("playerPath");
    QTest::addColumn<QList<Kind>>("prompts");

    // Each Sound Off row expects exactly one Message, the "The Sound is Off" notice.
    const QList<Kind> soundOff{Kind::Message};
    QTest::newRow("click") << kXpFile << 20 << Way::Click << QString() << QStringLiteral("off") << soundOff;
    QTest::newRow("space key") << kXpFile << 20 << Way::SpaceKey << QString() << QStringLiteral("off") << soundOff;
    // What a screen reader does: the option is toggled, not clicked.
    QTest::newRow("accessibility toggle")
        << kXpFile << 20 << Way::AccessibleToggle << QString() << QStringLiteral("off") << soundOff;
    // A click on a radio button that is already checked leaves its state as it is; this row
    // expects the location prompt anyway, with the new answer taking effect.
    QTest::newRow("click on the option already selected asks the location again")
        << QByteArray("/opt/old\r\n 22 \r\n") << 22 << Way::Click << QStringLiteral("/opt/new")
        << QStringLiteral("/opt/new") << QList<Kind>{Kind::Input};
}

void TestSetUpScreen::everyWayOfSelectingRunsTheChoice()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, code);
    QFETCH(Way, way);
    QFETCH(QString, typed);
    QFETCH(QString, playerPath);
    QFETCH(QList<Kind>, prompts);
    Fixture f(stored);
    f.open();
    // Drops whatever the load showed, such as the location prompt for a stored 22, so kinds covers
    // the selection only.
    f.prompts.shown.clear();
    // Queued after open so the load's own location prompt cannot take it.
    if (!typed.isEmpty())
        f.prompts.inputs.enqueue(typed);

    QRadioButton* option = f.option(code);
    switch (way) {
    case Way::Click:
        option->click();
        break;
    case Way::SpaceKey:
        QTest::keyClick(option, Qt::Key_Space);
        break;
    case Way::AccessibleToggle:
        // doAction with toggleAction is the call a screen reader makes on the option's accessible
        // interface, with no mouse or key event involved.
        QAccessible::queryAccessibleInterface(option)->actionInterface()->doAction(
            QAccessibleActionInterface::toggleAction());
        break;
    }

    QCOMPARE(f.kinds(), prompts);
    QCOMPARE(f.shownCode(), code);
    QCOMPARE(f.module.sound.PlayerPath, playerPath);
    QCOMPARE(f.module.sound.ChoiceCode, code);
    QCOMPARE(f.settingsBytes(), stored);  // a choice alone writes nothing
}

void TestSetUpScreen::loadShowsStoredChoice_data()
{
    // Each row: the file, the path and code it should load into memory, the prompts the load shows
    // and the code of the option shown checked.
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("storedPath");
    QTest::addColumn<int>("storedCode");
    QTest::addColumn<QList<Kind>>("shown");
    QTest::addColumn<int>("shownCode");

    QTest::newRow("22 asks for the location")
        << QByteArray("/opt/my player/play\r\n 22 \r\n") << QStringLiteral("/opt/my player/play") << 22
        << QList<Kind>{Kind::Input} << 22;
    QTest::newRow("20 says the sound is off")
        << QByteArray("off\r\n 20 \r\n") << QStringLiteral("off") << 20 << QList<Kind>{Kind::Message} << 20;
    QTest::newRow("2 selects XP quietly") << kXpFile << kXp << 2 << QList<Kind>{} << 2;
    // Code 7 matches no option, so nothing is checked (shown code 0), yet ChoiceCode keeps 7 and
    // PlayerPath the stored "None".
    QTest::newRow("unknown code selects nothing")
        << QByteArray("None\r\n 7 \r\n") << QStringLiteral("None") << 7 << QList<Kind>{} << 0;
}

void TestSetUpScreen::loadShowsStoredChoice()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, storedPath);
    QFETCH(int, storedCode);
    QFETCH(QList<Kind>, shown);
    QFETCH(int, shownCode);
    Fixture f(settings);
    // Preset to another value so the checks below show the load replaces it with the file's path.
    f.module.sound.PlayerPath = QStringLiteral("from the start-up read");
    // Whatever is answered, the stored path is in effect once the screen has loaded.
    f.prompts.inputs.enqueue(QStringLiteral("/typed/at/load"));
    f.open();

    QCOMPARE(f.kinds(), shown);
    if (storedCode == 22) {
        // The prompt title ends in a blank and the text uses CRLF line ends, three in a row
        // between paragraphs.
        QCOMPARE(f.prompts.shown[0].title, QStringLiteral("Music Player Name and Location "));
        QCOMPARE(f.prompts.shown[0].text,
                 QStringLiteral("Please input the name and location of your music player\r\n\r\n\r\n"
                                "Example:\r\n\r\n\r\n"
                                "C:\\Program Files\\MUSICMATCH\\MUSICMATCH Jukebox\\mmjb.exe \r\n\r\n\r\n"
                                "If you are not sure,Cancel your input"));
    }
    if (storedCode == 20)
        QCOMPARE(f.prompts.shown[0].text, kSoundOff);
    // Load sets both the current and the saved fields from the file, and the file stays byte for
    // byte unchanged, so loading writes nothing.
    QCOMPARE(f.module.sound.PlayerPath, storedPath);
    QCOMPARE(f.module.sound.ChoiceCode, storedCode);
    QCOMPARE(f.module.sound.SavedPlayerPath, storedPath);
    QCOMPARE(f.module.sound.SavedChoiceCode, storedCode);
    QCOMPARE(f.shownCode(), shownCode);
    QCOMPARE(f.settingsBytes(), settings);
}

void TestSetUpScreen::locationAnswers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("playerPath");  // after the answer
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QByteArray>("stored");  // after a Yes to the sound test
    QTest::addColumn<int>("shownAfterYes");

    // An empty answer, as Cancel gives, keeps the XP choice in memory; the location option stays
    // checked until the Yes, after which the stored XP option is shown again.
    QTest::newRow("empty or Cancel changes nothing") << QString() << kXp << QStringList{} << kXpFile << 2;
    // A location in double quotes is refused with a message and the XP path stays; the Yes then
    // stores XP unchanged.
    QTest::newRow("double quote refused")
        << QStringLiteral("\"/opt/my player/play\"") << kXp
        << QStringList{QStringLiteral("The location of the music player cannot hold a double quote (\").\n\n"
                                      "Type the location without quotes; blanks in it need none.")}
        << kXpFile << 2;
    // One message serves all three line-end rows: CRLF at the end, LF inside, and CR alone at the
    // end.
    const QStringList lineEndRefused{
        QStringLiteral("The location of the music player cannot hold a line end.\n\n"
                       "Type the location on one line, without pressing Enter in it or pasting a line break.")};
    QTest::newRow("pasted with a line end refused")
        << QStringLiteral("/usr/bin/paplay\r\n") << kXp << lineEndRefused << kXpFile << 2;
    QTest::newRow("LF inside refused") << QStringLiteral("/usr/bin\n/paplay") << kXp << lineEndRefused << kXpFile << 2;
    QTest::newRow("CR alone refused") << QStringLiteral("/usr/bin/paplay\r") << kXp << lineEndRefused << kXpFile << 2;
    // A leading blank or a comma is kept by writing the path in double quotes, so the re-read at
    // the end of the test gives the path back whole.
    QTest::newRow("leading blank kept by quoting") << QStringLiteral(" /opt/player") << QStringLiteral(" /opt/player")
                                                   << QStringList{} << QByteArray("\" /opt/player\"\r\n 22 \r\n") << 22;
    QTest::newRow("comma kept whole") << QStringLiteral("/opt/a,b/play") << QStringLiteral("/opt/a,b/play")
                                      << QStringList{} << QByteArray("\"/opt/a,b/play\"\r\n 22 \r\n") << 22;
}

void TestSetUpScreen::locationAnswers()
{
    QFETCH(QString, typed);
    QFETCH(QString, playerPath);
    QFETCH(QStringList, messages);
    QFETCH(QByteArray, stored);
    QFETCH(int, shownAfterYes);
    Fixture f(kXpFile);
    f.open();

    f.prompts.inputs.enqueue(typed);
    f.option(22)->click();
    QCOMPARE(f.module.sound.PlayerPath, playerPath);
    // A refused or empty answer leaves the XP path, and with it code 2; an accepted one makes 22
    // the choice.
    QCOMPARE(f.module.sound.ChoiceCode, playerPath == kXp ? 2 : 22);
    // The location option stays checked as clicked even when its answer was refused.
    QCOMPARE(f.shownCode(), 22);
    QCOMPARE(f.prompts.messages(), messages);

    f.soundTest(Prompts::Answer::Yes);
    // Yes stores what is in memory: the XP file again after a refusal, the quoted or plain
    // location otherwise.
    QCOMPARE(f.settingsBytes(), stored);
    QCOMPARE(f.shownCode(), shownAfterYes);

    // The next opening reads the stored location back whole.
    Fixture again(stored);
    // For code 22 this load asks for the location again, and as loadShowsStoredChoice shows, the
    // stored path stays in effect whatever is answered.
    again.open();
    QCOMPARE(again.module.sound.PlayerPath, playerPath);
}

void TestSetUpScreen::noRestoresStoredChoice_data()
{
    // Each row: the start file, the option clicked before the test, the answer, a location to type
    // if the restore asks, then the expected path, code and prompts of the test.
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("clicked");  // 0: no option clicked before the test
    QTest::addColumn<Prompts::Answer>("answer");
    QTest::addColumn<QString>("typedAfterTest");
    QTest::addColumn<QString>("playerPath");
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<Kind>>("shownAfterTest");

    const QList<Kind> questionOnly{Kind::Question};
    // No after choosing XP puts the stored Sound Off back, and with it the Sound Off message after
    // the question.
    QTest::newRow("No after XP, stored Sound Off says so again")
        << QByteArray("off\r\n 20 \r\n") << 2 << Prompts::Answer::No << QString() << QStringLiteral("off") << 20
        << QList<Kind>{Kind::Question, Kind::Message};
    QTest::newRow("Cancel after Sound Off, stored XP")
        << kXpFile << 20 << Prompts::Answer::Cancel << QString() << kXp << 2 << questionOnly;
    // Restoring a stored 22 asks for the location again; the new answer becomes the path in memory
    // while the file keeps the old one.
    QTest::newRow("No after XP, stored location asks again")
        << QByteArray("/opt/old player\r\n 22 \r\n") << 2 << Prompts::Answer::No << QStringLiteral("/opt/new player")
        << QStringLiteral("/opt/new player") << 22 << QList<Kind>{Kind::Question, Kind::Input};
    // Restoring the unknown code 7 brings back path "None" and code 7 with no option checked.
    QTest::newRow("No after XP, unknown stored code selects nothing")
        << QByteArray("None\r\n 7 \r\n") << 2 << Prompts::Answer::No << QString() << QStringLiteral("None") << 7
        << questionOnly;
    // With nothing clicked the test still asks, and No leaves the loaded XP choice.
    QTest::newRow("No without a click") << kXpFile << 0 << Prompts::Answer::No << QString() << kXp << 2 << questionOnly;
}

void TestSetUpScreen::noRestoresStoredChoice()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, clicked);
    QFETCH(Prompts::Answer, answer);
    QFETCH(QString, typedAfterTest);
    QFETCH(QString, playerPath);
    QFETCH(int, code);
    QFETCH(QList<Kind>, shownAfterTest);
    Fixture f(settings);
    f.open();
    if (clicked != 0)
        f.option(clicked)->click();

    f.prompts.shown.clear();
    // Queued after the click so it answers the location prompt the restore raises.
    if (!typedAfterTest.isEmpty())
        f.prompts.inputs.enqueue(typedAfterTest);
    f.soundTest(answer);
    QCOMPARE(f.kinds(), shownAfterTest);
    QCOMPARE(f.module.sound.PlayerPath, playerPath);
    QCOMPARE(f.module.sound.ChoiceCode, code);
    // Code 7 has no option, so zero is the code shown checked for it.
    QCOMPARE(f.shownCode(), code == 7 ? 0 : code);
    // No and Cancel write nothing.
    QCOMPARE(f.settingsBytes(), settings);
}

void TestSetUpScreen::playerFailureToldBeforeQuestion()
{
    Fixture f(kXpFile);
    // The fake platform refuses to start the player, so the failure message comes before the
    // question.
    f.platform.startSucceeds = false;
    f.open();
    f.soundTest(Prompts::Answer::No);
    QCOMPARE(f.kinds(), (QList<Kind>{Kind::Message, Kind::Question}));
    QCOMPARE(f.prompts.shown[0].text, kPlayerFailureMessage);
    // No restores the stored XP, which was also the loaded choice, so the path is unchanged.
    QCOMPARE(f.module.sound.PlayerPath, kXp);
}

void TestSetUpScreen::exitWithoutTestWritesNothingButChoiceTakesEffect()
{
    Fixture f(kXpFile);
    f.open();
    // The typed location holds a blank and what looks like a switch; all of it is taken as one
    // path.
    f.prompts.inputs.enqueue(QStringLiteral("/opt/new player --quiet"));
    f.option(22)->click();
    f.screen->actions().at(1)->trigger();
    QCOMPARE(f.host.closed, QStringList{QStringLiteral("frmSetUp")});
    // Exit closes the screen without writing, while the new location stays in memory for
    // playNumberLabel.
    QCOMPARE(f.settingsBytes(), kXpFile);

    // The label " 7" plays 7.wav from the install folder; its leading blank does not reach the
    // file name.
    playNumberLabel(QStringLiteral(" 7"), f.module.sound, f.module.folders.installFolder, f.platform, f.prompts);
    // No such program exists, so the whole choice is the program, and the sound file one argument after it.
    QCOMPARE(f.platform.starts.size(), 1);
    QCOMPARE(f.platform.starts[0].program, QStringLiteral("/opt/new player --quiet"));
    QCOMPARE(f.platform.starts[0].arguments, QStringList{f.dir.path() + QStringLiteral("/7.wav")});
}

void TestSetUpScreen::badFileAtLoad_data()
{
    // Missing means no file is written; empty means a file of no bytes.
    QTest::addColumn<std::optional<QByteArray>>("settings");
    QTest::addColumn<int>("codeInMemory");  // 0: the set-up screen has not loaded before in this run
    QTest::newRow("missing") << std::optional<QByteArray>() << 0;
    QTest::newRow("empty") << std::optional<QByteArray>(QByteArray()) << 0;
    // A file with one line and no code line; memory holds code 2 here, as after an earlier load.
    QTest::newRow("one line") << std::optional<QByteArray>("/usr/bin/paplay\r\n") << 2;
    QTest::newRow("code not a number") << std::optional<QByteArray>("/usr/bin/paplay\r\n two \r\n") << 0;
}

void TestSetUpScreen::badFileAtLoad()
{
    QFETCH(std::optional<QByteArray>, settings);
    QFETCH(int, codeInMemory);
    Fixture f(settings);
    // Preset memory values, which a bad file must leave as they were.
    f.module.sound.PlayerPath = QStringLiteral("/in/memory");
    f.module.sound.ChoiceCode = codeInMemory;
    f.open();

    // One message naming "version.dat" in double quotes, titled Tallybird.
    QCOMPARE(f.kinds(), QList<Kind>{Kind::Message});
    QVERIFY(f.prompts.shown[0].text.contains(QStringLiteral("\"version.dat\"")));
    QCOMPARE(f.prompts.shown[0].title, QStringLiteral("Tallybird"));
    QCOMPARE(f.module.sound.PlayerPath, QStringLiteral("/in/memory"));
    QCOMPARE(f.module.sound.SavedPlayerPath, QStringLiteral("/in/memory"));
    QCOMPARE(f.module.sound.ChoiceCode, codeInMemory);
    QCOMPARE(f.shownCode(), codeInMemory);
    // The load neither creates a missing file nor rewrites a bad one.
    QCOMPARE(QFileInfo::exists(f.settingsPath()), settings.has_value());
    if (settings)
        QCOMPARE(f.settingsBytes(), *settings);

    // The screen still works: a confirmed choice writes a good file.
    f.option(20)->click();
    f.soundTest(Prompts::Answer::Yes);
    QCOMPARE(f.settingsBytes(), QByteArray("off\r\n 20 \r\n"));
}

void TestSetUpScreen::failedStoreKeepsFileAndChoice()
{
    Fixture f(kXpFile);
    f.open();
    // The file goes first since mkdir cannot make a folder where a file of that name exists.
    QVERIFY(QFile::remove(f.settingsPath()));
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("version.dat")));  // cannot be replaced
    f.option(20)->click();
    f.prompts.shown.clear();
    f.soundTest(Prompts::Answer::Yes);

    // The question, then the failure message, which starts with its fixed wording and names the
    // file.
    QCOMPARE(f.kinds(), (QList<Kind>{Kind::Question, Kind::Message}));
    const QString message = f.prompts.shown[1].text;
    QVERIFY2(message.startsWith(QStringLiteral("The sound settings could not be saved")) &&
                 message.contains(QStringLiteral("\"version.dat\"")),
             qPrintable(message));
    QCOMPARE(f.prompts.shown[1].title, QStringLiteral("Tallybird"));
    QVERIFY(QFileInfo(f.settingsPath()).isDir());
    // The choice stays "off" in memory while the saved copy keeps XP, because the store did not
    // happen.
    QCOMPARE(f.module.sound.PlayerPath, QStringLiteral("off"));
    QCOMPARE(f.module.sound.SavedPlayerPath, kXp);
    QCOMPARE(f.shownCode(), 20);
}

void TestSetUpScreen::mainMenuOpensScreen()
{
    Fixture f(kXpFile);
    MainWindow window;
    // registerScreens ties the screen names to their factories; the SetUp command opens frmSetUp
    // through them.
    registerScreens(window, f.module, f.platform, f.prompts);
    window.show();
    const auto mainAction = [&window](const char* name) {
        return window.findChild<QAction*>(QString::fromLatin1(name));
    };
    mainAction("mnuSetUp")->trigger();
    QWidget* screen = window.findScreen(QStringLiteral("frmSetUp"));
    QVERIFY(screen);
    // Code 2 comes from the XP file, so the load ran as the screen opened.
    QCOMPARE(f.module.sound.ChoiceCode, 2);  // the load ran
    // The screen sits in an MDI sub-window that is maximised, carries the SetUp caption and has no
    // close button.
    auto* frame = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
    QVERIFY(frame->isMaximized());
    QCOMPARE(frame->windowTitle(), QStringLiteral("SetUp"));
    QVERIFY(!(frame->windowFlags() & Qt::WindowCloseButtonHint));
    // While the screen is active the main menu bar shows the screen's own Help and Exit.
    QCOMPARE(window.menuBar()->actions(), screen->actions());

    // A second SetUp command activates the open screen instead of adding a sub-window.
    mainAction("mnuSetUp")->trigger();
    QCOMPARE(window.mdiArea()->subWindowList().size(), 1);

    screen->actions().at(1)->trigger();  // Exit
    // QTRY_VERIFY keeps processing events until the screen is gone or the timeout passes.
    QTRY_VERIFY(!window.findScreen(QStringLiteral("frmSetUp")));
    QCOMPARE(f.settingsBytes(), kXpFile);
}

// The XP choice plays through the desktop player script of the installation, so one
// click on it and a sound test answered Yes bring the sound back.
void TestSetUpScreen::soundOffUndoneByOneClickAndASoundTest()
{
    Fixture f(QByteArray("off\r\n 20 \r\n"));
    f.open();
    // Drops the Sound Off message the load showed.
    f.prompts.shown.clear();

    f.option(2)->click();
    f.soundTest(Prompts::Answer::Yes);
    QCOMPARE(f.kinds(), QList<Kind>{Kind::Question});
    QCOMPARE(f.platform.starts.size(), 1);
    // The XP choice starts the player script of the program folder with soundok.wav as its sole
    // argument.
    QCOMPARE(f.platform.starts[0].program, f.script());
    QCOMPARE(f.platform.starts[0].arguments, QStringList{f.dir.filePath(QStringLiteral("soundok.wav"))});
    QCOMPARE(f.settingsBytes(), kXpFile);
    QCOMPARE(f.shownCode(), 2);
}

// QTEST_MAIN supplies main, which runs each private slot in turn; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestSetUpScreen)
#include "test_setupscreen.moc"
