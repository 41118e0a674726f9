// The Progress screen over a real journal in a temporary folder: states with their
// colours and marks, the names a screen reader speaks, the keyboard, the live picture,
// the teacher's file, forgetting, the practice box, and the journals it cannot use,
// which never disturb the drill.
#include "drillfixture.h"
#include "support/scratchmount.h"
#include "support/skiporfail.h"
#include "support/testfiles.h"

#include "platform/qtprompts.h"

#include <QCheckBox>
#include <QDate>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include <set>

namespace {
// Finds a cell by its grid prefix and number: "grdNames" with 77 looks up "grdNames77". The result
// is null when there is no such cell.
ProgressCell* cell(QWidget* progress, const char* grid, int number)
{
    return progress->findChild<ProgressCell*>(QLatin1String(grid) + QString::number(number));
}

// Keeps one answer per character: 'R' is right and any other character is wrong. "RRW" keeps two
// right answers, then one wrong one.
void keep(ProgressJournal& journal, DrillMethod method, int number, const QString& rights)
{
    for (QChar r : rights)
        journal.keep({method, number, QString(), r == QLatin1Char('R')});
}

// Asks `number` on an answer screen and checks what is typed.
void answerOn(DrillFixture& f, QWidget* screen, int number, const QString& typed)
{
    askNumber(f, screen, number);
    // The box is cleared first, so text left from an earlier answer does not join the new one.
    auto* box = control<QLineEdit>(screen, "txtName");
    box->clear();
    QTest::keyClicks(box, typed);
    click(screen, "cmdCheck");
}

// Draws only the mark, in black on white, inside a 2-pixel margin of a 24-pixel square. Comparing
// these images shows whether the shape alone tells the states apart.
QImage markImage(NumberState state)
{
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintStateMark(painter, QRectF(2, 2, 20, 20), state, Qt::black);
    return image;
}

enum class Fault { ReadOnly, Full, NotADatabase, Newer };
}  // namespace
// Registering Fault lets QTest use it as a data column.
Q_DECLARE_METATYPE(Fault)

class TestProgressScreen : public QObject {
    Q_OBJECT
private slots:
    void statesReadWithoutColour();
    void cellsShowTheRecordAndNameIt();
    void keyboardAndHearing();
    void answersShowAtOnce();
    void teachersFile();
    void forgetAsksFirst();
    void forgetQuestionDefaultsToNo();
    void wholeOnASmallScreen();
    void practiceBoxIsKept();
    void menu();
    void faultyJournalNeverDisturbsTheDrill_data();
    void faultyJournalNeverDisturbsTheDrill();
};

void TestProgressScreen::statesReadWithoutColour()
{
    const NumberState states[] = {NumberState::NotAsked, NumberState::Missed, NumberState::Learning,
                                  NumberState::Known};
    // Each grey is checked against every grey before it, so all pairs end up at least 30 apart on
    // the 0 to 255 scale.
    std::set<int> greys;
    for (std::size_t i = 0; i < std::size(states); ++i) {
        // Each mark differs from every other, drawn in one ink.
        for (std::size_t j = i + 1; j < std::size(states); ++j)
            QVERIFY2(markImage(states[i]) != markImage(states[j]), qPrintable(QStringLiteral("%1/%2").arg(i).arg(j)));
        // And the colours stay apart in grey.
        const int grey = qGray(stateLook(states[i]).background.rgb());
        for (int other : greys)
            QVERIFY2(std::abs(grey - other) >= 30, qPrintable(QStringLiteral("grey %1 near %2").arg(grey).arg(other)));
        greys.insert(grey);
    }
}

void TestProgressScreen::cellsShowTheRecordAndNameIt()
{
    QTemporaryDir folder;
    DrillFixture f{QDir(folder.path())};
    // Names 77 gets RRR (known, 3 of 3). Names 5 gets RRW through Learning Names, which counts on
    // the names grid (missed, 2 of 3). Names 6 gets WR (learning, 1 of 2). Numbers 6 gets RRRR
    // (known).
    keep(*f.journal, DrillMethod::TestingNames, 77, QStringLiteral("RRR"));
    keep(*f.journal, DrillMethod::LearningNames, 5, QStringLiteral("RRW"));
    keep(*f.journal, DrillMethod::TestingNames, 6, QStringLiteral("WR"));
    keep(*f.journal, DrillMethod::TestingNumbers, 6, QStringLiteral("RRRR"));
    QWidget* progress = f.open(QStringLiteral("frmProgress"));
    QVERIFY(progress);
    QCOMPARE(progress->windowTitle(), QStringLiteral("Progress"));

    const struct {
        const char* grid;
        int number;
        NumberState state;
        const char* name;
    } rows[] = {
        {"grdNames", 77, NumberState::Known, "77, seventy-seven: known, 3 of 3 right"},
        {"grdNames", 12, NumberState::NotAsked, "12, twelve: not asked yet"},
        {"grdNames", 5, NumberState::Missed, "5, five: missed, 2 of 3 right"},
        {"grdNames", 6, NumberState::Learning, "6, six: learning, 1 of 2 right"},
        {"grdNumbers", 6, NumberState::Known, "6, six: known, 4 of 4 right"},
        {"grdNumbers", 77, NumberState::NotAsked, "77, seventy-seven: not asked yet"},
        {"grdNumbers", 100, NumberState::NotAsked, "100, one hundred: not asked yet"},
    };
    // Each cell must give its spoken name and state, and it shows only its number.
    for (const auto& row : rows) {
        ProgressCell* shown = cell(progress, row.grid, row.number);
        QVERIFY2(shown, row.name);
        QCOMPARE(shown->accessibleName(), QLatin1String(row.name));
        QCOMPARE(int(shown->state()), int(row.state));
        QCOMPARE(shown->text(), QString::number(row.number));
    }
    // Rows of ten: 0-9 on the first, 90-99 on the tenth, 100 alone below them.
    QCOMPARE(cell(progress, "grdNames", 9)->y(), cell(progress, "grdNames", 0)->y());
    QVERIFY(cell(progress, "grdNames", 10)->y() > cell(progress, "grdNames", 9)->y());
    QCOMPARE(cell(progress, "grdNames", 100)->x(), cell(progress, "grdNames", 90)->x());
    QVERIFY(cell(progress, "grdNames", 100)->y() > cell(progress, "grdNames", 99)->y());
    // Each grid has 101 cells, 0 to 100, and holds exactly one known number: 77 for names and 6
    // for numbers.
    QCOMPARE(labelText(progress, "lblKnownNames"), QStringLiteral("Known: 1 of 101"));
    QCOMPARE(labelText(progress, "lblKnownNumbers"), QStringLiteral("Known: 1 of 101"));
    // A screen reader hears the summary with each cell of its grid.
    QCOMPARE(cell(progress, "grdNames", 0)->accessibleDescription(), QStringLiteral("Known: 1 of 101"));
    QCOMPARE(cell(progress, "grdNumbers", 100)->accessibleDescription(), QStringLiteral("Known: 1 of 101"));
    QVERIFY(!control(progress, "lblProblem")->isVisible());
    // A cell is drawn in its state's colour.
    const QImage drawn = cell(progress, "grdNames", 5)->grab().toImage();
    // The colour is sampled near the top edge, a third of the way across.
    QCOMPARE(drawn.pixelColor(drawn.width() / 3, 3), stateLook(NumberState::Missed).background);
}

void TestProgressScreen::keyboardAndHearing()
{
    QTemporaryDir folder;
    DrillFixture f{QDir(folder.path())};
    QWidget* progress = f.open(QStringLiteral("frmProgress"));
    ProgressCell* first = cell(progress, "grdNames", 0);
    // QTRY waits, because focus arrives only after events are processed.
    QTRY_VERIFY(first->hasFocus());
    const struct {
        Qt::Key key;
        int to;
    } moves[] = {{Qt::Key_Left, 0}, {Qt::Key_Right, 1}, {Qt::Key_Down, 11}, {Qt::Key_Down, 21},
                 {Qt::Key_Up, 11},  {Qt::Key_Left, 10}, {Qt::Key_Up, 0},    {Qt::Key_Up, 0}};
    for (const auto& move : moves) {
        QTest::keyClick(QApplication::focusWidget(), move.key);
        QCOMPARE(QApplication::focusWidget(), cell(progress, "grdNames", move.to));
    }
    // Cell 100 sits below 90, so Down from 90 lands on it.
    cell(progress, "grdNames", 90)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), cell(progress, "grdNames", 100));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);  // nothing after 100
    QCOMPARE(QApplication::focusWidget(), cell(progress, "grdNames", 100));

    // Return and Space speak the focused cell, and a click speaks the cell clicked. Each is heard
    // once, with a leading space.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::mouseClick(cell(progress, "grdNumbers", 42), Qt::LeftButton);
    QCOMPARE(f.heard, (QStringList{" 100", " 100", " 42"}));
}

void TestProgressScreen::answersShowAtOnce()
{
    QTemporaryDir folder;
    DrillFixture f{QDir(folder.path())};
    QWidget* progress = f.open(QStringLiteral("frmProgress"));
    QWidget* testName = f.open(QStringLiteral("frmTestName"));
    // "Eight" is marked wrong, as its missed state shows, so capitalised answers count as wrong
    // here.
    answerOn(f, testName, 7, QStringLiteral("seven"));
    answerOn(f, testName, 8, QStringLiteral("Eight"));
    QTRY_COMPARE(cell(progress, "grdNames", 7)->accessibleName(), QStringLiteral("7, seven: learning, 1 of 1 right"));
    QCOMPARE(cell(progress, "grdNames", 8)->accessibleName(), QStringLiteral("8, eight: missed, 0 of 1 right"));
    QCOMPARE(int(cell(progress, "grdNumbers", 7)->state()), int(NumberState::NotAsked));

    QWidget* learnNumber = f.open(QStringLiteral("frmLearnNumber"));
    answerOn(f, learnNumber, 7, QStringLiteral("7"));
    QTRY_COMPARE(int(cell(progress, "grdNumbers", 7)->state()), int(NumberState::Learning));
    // Learn Name and Number asks nothing and keeps nothing.
    QWidget* learn = f.open(QStringLiteral("frmLearn"));
    click(learn, "cmdNext");
    click(learn, "cmdNext");
    // The Learn screen is stepped twice, and number 1 still shows asked 0 in both skills.
    QCOMPARE(f.journal->record(Skill::Name)->at(1).asked, 0);
    QCOMPARE(f.journal->record(Skill::Number)->at(1).asked, 0);
}

void TestProgressScreen::teachersFile()
{
    QTemporaryDir folder;
    DrillFixture f{QDir(folder.path())};
    keep(*f.journal, DrillMethod::TestingNumbers, 12, QStringLiteral("W"));
    QWidget* progress = f.open(QStringLiteral("frmProgress"));

    click(progress, "cmdSave");  // the file dialog cancelled: nothing written, nothing said
    QCOMPARE(f.prompts.count(FakePrompts::Shown::Kind::SaveFile), 1);
    QCOMPARE(f.prompts.messages(), QStringList());
    // A teacher collects many: the name offered says whose file it is and from when.
    const QString offered = QFileInfo(f.prompts.shown.last().text).fileName();
    // The login comes from LOGNAME, then USER, then the home folder's name. It is required in the
    // offered name only when one was found.
    const QString login = qEnvironmentVariable("LOGNAME", qEnvironmentVariable("USER", QDir::home().dirName()));
    QVERIFY2(offered.startsWith(QStringLiteral("tallybird-progress-")) && offered.endsWith(QStringLiteral(".csv")) &&
                 offered.contains(QDate::currentDate().toString(Qt::ISODate)) &&
                 (login.isEmpty() || offered.contains(login)),
             qPrintable(offered));
    QVERIFY(!control<QLabel>(progress, "lblSaved")->isVisible());

    const QString path = folder.filePath(QStringLiteral("for the teacher.csv"));
    // The queued path answers the next save-file prompt.
    f.prompts.inputs.enqueue(path);
    click(progress, "cmdSave");
    const QStringList lines = QString::fromUtf8(readFileBytes(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 203);
    QCOMPARE(lines[0], QStringLiteral("number,name,skill,asked,right,wrong,last_answer,state,language"));
    QVERIFY(lines[2 + 2 * 12].startsWith(QStringLiteral("12,twelve,number,1,0,1,20")));
    QVERIFY(lines[2 + 2 * 12].endsWith(QStringLiteral("Z,missed,en")));
    QCOMPARE(lines[1 + 2 * 12], QStringLiteral("12,twelve,name,0,0,0,,not asked yet,en"));
    auto* saved = control<QLabel>(progress, "lblSaved");
    QVERIFY(saved->isVisible());
    QVERIFY2(saved->text().contains(path), qPrintable(saved->text()));

    // A file that cannot be written is said, naming it.
    const QString nowhere = folder.filePath(QStringLiteral("no such folder/x.csv"));
    f.prompts.inputs.enqueue(nowhere);
    click(progress, "cmdSave");
    QCOMPARE(f.prompts.messages().size(), 1);
    QVERIFY(f.prompts.messages()[0].contains(nowhere));
    // A failed save also hides the earlier "saved" line.
    QVERIFY(!saved->isVisible());

    // A disk that fills up mid-file: said, and the earlier file stays whole.
    ScratchMount mount;
    if (!mount.error().isEmpty())
        SKIP_OR_FAIL_UNDER_CI(qPrintable(mount.error()));
    const QString earlier = mount.dir().filePath(QStringLiteral("class.csv"));
    QVERIFY(writeFileBytes(earlier, "earlier\n"));
    QVERIFY(mount.fillUp(1024).isEmpty());
    f.prompts.inputs.enqueue(earlier);
    click(progress, "cmdSave");
    QCOMPARE(f.prompts.messages().size(), 2);
    QVERIFY2(f.prompts.messages()[1].contains(QStringLiteral("could not be written")),
             qPrintable(f.prompts.messages()[1]));
    // The failed write leaves the earlier file's bytes untouched.
    QCOMPARE(readFileBytes(earlier), QByteArray("earlier\n"));
}

// Enter alone must not wipe a child's whole record: No is the default answer.
void TestProgressScreen::forgetQuestionDefaultsToNo()
{
    QtPrompts prompts;
    // The zero timer fires once the confirm box's own event loop runs and presses Return on it.
    // confirm returns false only if Return chose No.
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        if (box)
            QTest::keyClick(box, Qt::Key_Return);
    });
    QVERIFY(!prompts.confirm(QStringLiteral("Forget?"), QStringLiteral("Tallybird")));
}

// A school's 1024 x 768 screen shows every cell whole, scrolling where it must.
void TestProgressScreen::wholeOnASmallScreen()
{
    QTemporaryDir folder;
    DrillFixture f{QDir(folder.path())};
    f.window.resize(1024, 768);
    // QTRY waits for the window manager to apply the size.
    QTRY_COMPARE(f.window.size(), QSize(1024, 768));
    QWidget* progress = f.open(QStringLiteral("frmProgress"));
    auto* sub = qobject_cast<QMdiSubWindow*>(progress->parentWidget());
    QVERIFY(sub);
    const QWidget* area = sub->parentWidget();
    // The whole sub-window must lie inside its MDI area.
    QVERIFY2(QRect(QPoint(), area->size()).contains(sub->geometry()), qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                                                                     .arg(sub->width())
                                                                                     .arg(sub->height())
                                                                                     .arg(area->width())
                                                                                     .arg(area->height())));
    auto* scroll = progress->findChild<QScrollArea*>();
    QVERIFY(scroll);
    for (const char* grid : {"grdNames", "grdNumbers"}) {
        for (int n : {0, 9, 90, 99, 100}) {
            ProgressCell* shown = cell(progress, grid, n);
            // QTRY_COMPARE allows time for layout before comparing.
            QTRY_COMPARE(shown->size(), shown->sizeHint());  // never squeezed
            scroll->ensureWidgetVisible(shown, 0, 0);
            // The cell's rectangle is mapped into viewport coordinates after scrolling to it.
            const QRect inView(shown->mapTo(scroll->viewport(), QPoint()), shown->size());
            QVERIFY2(scroll->viewport()->rect().contains(inView), qPrintable(QStringLiteral("%1%2").arg(grid).arg(n)));
        }
    }
    QVERIFY(scroll->horizontalScrollBar()->maximum() == 0);  // one way to scroll, never sideways
}

void TestProgressScreen::forgetAsksFirst()
{
    QTemporaryDir folder;
    DrillFixture f{QDir(folder.path())};
    keep(*f.journal, DrillMethod::TestingNames, 3, QStringLiteral("RRR"));
    QWidget* progress = f.open(QStringLiteral("frmProgress"));

    // The answer No leaves the known state as it was. Yes then clears it, and a fresh journal on
    // the same folder shows the clear was written to disk.
    f.prompts.answers.enqueue(Prompts::Answer::No);
    click(progress, "cmdForget");
    QCOMPARE(f.prompts.count(FakePrompts::Shown::Kind::Confirm), 1);
    QCOMPARE(int(cell(progress, "grdNames", 3)->state()), int(NumberState::Known));

    f.prompts.answers.enqueue(Prompts::Answer::Yes);
    click(progress, "cmdForget");
    QTRY_COMPARE(int(cell(progress, "grdNames", 3)->state()), int(NumberState::NotAsked));
    QCOMPARE(labelText(progress, "lblKnownNames"), QStringLiteral("Known: 0 of 101"));
    ProgressJournal again{QDir(folder.path())};
    QCOMPARE(again.record(Skill::Name)->at(3).asked, 0);
}

void TestProgressScreen::practiceBoxIsKept()
{
    QTemporaryDir folder;
    {
        // The first fixture is destroyed at the end of this block. The second one reads the
        // setting back from the same folder.
        DrillFixture f{QDir(folder.path())};
        QWidget* progress = f.open(QStringLiteral("frmProgress"));
        auto* box = control<QCheckBox>(progress, "chkPractice");
        QVERIFY(!box->isChecked());                                                // off by default
        // The click is 6 pixels in, on the box and not its label.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));  // on the box itself
        QVERIFY(f.journal->bringsMissedBack());
    }
    DrillFixture f{QDir(folder.path())};
    QWidget* progress = f.open(QStringLiteral("frmProgress"));
    QVERIFY(control<QCheckBox>(progress, "chkPractice")->isChecked());
}

void TestProgressScreen::menu()
{
    QTemporaryDir folder;
    DrillFixture f{QDir(folder.path())};
    QWidget* progress = f.open(QStringLiteral("frmProgress"));
    QStringList names;
    for (QAction* action : progress->actions())
        names.append(action->objectName() + QLatin1Char('=') + action->text());
    QCOMPARE(names, (QStringList{"mnuHelp=Help", "mnuExit=Exit"}));
    // The second action is Exit. It closes only the Progress screen.
    progress->actions().at(1)->trigger();
    QTRY_VERIFY(!f.window.findScreen(QStringLiteral("frmProgress")));
}

void TestProgressScreen::faultyJournalNeverDisturbsTheDrill_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("problem");  // a part of the line the screen shows
    QTest::newRow("read-only folder") << Fault::ReadOnly << "Read-only file system";
    QTest::newRow("full disk") << Fault::Full << "full";
    QTest::newRow("not a database") << Fault::NotADatabase << "was not a journal of answers";
    QTest::newRow("newer schema") << Fault::Newer << "newer Tallybird";
}

void TestProgressScreen::faultyJournalNeverDisturbsTheDrill()
{
    QFETCH(Fault, fault);
    QFETCH(QString, problem);
    QTemporaryDir plain;
    std::optional<ScratchMount> mount;
    QDir folder(plain.path());
    // Only the read-only and full faults need the scratch mount. The other faults use a plain
    // temporary folder.
    if (fault == Fault::ReadOnly || fault == Fault::Full) {
        mount.emplace();
        if (!mount->error().isEmpty())
            SKIP_OR_FAIL_UNDER_CI(qPrintable(mount->error()));
        folder = mount->dir();
    }
    if (fault == Fault::NotADatabase)
        QVERIFY(writeFileBytes(folder.filePath(kProgressFile), "not a database at all\n"));
    // Builds a real journal, then sets its user_version to 7 through a separately named
    // connection.
    if (fault == Fault::Newer) {
        ProgressJournal made{folder};
        made.keep({DrillMethod::TestingNames, 1, QStringLiteral("one"), true});
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(folder.filePath(kProgressFile));
        QVERIFY(db.open());
        QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version=7"));
        db.close();
    }
    // The connection is removed only after db has gone out of scope, because Qt expects no
    // QSqlDatabase object to be using it at that point.
    if (fault == Fault::Newer)
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    if (fault == Fault::ReadOnly)
        QVERIFY(mount->makeReadOnly().isEmpty());

    DrillFixture f{folder};
    // One answer is kept while there is space, then the disk is filled.
    if (fault == Fault::Full) {
        // The disk fills up while the program runs, after an answer was kept.
        f.journal->keep({DrillMethod::TestingNames, 1, QStringLiteral("one"), true});
        QVERIFY(f.journal->problem().isEmpty());
        QVERIFY(mount->fillUp().isEmpty());
    }
    QWidget* testName = f.open(QStringLiteral("frmTestName"));
    const QString typed[] = {QStringLiteral("two"), QStringLiteral("Three"), QStringLiteral("four")};
    // The answers "two" and "four" are right and "Three" is wrong. Label15 shows 66 because 2 of 3
    // is 66.67, and only the whole part is shown.
    for (int i = 0; i < 3; ++i) {
        answerOn(f, testName, 2 + i, typed[i]);
        QCOMPARE(labelText(testName, "Label9"),
                 i == 1 ? QStringLiteral("Sorry, Wrong Answer") : QStringLiteral("Very Good, Correct Answer"));
    }
    QCOMPARE(labelText(testName, "Label13"), QStringLiteral(" 2"));
    QCOMPARE(labelText(testName, "Label14"), QStringLiteral(" 1"));
    QCOMPARE(labelText(testName, "Label15"), QStringLiteral(" 66"));
    QCOMPARE(f.prompts.shown.size(), 0);  // no box interrupts the learner

    QWidget* progress = f.open(QStringLiteral("frmProgress"));
    auto* line = control<QLabel>(progress, "lblProblem");
    QVERIFY(line->isVisible());
    // The line must name the problem, the journal file and its folder.
    QVERIFY2(line->text().contains(problem) && line->text().contains(kProgressFile) &&
                 line->text().contains(folder.absolutePath()),
             qPrintable(line->text()));
    QCOMPARE(line->accessibleName(), line->text());
    if (fault == Fault::NotADatabase) {
        // Kept aside, and a new journal holds the three answers.
        const QStringList aside = folder.entryList({QStringLiteral("progress.db.not-a-database-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readFileBytes(folder.filePath(aside[0])), QByteArray("not a database at all\n"));
        QVERIFY(line->text().contains(aside[0]));
        QCOMPARE(int(cell(progress, "grdNames", 3)->state()), int(NumberState::Missed));
    }
    // Number 1 was kept before the disk filled and stays learning, 1 of 1 right.
    if (fault == Fault::Full)  // what was kept before stays kept
        QCOMPARE(int(cell(progress, "grdNames", 1)->state()), int(NumberState::Learning));
}

QTEST_MAIN(TestProgressScreen)
#include "test_progressscreen.moc"
