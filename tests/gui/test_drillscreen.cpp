// The drill screen family: opening, Next Number, range choice, Start Over, the
// shared drill state, keys, menu, Help, Exit and the click targets.
#include "captionbox.h"
#include "drillfixture.h"

#include "app/screencatalog.h"
#include "data/spellednames.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace {
// The eight labels of the score group. The last four, Label13, Label14, Label17 and Label15, hold
// the values that accessibleNames reads as No. Right, No.Wrong, Total and Percent.
const char* const kScoreLabels[] = {"Label10", "Label11", "Label16", "Label12",
                                    "Label13", "Label14", "Label17", "Label15"};

// Returns true only when every one of the eight score labels matches the wanted visibility. A
// half-shown group fails both scoreVisible(s, true) and scoreVisible(s, false), so a check for
// either state also catches a partly shown score.
bool scoreVisible(QWidget* screen, bool visible)
{
    for (const char* name : kScoreLabels) {
        if (control(screen, name)->isVisible() != visible)
            return false;
    }
    return true;
}

// Adds the "screen" column and one row per entry of drillScreenSpecs(), named after the screen. A
// test whose _data slot calls this runs once for each drill screen, and it must not add the column
// again itself.
void addScreenRows()
{
    QTest::addColumn<QString>("screen");
    for (const DrillScreenSpec& spec : drillScreenSpecs())
        QTest::newRow(spec.name) << QString::fromLatin1(spec.name);
}

// The screen's direct parent, cast to the MDI frame. qobject_cast gives nullptr when the parent is
// not a QMdiSubWindow, so callers that dereference the result rely on each screen sitting directly
// inside its sub-window.
QMdiSubWindow* frameOf(QWidget* screen)
{
    return qobject_cast<QMdiSubWindow*>(screen->parentWidget());
}
}  // namespace

// Data-driven Qt Test over the drill screens. Each slot builds its own DrillFixture, so no state
// carries from one test row to the next.
class DrillScreenTest : public QObject {
    Q_OBJECT
private slots:
    // The _data slots that call addScreenRows repeat their test for every drill screen; the others
    // list only the screens or cases they need.
    void opening_data() { addScreenRows(); }
    void opening();
    void clientAreaHoldsEveryControl_data() { addScreenRows(); }
    void clientAreaHoldsEveryControl();
    void inOrderSteps_data() { addScreenRows(); }
    void inOrderSteps();
    void layoutAfterNext_data();
    void layoutAfterNext();
    void rangeChoiceKeepsShownNumber();
    void startOver_data();
    void startOver();
    void openingResetsSharedStateOfOtherScreens();
    void mixedPicksFollowSharedBound();
    void learnNameRebuildsTables();
    void learnNameRebuildFailureOpensWithBuiltinLists();
    void keysOnButtons_data();
    void keysOnButtons();
    void enterInAnswerBoxDoesNothing_data() { addScreenRows(); }
    void enterInAnswerBoxDoesNothing();
    void exitThenReopenGivesFreshScreen_data() { addScreenRows(); }
    void exitThenReopenGivesFreshScreen();
    void helpOpensHelpScreenWhenThereIsOne_data();
    void helpOpensHelpScreenWhenThereIsOne();
    void clickTargets_data();
    void clickTargets();
    void catalogOpensScreensFromMainMenu();
    void keyboardReachesEveryChoice();
    void accessibleNames_data() { addScreenRows(); }
    void accessibleNames();
    void roundIsHeard_data();
    void roundIsHeard();
    void captionRowsAreDrawnAtOneSize_data() { addScreenRows(); }
    void captionRowsAreDrawnAtOneSize();
    void nameKeepsItsSizeWhereNoScoreCanShow_data();
    void nameKeepsItsSizeWhereNoScoreCanShow();
    void longestNamesShowWhole_data();
    void longestNamesShowWhole();
};
// Checks the state of a freshly opened screen: its labels, options, hidden controls, shared drill
// state, focus, frame, menu and buttons.
void DrillScreenTest::opening()
{
    QFETCH(QString, screen);
    DrillFixture f;
    const DrillScreenSpec* spec = findDrillScreenSpec(screen);
    DrillState& drill = f.module.drill;
    // Every field gets a non-default value before opening. Each check below therefore shows that
    // opening reset the field, not that it was never set.
    drill = {55, 50, 5, QStringLiteral("blue.bmp"), 3, 2, 5, 60};

    QWidget* s = f.open(screen);
    QVERIFY(s);
    QCOMPARE(labelText(s, "Label1"), QStringLiteral(" 0"));
    QCOMPARE(labelText(s, "Label2"), QStringLiteral("zero"));
    QVERIFY(control<QRadioButton>(s, "Option1")->isChecked());
    QVERIFY(control<QRadioButton>(s, "Option5")->isChecked());
    QVERIFY(control(s, "cmdCheck")->isHidden());
    QVERIFY(!control(s, "cmdCheck")->isEnabled());
    QVERIFY(control(s, "txtName")->isHidden());
    QVERIFY(control(s, "txtAnswer")->isHidden());
    QVERIFY(scoreVisible(s, false));
    if (spec->hasFeedbackPicture)
        QVERIFY(control(s, "Picture1")->isHidden());
    // Opening leaves the current number at 0, which Label1 shows as " 0". The range bound of 10
    // matches Option1, the first range choice, checked above.
    QCOMPARE(drill.currentNumber, 0);
    QCOMPARE(drill.rangeBound, 10);
    // The colour index goes back to -1. On the counting screen the next Start Over then moves to
    // the first ColorTable entry, index 0.
    QCOMPARE(drill.colorIndex, -1);
    QCOMPARE(drill.numRight + drill.numWrong + drill.numTotal + drill.percentRight, 0);
    // Only a screen with a counting panel replaces the colour file, with red.bmp. The others keep
    // the seeded "blue.bmp", which tells the two cases apart.
    QCOMPARE(drill.colorFile, spec->hasCountingPanel ? QStringLiteral("red.bmp") : QStringLiteral("blue.bmp"));

    // Focus starts on Next Number, so a first Return or space steps the drill at once;
    // keysOnButtons relies on this.
    QCOMPARE(QApplication::focusWidget(), control(s, "cmdNext"));
    QCOMPARE(frameOf(s)->windowTitle(), QLatin1String(spec->caption));
    QVERIFY(!frameOf(s)->isMaximized());
    // The frame offers neither a close button nor a system menu, which leaves the Exit menu entry
    // as the way to close a screen.
    QVERIFY(!(frameOf(s)->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
    QCOMPARE(labelText(s, "Label8"), QLatin1String(spec->title));
    QCOMPARE(s->palette().color(QPalette::Window), QColor::fromRgb(spec->background));

    // The screen's own menu replaces the main menu while it is active.
    QStringList menu;
    // Each menu action is recorded as "objectName=text". One comparison then checks which actions
    // are present, their captions and their order.
    for (QAction* action : f.window.menuBar()->actions())
        menu << action->objectName() + QLatin1Char('=') + action->text();
    QCOMPARE(menu, QStringList({"mnuHelp=Help", "mnuExit=Exit"}));

    // No push button is default or auto-default. Return and Enter then act only on the focused
    // button, as keysOnButtons checks, and never from the answer box, as
    // enterInAnswerBoxDoesNothing checks.
    for (QPushButton* button : s->findChildren<QPushButton*>())
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
}

// The screen must be as large as its design size, or larger when a direct child reaches past it.
// Its frame's contents must match it exactly.
void DrillScreenTest::clientAreaHoldsEveryControl()
{
    QFETCH(QString, screen);
    DrillFixture f;
    const DrillScreenSpec* spec = findDrillScreenSpec(screen);
    QWidget* s = f.open(screen);
    // furthest starts as a null QRect. QRect::united with a null rectangle returns the other one,
    // so the first child seeds the bounding box.
    QRect furthest;
    for (QWidget* child : s->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        furthest = furthest.united(child->geometry());
    const int margin = twips(kClientMarginTwips);
    // QRect::right() is x + width - 1, so the + 1 gives the first pixel past the furthest child. A
    // child at x 100 that is 50 px wide has right() 149, so the width needed is 150 plus the
    // margin.
    QCOMPARE(s->width(), qMax(twips(spec->designWidth), furthest.right() + 1 + margin));
    QCOMPARE(s->height(), qMax(twips(spec->designHeight), furthest.bottom() + 1 + margin));
    // The sub-window's contents rectangle is exactly the screen, with no extra room and nothing
    // cut off.
    QCOMPARE(frameOf(s)->contentsRect().size(), s->size());

    // Spot checks of the layout tables, deviations included.
    QCOMPARE(control(s, "cmdNext")->geometry(),
             spec->hasCountingPanel ? twipsRect(1680, 5880, 1695, 735) : twipsRect(3120, 6600, 1695, 735));
    // Label13, the first score value, sits at the same place on every screen, even on screens
    // where the score never shows.
    QCOMPARE(control(s, "Label13")->geometry(), twipsRect(10440, 1920, 855, 615));
    // The mode choices sit inside Frame2, while the range choices are direct children of the
    // screen.
    QCOMPARE(control(s, "Option5")->parentWidget()->objectName(), QStringLiteral("Frame2"));
    QCOMPARE(control(s, "Option1")->parentWidget(), s);
}

// In order, with the default range 0 - 10, twelve steps from 0 run 1 to 10, wrap to 0, then reach
// 1. Every number is shown with a leading space.
void DrillScreenTest::inOrderSteps()
{
    QFETCH(QString, screen);
    DrillFixture f;
    QWidget* s = f.open(screen);
    QStringList shown;
    for (int i = 0; i < 12; ++i) {
        advance(s);
        shown << labelText(s, "Label1");
    }
    // Joined with commas, the leading space of each label gives ", " between the entries.
    QCOMPARE(shown.join(QLatin1Char(',')), QStringLiteral(" 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1"));
    QCOMPARE(labelText(s, "Label2"), QStringLiteral("one"));

    // On screens that keep Next Number disabled until an answer is checked, Check Answer is
    // pressed first, so every screen reaches Start Over with its round closed.
    if (!control(s, "cmdNext")->isEnabled())
        click(s, "cmdCheck");
    // Start Over empties both labels. Because it also sets the current number to -1 (see
    // startOver), the next Next Number shows " 0" again.
    click(s, "cmdStartOver");
    QCOMPARE(labelText(s, "Label1"), QString());
    QCOMPARE(labelText(s, "Label2"), QString());
    click(s, "cmdNext");
    QCOMPARE(labelText(s, "Label1"), QStringLiteral(" 0"));
    QCOMPARE(labelText(s, "Label2"), QStringLiteral("zero"));
}

// Each row lists, after a Next Number, which parts show and where the focus lands. For example,
// frmLearnNumber hides the number being asked, shows its name, keeps Next Number disabled until
// the answer is checked, and puts the focus in txtName.
void DrillScreenTest::layoutAfterNext_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("number");
    QTest::addColumn<bool>("name");
    QTest::addColumn<bool>("answerBox");
    QTest::addColumn<bool>("score");
    QTest::addColumn<bool>("nextEnabled");
    QTest::addColumn<QString>("focus");
    QTest::newRow("frmLearn") << "frmLearn" << true << true << false << false << true << "cmdNext";
    QTest::newRow("frmLearnName") << "frmLearnName" << true << false << true << false << true << "txtName";
    QTest::newRow("frmLearnNumber") << "frmLearnNumber" << false << true << true << false << false << "txtName";
    QTest::newRow("frmTestName") << "frmTestName" << true << false << true << true << false << "txtName";
    QTest::newRow("frmTestNumber") << "frmTestNumber" << false << true << true << true << false << "txtName";
}

// Leaves feedback and a typed answer from the previous round, then asks again. It checks that the
// next Next Number clears all of that and sets the layout the row expects.
void DrillScreenTest::layoutAfterNext()
{
    QFETCH(QString, screen);
    QFETCH(bool, number);
    QFETCH(bool, name);
    QFETCH(bool, answerBox);
    QFETCH(bool, score);
    QFETCH(bool, nextEnabled);
    QFETCH(QString, focus);
    DrillFixture f;
    QWidget* s = f.open(screen);
    // Leave feedback and a typed answer behind, then ask again.
    askNumber(f, s, 20);
    // Only screens with an answer box get a typed answer and a check, which leaves feedback and
    // the score in view before the next step.
    if (answerBox) {
        QTest::keyClicks(control(s, "txtName"), QStringLiteral("typed"));
        click(s, "cmdCheck");
    }
    click(s, "cmdNext");

    // askNumber reaches 20, and one more Next Number in order gives 21, shown as " 21" with the
    // name "twenty-one".
    QCOMPARE(labelText(s, "Label1"), QStringLiteral(" 21"));
    QCOMPARE(labelText(s, "Label2"), QStringLiteral("twenty-one"));
    QCOMPARE(control(s, "Label1")->isVisible(), number);
    QCOMPARE(control(s, "Label2")->isVisible(), name);
    QCOMPARE(control(s, "txtName")->isVisible(), answerBox);
    // The answer box comes back empty even though "typed" was entered in the last round.
    QCOMPARE(control<QLineEdit>(s, "txtName")->text(), QString());
    QVERIFY(control(s, "txtAnswer")->isHidden());
    QCOMPARE(control(s, "cmdCheck")->isVisible(), answerBox);
    QCOMPARE(control(s, "cmdCheck")->isEnabled(), answerBox);
    QCOMPARE(control(s, "cmdNext")->isEnabled(), nextEnabled);
    QVERIFY(scoreVisible(s, score));
    // Label9, the feedback line, is hidden again by the new question.
    QVERIFY(control(s, "Label9")->isHidden());
    // Picture1 exists only on some screens. findChild returns nullptr elsewhere, which skips the
    // check.
    if (QWidget* picture = s->findChild<QWidget*>(QStringLiteral("Picture1")))
        QVERIFY(picture->isHidden());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

// Two steps from 0 show 2, and "two" is answered right, so Label13 holds " 1". Choosing 0 - 50
// then changes the shared bound to 50 but keeps the shown number, the score and the current number
// as they were.
void DrillScreenTest::rangeChoiceKeepsShownNumber()
{
    DrillFixture f;
    QWidget* s = f.open(QStringLiteral("frmTestName"));
    advance(s);
    advance(s);
    QTest::keyClicks(control(s, "txtName"), QStringLiteral("two"));
    click(s, "cmdCheck");
    click(s, "Option3");
    QCOMPARE(f.module.drill.rangeBound, 50);
    QCOMPARE(labelText(s, "Label1"), QStringLiteral(" 2"));
    QCOMPARE(labelText(s, "Label13"), QStringLiteral(" 1"));
    QCOMPARE(f.module.drill.currentNumber, 2);

    // The wider range applies from the next Next Number on: 11 follows 10.
    f.module.drill.currentNumber = 10;
    // With the current number forced to 10, the next step shows 11. Under the old bound of 10 it
    // would have wrapped to 0, as inOrderSteps shows.
    click(s, "cmdNext");
    QCOMPARE(labelText(s, "Label1"), QStringLiteral(" 11"));
}

void DrillScreenTest::startOver_data()
{
    addScreenRows();
}

// Checks what Start Over clears and what it keeps, on every screen, after one round in the 0 - 50
// range.
void DrillScreenTest::startOver()
{
    QFETCH(QString, screen);
    DrillFixture f;
    const DrillScreenSpec* spec = findDrillScreenSpec(screen);
    // A blue picture file, so that after a wrong answer the feedback picture can be recognised by
    // its colour once Start Over has run.
    DrillFixture::writePicture(f.module.folders.installFolder, QStringLiteral("bsmile.bmp"), Qt::blue);
    QWidget* s = f.open(screen);
    // A non-default range is chosen first, so the test can tell whether Start Over resets it.
    click(s, "Option3");
    click(s, "cmdNext");
    // Whether the screen asks for an answer at all is read from the visibility of Check Answer.
    const bool answers = control(s, "cmdCheck")->isVisible();
    if (answers) {
        QTest::keyClicks(control(s, "txtName"), QStringLiteral("wrong"));
        click(s, "cmdCheck");
    }
    // A copy of the drill state before Start Over, used to prove that the total and percent
    // survive it.
    const DrillState before = f.module.drill;
    const bool scoreShown = control(s, "Label10")->isVisible();

    click(s, "cmdStartOver");
    const DrillState& drill = f.module.drill;
    // The current number becomes -1, so the next Next Number in order shows 0.
    QCOMPARE(drill.currentNumber, -1);
    QCOMPARE(drill.numRight, 0);
    QCOMPARE(drill.numWrong, 0);
    // Right and wrong are cleared, but Total and Percent keep their last values in the shared
    // state even though their labels are emptied below.
    QCOMPARE(drill.numTotal, before.numTotal);
    QCOMPARE(drill.percentRight, before.percentRight);
    // The spec says per screen whether Start Over sets the range back to 0 - 10 or keeps the
    // chosen 0 - 50.
    const bool resetsRange = spec->resetsRangeOnStartOver;
    QCOMPARE(control<QRadioButton>(s, "Option1")->isChecked(), resetsRange);
    QCOMPARE(control<QRadioButton>(s, "Option3")->isChecked(), !resetsRange);
    QCOMPARE(drill.rangeBound, resetsRange ? 10 : 50);

    for (const char* label : {"Label1", "Label2", "Label13", "Label14", "Label15", "Label17", "Label9"})
        QVERIFY2(labelText(s, label).isEmpty(), label);
    QVERIFY(control(s, "cmdNext")->isEnabled());
    QVERIFY(!control(s, "cmdCheck")->isEnabled());
    // Check Answer and the answer box keep their visibility, but Check Answer stays disabled until
    // the next question.
    QCOMPARE(control(s, "cmdCheck")->isVisible(), answers);
    QCOMPARE(control(s, "txtName")->isVisible(), answers);
    QCOMPARE(control<QLineEdit>(s, "txtName")->text(), QString());
    QVERIFY(control(s, "txtAnswer")->isHidden());
    QCOMPARE(control<QLineEdit>(s, "txtAnswer")->text(), QString());
    // The score group keeps whatever visibility it had before Start Over; only its value labels
    // are emptied.
    QVERIFY(scoreVisible(s, scoreShown));
    if (spec->hasFeedbackPicture) {
        // The last feedback picture stays in view until the next Next Number.
        QVERIFY(control(s, "Picture1")->isVisible());
        // The blue picture written above is the one still shown.
        QCOMPARE(DrillFixture::pictureColour(control<QLabel>(s, "Picture1")), QColor(Qt::blue));
        click(s, "cmdNext");
        QVERIFY(control(s, "Picture1")->isHidden());
    }
}

// The drill state is one object in the module, shared by all screens. Opening frmTestName resets
// the bound to 10 and the current number to 0, while frmLearnName's own radio still shows 0 - 50.
void DrillScreenTest::openingResetsSharedStateOfOtherScreens()
{
    DrillFixture f;
    QWidget* learnName = f.open(QStringLiteral("frmLearnName"));
    click(learnName, "Option3");
    QCOMPARE(f.module.drill.rangeBound, 50);

    f.open(QStringLiteral("frmTestName"));
    QCOMPARE(f.module.drill.rangeBound, 10);
    QCOMPARE(f.module.drill.currentNumber, 0);
    QVERIFY(control<QRadioButton>(learnName, "Option3")->isChecked());

    // In order, frmLearnName still follows its own "0 - 50 ".
    f.window.openOrActivate(QStringLiteral("frmLearnName"));
    QStringList tail;
    // Stepping in order resumes from the shared 0 that frmTestName's opening set, yet it follows
    // the screen's own 0 - 50 choice. Click i shows i up to 50, then 0 and 1, so clicks 49 to 52
    // give " 49, 50, 0, 1".
    for (int i = 1; i <= 52; ++i) {
        click(learnName, "cmdNext");
        // Only the last four labels are kept, the ones around the wrap.
        if (i >= 49)
            tail << labelText(learnName, "Label1");
    }
    QCOMPARE(tail.join(QLatin1Char(',')), QStringLiteral(" 49, 50, 0, 1"));
}

// Mixed picks, unlike the in-order steps above, follow the shared bound of 10 that frmTestName's
// opening set, even though frmLearnName still shows 0 - 50.
void DrillScreenTest::mixedPicksFollowSharedBound()
{
    DrillFixture f;
    QWidget* learnName = f.open(QStringLiteral("frmLearnName"));
    click(learnName, "Option3");
    f.open(QStringLiteral("frmTestName"));
    f.window.openOrActivate(QStringLiteral("frmLearnName"));
    click(learnName, "Option6");
    // highest starts at 0 and lowest at 100, so the first pick replaces both.
    int highest = 0;
    int lowest = 100;
    for (int i = 0; i < 200; ++i) {
        click(learnName, "cmdNext");
        const int n = labelText(learnName, "Label1").toInt();
        highest = qMax(highest, n);
        lowest = qMin(lowest, n);
    }
    // Over 200 picks the lowest seen is 1 and the highest 10. A mixed pick is never 0 and never
    // above the shared bound.
    QCOMPARE(lowest, 1);
    QCOMPARE(highest, 10);
}

// Opening frmLearnName rebuilds the name and colour tables and rewrites the edited Numbers.dat,
// all without any message.
void DrillScreenTest::learnNameRebuildsTables()
{
    DrillFixture f;
    QFile edited(f.module.folders.dataFolder.filePath(QStringLiteral("Numbers.dat")));
    QVERIFY(edited.open(QIODevice::WriteOnly));
    edited.write("nought\r\n");
    edited.close();
    // Both in-memory tables get wrong values at index 0, so the checks below can see them
    // replaced.
    f.module.names[0] = QStringLiteral("nought");
    f.module.colors[0] = QStringLiteral("zero");

    QWidget* s = f.open(QStringLiteral("frmLearnName"));
    QCOMPARE(f.prompts.shown.size(), 0);
    QCOMPARE(labelText(s, "Label2"), QStringLiteral("zero"));
    // The rebuild fills the colour table too: entry 0 becomes black.bmp.
    QCOMPARE(f.module.colors[0], QStringLiteral("black.bmp"));
    // Only Numbers.dat remains in the data folder, so the rebuild leaves no other file behind.
    QCOMPARE(f.module.folders.dataFolder.entryList(QDir::Files), QStringList{QStringLiteral("Numbers.dat")});
    QFile rewritten(edited.fileName());
    QVERIFY(rewritten.open(QIODevice::ReadOnly));
    // The file is rewritten with one name per line, each ended by "\r\n", starting from zero.
    QVERIFY(rewritten.readAll().startsWith("zero\r\none\r\ntwo\r\n"));

    // Every opening rebuilds again, also after an Exit.
    f.module.names[0] = QStringLiteral("nought");
    // Closing with Exit and opening again must rebuild once more, so names[0] is spoiled again
    // first.
    f.window.closeScreen(QStringLiteral("frmLearnName"));
    // QTRY_VERIFY keeps processing events while it waits, so a close that completes later in the
    // event loop still passes.
    QTRY_VERIFY(!f.window.findScreen(QStringLiteral("frmLearnName")));
    f.open(QStringLiteral("frmLearnName"));
    // The reopened screen rebuilt the table: the spoiled name is back to "zero".
    QCOMPARE(f.module.names[0], QStringLiteral("zero"));
}

void DrillScreenTest::learnNameRebuildFailureOpensWithBuiltinLists()
{
    DrillFixture f;
    // A folder where the name file should be cannot be replaced by a file, even by root.
    QVERIFY(f.module.folders.dataFolder.mkdir(QStringLiteral("numbers.dat")));
    // Index 7 of both tables gets a wrong value. After the failed rebuild the screen must hold the
    // built-in "seven" and "red.bmp" instead.
    f.module.names[7] = QStringLiteral("SEVEN");
    f.module.colors[7] = QStringLiteral("seven");

    QWidget* s = f.open(QStringLiteral("frmLearnName"));
    QVERIFY(s);
    // Exactly one message is shown. It names the blocked file in quotes and carries the program's
    // title.
    QCOMPARE(f.prompts.messages().size(), 1);
    QVERIFY(f.prompts.messages().first().contains(QStringLiteral("\"numbers.dat\"")));
    QCOMPARE(f.prompts.shown.first().title, QStringLiteral("Tallybird"));
    QCOMPARE(f.module.names[7], QStringLiteral("seven"));
    QCOMPARE(f.module.colors[7], QStringLiteral("red.bmp"));
    // Despite the failure the screen opens normally and steps in order with the built-in names.
    QCOMPARE(labelText(s, "Label1"), QStringLiteral(" 0"));
    advance(s);
    QCOMPARE(labelText(s, "Label2"), QStringLiteral("one"));
}

// Three rows per screen: Return, keypad Enter and space on the focused button.
void DrillScreenTest::keysOnButtons_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("key");
    for (const DrillScreenSpec& spec : drillScreenSpecs()) {
        QTest::addRow("%s Return", spec.name) << QString::fromLatin1(spec.name) << int(Qt::Key_Return);
        QTest::addRow("%s Enter", spec.name) << QString::fromLatin1(spec.name) << int(Qt::Key_Enter);
        QTest::addRow("%s space", spec.name) << QString::fromLatin1(spec.name) << int(Qt::Key_Space);
    }
}

// A button pressed by Return, Enter or space acts like a click, both for Next Number and, where
// answers are asked, for Check Answer.
void DrillScreenTest::keysOnButtons()
{
    QFETCH(QString, screen);
    QFETCH(int, key);
    DrillFixture f;
    QWidget* s = f.open(screen);
    QWidget* next = control(s, "cmdNext");
    QCOMPARE(QApplication::focusWidget(), next);
    // Qt::Key_Enter is the keypad key, so it is sent with KeypadModifier, as a real keyboard sends
    // it.
    QTest::keyClick(next, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(labelText(s, "Label1"), QStringLiteral(" 1"));

    QWidget* check = control(s, "cmdCheck");
    // frmLearn asks no answer, so the keyboard round ends after the first step.
    if (!check->isVisible())
        return;
    // A whole round by keyboard: type, Tab to Check Answer, the key, then the key again on Next Number.
    QTest::keyClicks(QApplication::focusWidget(), screen.contains(QLatin1String("Name")) ? "one" : "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab moves from the answer box straight to Check Answer.
    QCOMPARE(QApplication::focusWidget(), check);
    QTest::keyClick(check, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(labelText(s, "Label9"), QStringLiteral("Very Good, Correct Answer"));
    // After a checked answer the focus goes back to Next Number, so the same key continues the
    // drill.
    QCOMPARE(QApplication::focusWidget(), next);
    QTest::keyClick(next, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(labelText(s, "Label1"), QStringLiteral(" 2"));
}

// Return and keypad Enter pressed inside the answer box neither check the answer nor step the
// drill. The score stays at zero and the focus stays in the box.
void DrillScreenTest::enterInAnswerBoxDoesNothing()
{
    QFETCH(QString, screen);
    DrillFixture f;
    QWidget* s = f.open(screen);
    click(s, "cmdNext");
    auto* typed = control<QLineEdit>(s, "txtName");
    // The only screen without an answer box after Next Number must be frmLearn; any other screen
    // reaching here fails.
    if (!typed->isVisible()) {
        QCOMPARE(screen, QStringLiteral("frmLearn"));
        return;
    }
    const bool nextEnabled = control(s, "cmdNext")->isEnabled();
    QTest::keyClicks(typed, QStringLiteral("one"));
    QTest::keyClick(typed, Qt::Key_Return);
    QTest::keyClick(typed, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(labelText(s, "Label1"), QStringLiteral(" 1"));
    QCOMPARE(labelText(s, "Label9"), QString());
    QVERIFY(control(s, "txtAnswer")->isHidden());
    QVERIFY(control(s, "cmdCheck")->isEnabled());
    QCOMPARE(control(s, "cmdNext")->isEnabled(), nextEnabled);
    QCOMPARE(f.module.drill.numRight + f.module.drill.numWrong, 0);
    QCOMPARE(QApplication::focusWidget(), typed);
}

// Exit closes and destroys the screen, and a reopened screen starts from its defaults.
void DrillScreenTest::exitThenReopenGivesFreshScreen()
{
    QFETCH(QString, screen);
    DrillFixture f;
    // QPointer becomes null once the widget is deleted, which QTRY_VERIFY waits for below.
    QPointer<QWidget> s = f.open(screen);
    // Non-default range and mode, plus two steps, so the reopened screen can show a reset.
    click(s, "Option4");
    click(s, "Option6");
    advance(s);
    advance(s);
    const DrillState before = f.module.drill;

    QAction* exit = s->findChild<QAction*>(QStringLiteral("mnuExit"));
    QVERIFY(exit);
    exit->trigger();
    QTRY_VERIFY(s.isNull());
    QVERIFY(!f.window.findScreen(screen));
    // Exit leaves the shared drill state as it was; only opening a screen resets it.
    QCOMPARE(f.module.drill.currentNumber, before.currentNumber);
    QCOMPARE(f.module.drill.rangeBound, before.rangeBound);
    // With the screen gone, the menu bar shows the main window's own actions again.
    QCOMPARE(f.window.menuBar()->actions().size(), f.window.mainActions().size());

    // The new screen starts at 0 - 10, in the first mode, with " 0" shown and no score.
    QWidget* again = f.open(screen);
    QVERIFY(control<QRadioButton>(again, "Option1")->isChecked());
    QVERIFY(control<QRadioButton>(again, "Option5")->isChecked());
    QCOMPARE(labelText(again, "Label1"), QStringLiteral(" 0"));
    QCOMPARE(f.module.drill.currentNumber, 0);
    QCOMPARE(f.module.drill.numRight + f.module.drill.numWrong, 0);
}

// The help screen that each drill screen's Help entry asks for.
void DrillScreenTest::helpOpensHelpScreenWhenThereIsOne_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("help");
    QTest::newRow("frmLearn") << "frmLearn"
                              << "frmHelp2";
    QTest::newRow("frmLearnName") << "frmLearnName"
                                  << "frmHelp3";
    QTest::newRow("frmLearnNumber") << "frmLearnNumber"
                                    << "frmHelp4";
    QTest::newRow("frmTestName") << "frmTestName"
                                 << "frmHelp5";
    QTest::newRow("frmTestNumber") << "frmTestNumber"
                                   << "frmHelp6";
}

// Help opens the registered help screen and leaves the drill screen and its shown number
// untouched.
void DrillScreenTest::helpOpensHelpScreenWhenThereIsOne()
{
    QFETCH(QString, screen);
    QFETCH(QString, help);
    DrillFixture f;
    QWidget* s = f.open(screen);
    click(s, "cmdNext");
    auto* mnuHelp = s->findChild<QAction*>(QStringLiteral("mnuHelp"));

    // No help screen registered yet: nothing opens, the program warns, and the screen stays as it was.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QLatin1Char('"') + help + QLatin1Char('"')));
    // The help screen is not registered yet, so this trigger only logs the warning expected above.
    mnuHelp->trigger();
    // Still a single sub-window: nothing opened.
    QCOMPARE(f.window.mdiArea()->subWindowList().size(), 1);
    QCOMPARE(labelText(s, "Label1"), QStringLiteral(" 1"));

    // A minimal help screen, a plain label, registered under the expected name.
    f.window.registerScreen(help, [] { return ChildScreen{new QLabel(QStringLiteral("help")), {}, false, {}}; });
    mnuHelp->trigger();
    QVERIFY(f.window.findScreen(help));
    // The drill screen is the same instance afterwards, not a new one.
    QCOMPARE(f.window.findScreen(screen), s);
    QCOMPARE(labelText(s, "Label1"), QStringLiteral(" 1"));
}

// The controls on each screen whose click reports the number shown. The others in the candidate
// list must stay silent.
void DrillScreenTest::clickTargets_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("hearing");
    const QStringList all = {"Label1", "Label2", "Frame4", "Image1"};
    QTest::newRow("frmLearn") << "frmLearn" << all;
    QTest::newRow("frmLearnName") << "frmLearnName" << QStringList{"Label1"};
    QTest::newRow("frmLearnNumber") << "frmLearnNumber" << QStringList{"Label1", "Label2"};
    QTest::newRow("frmTestName") << "frmTestName" << QStringList{"Label1"};
    QTest::newRow("frmTestNumber") << "frmTestNumber" << QStringList{"Label2"};
}

// Clicks every candidate control that exists. Only the listed ones may report, and they report the
// text of the number label.
void DrillScreenTest::clickTargets()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, hearing);
    DrillFixture f;
    QWidget* s = f.open(screen);

    // The candidates include captions, the feedback line and the option frames, which must never
    // report.
    const QStringList candidates = {"Label1", "Label2", "Frame4", "Image1", "Label5",
                                    "Label6", "Label8", "Label9", "Frame1", "Frame2"};
    for (const QString& name : candidates) {
        // A screen without a candidate, such as one without Frame4, skips it.
        QWidget* target = s->findChild<QWidget*>(name);
        if (!target)
            continue;
        QVERIFY2(target->isVisible(), qPrintable(name));
        // A free spot of the panel, off every picture; elsewhere the middle.
        const QPoint spot = name == QLatin1String("Frame4") ? QPoint(5, target->height() - 5) : target->rect().center();
        QTest::mouseClick(target, Qt::LeftButton, {}, spot);
        QTest::mouseClick(target, Qt::RightButton, {}, spot);
        // A left and a right click together must give exactly one report of " 0", so only one of
        // the two buttons reports.
        const QStringList expected = hearing.contains(name) ? QStringList{QStringLiteral(" 0")} : QStringList{};
        QVERIFY2(f.heard == expected, qPrintable(name + QLatin1String(": ") + f.heard.join(QLatin1Char('|'))));
        f.heard.clear();
    }
    // Each of the 100 counting cells reports when clicked, one report per cell.
    if (hearing.contains(QLatin1String("Image1"))) {
        for (QLabel* cell : s->findChildren<QLabel*>(QStringLiteral("Image1")))
            QTest::mouseClick(cell, Qt::LeftButton);
        QCOMPARE(f.heard.size(), 100);
        f.heard.clear();
    }

    // The handler reads the number label, also while that label is hidden.
    askNumber(f, s, 7);
    // Only visible targets are clicked, since a hidden widget gets no mouse click. The hidden
    // number label is still what each handler reads, so every report is " 7".
    for (const QString& name : hearing) {
        QWidget* target = s->findChild<QWidget*>(name);
        if (target->isVisible())
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
    }
    QVERIFY(!f.heard.isEmpty());
    QCOMPARE(f.heard, QStringList(f.heard.size(), QStringLiteral(" 7")));

    // After Start Over the number label is empty, and that is what the handler gets.
    click(s, "cmdStartOver");
    f.heard.clear();
    // The first listed target now reports the empty text of the cleared number label.
    QTest::mouseClick(s->findChild<QWidget*>(hearing.first()), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(f.heard, QStringList{QString()});
}

// Builds the whole program by hand, without the fixture, to check that registerScreens wires the
// main menu to the five drill screens and their click targets to the sound player.
void DrillScreenTest::catalogOpensScreensFromMainMenu()
{
    QTemporaryDir folder;
    Module1 module{QDir(folder.path())};
    module.names[0] = QStringLiteral("zero");
    FakePlatform platform;
    FakePrompts prompts;
    MainWindow window;
    registerScreens(window, module, platform, prompts);
    window.resize(1200, 900);
    window.show();

    const QStringList commands = {"mnuLearn", "mnuLearnName", "mnuLearnNumber", "mnuTestName", "mnuTestNumber"};
    for (const QString& command : commands) {
        QAction* action = nullptr;
        // Finds the main action whose objectName matches; the last match wins, and nullptr is left
        // when there is none.
        for (QAction* candidate : window.mainActions())
            action = candidate->objectName() == command ? candidate : action;
        QVERIFY(action);
        action->trigger();
    }
    // Triggering the five commands opens five sub-windows, each a DrillScreen with its spec's
    // caption.
    QCOMPARE(window.mdiArea()->subWindowList().size(), 5);
    for (const DrillScreenSpec& spec : drillScreenSpecs()) {
        QWidget* s = window.findScreen(QLatin1String(spec.name));
        QVERIFY2(qobject_cast<DrillScreen*>(s), spec.name);
        QCOMPARE(frameOf(s)->windowTitle(), QLatin1String(spec.caption));
    }

    // The catalog connects the click targets to the player: which label plays, and which file.
    module.sound.PlayerPath = QStringLiteral("/bin/sh ");
    // Per screen, whether a click on the number label and on the name label starts the player.
    struct Row {
        const char* screen;
        bool numberPlays;
        bool namePlays;
    };
    const Row rows[] = {{"frmLearn", true, true},
                        {"frmLearnName", true, false},
                        {"frmLearnNumber", true, true},
                        {"frmTestName", true, false},
                        {"frmTestNumber", false, true}};
    // Every freshly opened screen shows 0, so each click that plays passes the absolute path of
    // 0.wav in the program folder as its last argument.
    const QString zero = QDir(folder.path()).absolutePath() + QStringLiteral("/0.wav");
    for (const Row& row : rows) {
        QWidget* s = window.findScreen(QLatin1String(row.screen));
        for (const auto& [label, plays] : {std::pair{"Label1", row.numberPlays}, std::pair{"Label2", row.namePlays}}) {
            platform.starts.clear();
            QTest::mouseClick(control(s, label), Qt::LeftButton);
            // Either exactly one start or none, by the row's flag.
            QVERIFY2(platform.starts.size() == (plays ? 1 : 0), qPrintable(QString::fromLatin1(row.screen) + label));
            if (plays)
                QCOMPARE(platform.starts.first().arguments.last(), zero);
        }
    }
    // The name label of the number test plays the number held in its hidden number label.
    QWidget* testNumber = window.findScreen(QStringLiteral("frmTestNumber"));
    // One step shows 1 in the hidden number label. The name label's click then plays 1.wav.
    click(testNumber, "cmdNext");
    QVERIFY(!control(testNumber, "Label1")->isVisible());
    platform.starts.clear();
    QTest::mouseClick(control(testNumber, "Label2"), Qt::LeftButton);
    QCOMPARE(platform.starts.size(), 1);
    // The player path was set with a trailing space, but the program started is "/bin/sh" with the
    // wave file as its only argument.
    QCOMPARE(platform.starts.first().program, QStringLiteral("/bin/sh"));
    QCOMPARE(platform.starts.first().arguments,
             QStringList{QDir(folder.path()).absolutePath() + QStringLiteral("/1.wav")});
    // No message appeared during any of this.
    QCOMPARE(prompts.shown.size(), 0);
}

// The keyboard alone reaches every control a choice needs, and arrow keys change the range and
// mode.
void DrillScreenTest::keyboardReachesEveryChoice()
{
    DrillFixture f;
    QWidget* s = f.open(QStringLiteral("frmTestName"));
    // Return on the focused Next Number asks the first question, which moves the focus into the
    // answer box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QStringList order;
    // Six Tab presses record the focus order, which comes back to txtName after one full circle.
    for (int i = 0; i < 6; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Disabled Next Number and the hidden correct-answer box are passed over; a group is entered at its choice.
    QCOMPARE(order, QStringList({"txtName", "cmdCheck", "cmdStartOver", "Option5", "Option1", "txtName"}));

    // An arrow key moves the choice within its group and applies the range at once: 0 - 20 gives a
    // bound of 20.
    QWidget* range = control(s, "Option1");
    range->setFocus();
    QTest::keyClick(range, Qt::Key_Right);
    QVERIFY(control<QRadioButton>(s, "Option2")->isChecked());
    QCOMPARE(f.module.drill.rangeBound, 20);
    QWidget* mode = control(s, "Option5");
    mode->setFocus();
    QTest::keyClick(mode, Qt::Key_Right);
    QVERIFY(control<QRadioButton>(s, "Option6")->isChecked());
}

// Every visible control a person uses or looks at has a spoken name, before and after a round and
// after Start Over.
void DrillScreenTest::accessibleNames()
{
    QFETCH(QString, screen);
    DrillFixture f;
    // A green picture file for the feedback picture shown after the wrong answer below.
    DrillFixture::writePicture(f.module.folders.installFolder, QStringLiteral("gsmile.bmp"), Qt::green);
    QWidget* s = f.open(screen);
    // Empty when Qt provides no accessible interface for the widget.
    auto nameOf = [](QWidget* w) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        return face ? face->text(QAccessible::Name) : QString();
    };
    // The controls a person uses or looks at that a screen reader could not name.
    auto unnamed = [&] {
        QStringList names;
        for (QWidget* w : s->findChildren<QWidget*>()) {
            // Buttons, line edits, the feedback picture, the counting cells and any widget with a
            // description count as controls a person uses.
            const bool interactive = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                                     w->objectName() == QLatin1String("Picture1") ||
                                     w->objectName() == QLatin1String("Image1") ||
                                     !w->accessibleDescription().isEmpty();
            if (interactive && w->isVisible() && nameOf(w).trimmed().isEmpty())
                names << w->objectName();
        }
        return names;
    };
    QCOMPARE(unnamed(), QStringList());
    // Where the number label shows, its name carries the number, "Number 3"; where it is hidden,
    // it has its caption alone, "Number".
    askNumber(f, s, 3);
    // A hidden number label is the answer asked for: it is heard by its caption alone.
    QCOMPARE(nameOf(control(s, "Label1")),
             control(s, "Label1")->isVisible() ? QStringLiteral("Number 3") : QStringLiteral("Number"));
    // Check Answer with an empty box counts as a wrong answer, so the feedback picture is named as
    // a sad face.
    if (control(s, "cmdCheck")->isVisible()) {
        click(s, "cmdCheck");
        QCOMPARE(nameOf(control(s, "Picture1")), QStringLiteral("Sad face: wrong answer"));
    }
    // A score value is heard with its caption, not as a bare number.
    auto scoreNames = [&] {
        QStringList names;
        for (const char* value : {"Label13", "Label14", "Label17", "Label15"})
            names << nameOf(control(s, value));
        return names;
    };
    // After one wrong answer the score reads 0 right, 1 wrong, 1 in total and 0 percent.
    const bool scored = scoreVisible(s, true);
    if (scored)
        QCOMPARE(scoreNames(), (QStringList{"No. Right 0", "No.Wrong 1", "Total 1", "Percent 0"}));
    QCOMPARE(unnamed(), QStringList());
    click(s, "cmdStartOver");
    QCOMPARE(unnamed(), QStringList());
    // QStringList(4) is four empty names, one per cleared value label.
    if (scored)
        QCOMPARE(scoreNames(), QStringList(4));  // empty values: nothing to hear, as nothing shows
}

// One row per screen: the text spoken on asking 21, the right answer, and the texts for a right
// and then a wrong answer. frmLearn asks nothing, so its answer and verdicts are empty.
void DrillScreenTest::roundIsHeard_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("question");  // said with the focus after Next Number to 21
    QTest::addColumn<QString>("answer");    // the right answer; empty where nothing is asked
    QTest::addColumn<QString>("right");     // said with Next Number after a right answer
    QTest::addColumn<QString>("wrong");     // and after a wrong one, the next time
    const QString correct = QStringLiteral("Very Good, Correct Answer");
    const QString sorry = QStringLiteral("Sorry, Wrong Answer");
    QTest::newRow("frmLearn") << "frmLearn"
                              << "21, twenty-one" << QString() << QString() << QString();
    QTest::newRow("frmLearnName") << "frmLearnName"
                                  << "Type the name of 21"
                                  << "twenty-one" << correct << sorry + ". The correct answer is twenty-one";
    QTest::newRow("frmLearnNumber") << "frmLearnNumber"
                                    << "Type the number for twenty-one"
                                    << "21" << correct << sorry + ". The correct answer is 21";
    // The test screens add the score.
    QTest::newRow("frmTestName")
        << "frmTestName"
        << "Type the name of 21"
        << "twenty-one" << correct + ". No. Right 1. No.Wrong 0. Total 1. Percent 100"
        << sorry + ". The correct answer is twenty-one. No. Right 1. No.Wrong 1. Total 2. Percent 50";
    QTest::newRow("frmTestNumber") << "frmTestNumber"
                                   << "Type the number for twenty-one"
                                   << "21" << correct + ". No. Right 1. No.Wrong 0. Total 1. Percent 100"
                                   << sorry +
                                          ". The correct answer is 21. No. Right 1. No.Wrong 1. Total 2. Percent 50";
}

// Follows what an assistive tool is told through one right and one wrong round, with accessible
// descriptions carrying the question and the verdict.
void DrillScreenTest::roundIsHeard()
{
    QFETCH(QString, screen);
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    DrillFixture f;
    QWidget* s = f.open(screen);
    // The window must be active for the focus checks to hold, so the test waits until it is.
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s->window()));
    QWidget* next = control(s, "cmdNext");
    QWidget* typed = control(s, "txtName");
    // What the accessibility tree offers of the controls that do not show: names, descriptions, texts.
    auto hiddenTexts = [&] {
        QStringList texts;
        for (QWidget* w : s->findChildren<QWidget*>()) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
            if (w->isVisible() || !face)
                continue;
            texts << face->text(QAccessible::Name) << face->text(QAccessible::Description)
                  << face->text(QAccessible::Value);
            if (QAccessibleTextInterface* text = face->textInterface())
                texts << text->text(0, text->characterCount());
        }
        return texts.join(QLatin1Char('|'));
    };

    // The first pass answers right and the second wrong, so the score in the expected text grows
    // from 1 of 1 at 100 percent to 1 right and 1 wrong of 2 at 50 percent.
    for (const QString& said : {right, wrong}) {
        askNumber(f, s, 21);
        // Screens that ask nothing keep the focus on Next Number, the others move it to the answer
        // box.
        QWidget* asked = answer.isEmpty() ? next : typed;
        QCOMPARE(QApplication::focusWidget(), asked);
        QCOMPARE(asked->accessibleDescription(), question);
        if (asked != next)
            QCOMPARE(next->accessibleDescription(), QString());  // the last verdict is not heard again
        // On frmLearn there is nothing to answer, so the test ends after checking the
        // notification.
        if (answer.isEmpty()) {
            // The focus stays: the example is also said as a notification that appears.
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control(s, "annSpoken"));
            QCOMPARE(spoken->role(), QAccessible::Notification);
            QCOMPARE(spoken->text(QAccessible::Name), question);
            QVERIFY(control(s, "annSpoken")->isVisible());
            // The notification widget is visible so that it is announced, but it takes no space on
            // the screen.
            QCOMPARE(control(s, "annSpoken")->size(), QSize(0, 0));
            return;
        }
        // Nothing hidden names the answer asked, while it is asked.
        QVERIFY2(!hiddenTexts().contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(answer))),
                 qPrintable(hiddenTexts()));
        // "no" is never a right answer, so the second pass is wrong.
        QTest::keyClicks(typed, said == right ? answer : QStringLiteral("no"));
        click(s, "cmdCheck");
        // The verdict goes on Next Number, where the focus lands after the check.
        QCOMPARE(QApplication::focusWidget(), next);
        QCOMPARE(next->accessibleDescription(), said);
    }
    // Start Over leaves nothing to hear of the last verdict.
    click(s, "cmdStartOver");
    // Start Over clears the last verdict from Next Number's description.
    QCOMPARE(next->accessibleDescription(), QString());
}

namespace {
// The captions of one row or group on a screen, each with its font's pixel size.
QMap<QString, int> pixelSizes(QWidget* screen, const QStringList& row)
{
    // Keyed by control name. A control missing on the screen is left out, which shows up as a size
    // smaller than the row's.
    QMap<QString, int> sizes;
    for (const QString& name : row) {
        if (auto* widget = screen->findChild<QWidget*>(name))
            sizes.insert(name, widget->font().pixelSize());
    }
    return sizes;
}
}  // namespace

// Each row of buttons and each option group uses one font size, no larger than designed, and every
// caption fits its box.
void DrillScreenTest::captionRowsAreDrawnAtOneSize()
{
    QFETCH(QString, screen);
    DrillFixture f;
    QWidget* s = f.open(screen);
    // The pixel size of the font the design asks for these captions.
    const int designed = sansFont(13.5).pixelSize();
    const bool answers = screen != QLatin1String(ScreenName::frmLearn);

    QStringList buttons{"cmdNext", "cmdStartOver"};
    if (answers)  // Check Answer never shows on the screen that asks nothing
        buttons.append(QStringLiteral("cmdCheck"));
    // Three rows: the command buttons, the two mode options and the four range options.
    const QList<QStringList> rows{buttons, {"Option5", "Option6"}, {"Option1", "Option2", "Option3", "Option4"}};
    for (const QStringList& row : rows) {
        const QMap<QString, int> sizes = pixelSizes(s, row);
        QCOMPARE(sizes.size(), row.size());
        const QList<int> values = sizes.values();
        QStringList shown;
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
            shown.append(QStringLiteral("%1 %2 px").arg(it.key()).arg(it.value()));
        // All sizes in the row equal the first. On failure the message lists each control with its
        // size.
        QVERIFY2(std::all_of(values.cbegin(), values.cend(), [&](int size) { return size == values.first(); }),
                 qPrintable(shown.join(QStringLiteral(", "))));
        // A row may shrink to fit, but it is never larger than designed.
        QVERIFY(values.first() <= designed);
        // Each caption shows whole in its own box.
        for (const QString& name : row) {
            const int overflow = captionOverflow(control(s, qPrintable(name)));
            QVERIFY2(overflow == 0, qPrintable(QStringLiteral("%1 needs %2 px more").arg(name).arg(overflow)));
        }
    }
    // The range options have room enough for their captions: they keep their size.
    QCOMPARE(pixelSizes(s, rows[2]).first(), designed);
}

void DrillScreenTest::nameKeepsItsSizeWhereNoScoreCanShow_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("scoreShows");
    QTest::newRow("frmLearnNumber: the score never shows") << QString::fromLatin1(ScreenName::frmLearnNumber) << false;
    QTest::newRow("frmTestNumber: the score shows beside the name")
        << QString::fromLatin1(ScreenName::frmTestNumber) << true;
}

// The name label keeps its designed size where no score can show, and shrinks to stop short of the
// score where one can.
void DrillScreenTest::nameKeepsItsSizeWhereNoScoreCanShow()
{
    QFETCH(QString, screen);
    QFETCH(bool, scoreShows);
    DrillFixture f;
    QWidget* s = f.open(screen);
    // Asking 77 shows "seventy-seven" in the name label.
    askNumber(f, s, 77);  // "seventy-seven", one of the widest names
    auto* name = control<QLabel>(s, "Label2");
    QCOMPARE(name->text(), QStringLiteral("seventy-seven"));
    QCOMPARE(scoreVisible(s, true), scoreShows);
    const int designed = sansFont(24, true).pixelSize();
    const int scoreLeft = control(s, "Label16")->x();
    if (scoreShows) {
        // The name's text stops short of the score beside it, smaller where it must be.
        QVERIFY(name->x() + name->sizeHint().width() <= scoreLeft);
        QVERIFY(name->font().pixelSize() < designed);
    } else {
        // The score labels never show here: they leave their room to the name, which keeps its size.
        QCOMPARE(name->font().pixelSize(), designed);
        QCOMPARE(captionOverflow(name), 0);
    }
}

// For each language, the row uses the number whose name is widest in the name label's font. Two
// fixed long names are added as extra rows.
void DrillScreenTest::longestNamesShowWhole_data()
{
    QTest::addColumn<NumbersLanguage>("language");
    QTest::addColumn<int>("number");
    for (NumbersLanguage language : kNumbersLanguages) {
        // The widest name of the language as the name label draws it.
        const NumberNames names = spelledNames(language);
        const QFontMetrics metrics(sansFont(24, true));
        // widest starts at 0, so the name of zero is the first yardstick. The strict > keeps the
        // lower number when two names are equally wide.
        int widest = 0;
        for (int n = 1; n <= kHighestNumber; ++n) {
            if (metrics.horizontalAdvance(names[static_cast<std::size_t>(n)]) >
                metrics.horizontalAdvance(names[static_cast<std::size_t>(widest)]))
                widest = n;
        }
        // The row is named by language code and the widest name.
        QTest::newRow(qPrintable(languageCode(language) + QLatin1Char(' ') + names[static_cast<std::size_t>(widest)]))
            << language << widest;
    }
    QTest::newRow("fr quatre-vingt-dix-sept") << NumbersLanguage::French << 97;
    QTest::newRow("pl siedemdziesiat siedem") << NumbersLanguage::Polish << 77;
}

// Whole and readable at the screens' size: the name label on Learn Name, and on Test Name
// the name as the child types it and the Correct answer box.
void DrillScreenTest::longestNamesShowWhole()
{
    QFETCH(NumbersLanguage, language);
    QFETCH(int, number);
    // The journal lives in its own temporary folder, so the language setting stays within this
    // test.
    QTemporaryDir journalFolder;
    DrillFixture f{QDir(journalFolder.path())};
    // Switching the numbers language must succeed, or the names below would be in the wrong
    // language.
    QVERIFY(f.journal->setNumbersLanguage(language));
    const QString name = spelledNames(language)[static_cast<std::size_t>(number)];
    constexpr int kReadablePixels = 16;

    QWidget* learn = f.open(QStringLiteral("frmLearnName"));
    askNumber(f, learn, number);
    auto* label = control<QLabel>(learn, "Label2");
    QCOMPARE(label->text(), name);
    // The name's width must fit the label's contents rectangle, and its font may not drop below
    // kReadablePixels.
    QVERIFY2(label->fontMetrics().horizontalAdvance(name) <= label->contentsRect().width(),
             qPrintable(
                 QStringLiteral("%1 px in %2").arg(label->fontMetrics().horizontalAdvance(name)).arg(label->width())));
    QVERIFY2(label->font().pixelSize() >= kReadablePixels, qPrintable(QString::number(label->font().pixelSize())));
    // The whole label lies inside the screen.
    QVERIFY(learn->rect().contains(label->geometry()));

    QWidget* test = f.open(QStringLiteral("frmTestName"));
    askNumber(f, test, number);
    auto* typed = control<QLineEdit>(test, "txtName");
    // Typed as a keyboard with these letters types them (keyClicks takes Latin-1 only).
    for (const QChar letter : name)
        QTest::sendKeyEvent(QTest::Click, typed, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    // Sending each letter as key text lets names with letters beyond Latin-1 reach the box whole.
    QCOMPARE(typed->text(), name);
    // The typed name must fit with 12 px of the box's width left over, at a readable size.
    QVERIFY2(typed->fontMetrics().horizontalAdvance(name) <= typed->width() - 12,
             qPrintable(
                 QStringLiteral("%1 px in %2").arg(typed->fontMetrics().horizontalAdvance(name)).arg(typed->width())));
    QVERIFY2(typed->font().pixelSize() >= kReadablePixels, qPrintable(QString::number(typed->font().pixelSize())));
    // Once cleared, the box is back at its designed size, so any shrinking followed the typed
    // text.
    typed->clear();
    QCOMPARE(typed->font().pixelSize(), sansFont(24, true).pixelSize());
    // "?" is a wrong answer, so Check Answer fills the Correct answer box with the name, which
    // must fit the same way.
    QTest::keyClicks(typed, QStringLiteral("?"));
    click(test, "cmdCheck");
    auto* box = control<QLineEdit>(test, "txtAnswer");
    QCOMPARE(box->text(), name);
    QVERIFY2(
        box->fontMetrics().horizontalAdvance(name) <= box->width() - 12,
        qPrintable(QStringLiteral("%1 px in %2").arg(box->fontMetrics().horizontalAdvance(name)).arg(box->width())));
    QVERIFY2(box->font().pixelSize() >= kReadablePixels, qPrintable(QString::number(box->font().pixelSize())));
}

// Creates the application object Qt Test needs for widgets and runs every private slot of
// DrillScreenTest.
QTEST_MAIN(DrillScreenTest)
#include "test_drillscreen.moc"
