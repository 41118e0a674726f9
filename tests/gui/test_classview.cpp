// The teacher's view on the Progress screen over a recording fake of the school's
// server: who sees it, the rows (states, sorting, the sentence a screen reader says),
// the numbers the class misses, one learner's grids, the class's file, and faults.
#include "fakes/fakeclassdata.h"
#include "fakes/fakeprompts.h"
#include "fakes/fakescreenhost.h"

#include "data/spellednames.h"
#include "data/tables.h"
#include "progress/readonlyjournal.h"
#include "screens/classview.h"
#include "screens/progressscreen.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {
const QDateTime kNow = QDateTime::currentDateTime();

// `answers` of one number in order, R right and W wrong, the last one `daysAgo`.
NumberRecord answered(const QString& answers, int daysAgo = 0)
{
    NumberRecord entry;
    for (QChar a : answers) {
        ++entry.asked;
        const bool right = a == QLatin1Char('R');
        entry.right += right ? 1 : 0;
        entry.rightInRow = right ? entry.rightInRow + 1 : 0;
    }
    entry.lastAnswer = kNow.addDays(-daysAgo).toUTC();
    return entry;
}

// Class 3b: ana knows 7 and 10, missed 8 and learns 9 (three days ago), missed 5 as
// digits; ben missed 8 and 20 and learns 7 (yesterday); dan never answered.
ClassRecords classOf3b()
{
    LearnerRecords ana{QStringLiteral("ana"), {}, {}};
    SkillRecord& anaNames = ana.byName[NumbersLanguage::English];
    anaNames[7] = answered(QStringLiteral("RRR"), 4);
    anaNames[8] = answered(QStringLiteral("W"), 4);
    anaNames[9] = answered(QStringLiteral("R"), 3);
    anaNames[10] = answered(QStringLiteral("WRRR"), 3);
    ana.byNumber[NumbersLanguage::English][5] = answered(QStringLiteral("W"), 3);
    LearnerRecords ben{QStringLiteral("ben"), {}, {}};
    SkillRecord& benNames = ben.byName[NumbersLanguage::English];
    benNames[8] = answered(QStringLiteral("W"), 1);
    benNames[7] = answered(QStringLiteral("R"), 1);
    benNames[20] = answered(QStringLiteral("RW"), 1);
    ben.byName[NumbersLanguage::French][8] = answered(QStringLiteral("RRR"), 1);
    return {QStringLiteral("3b"), {ana, ben, {QStringLiteral("dan"), {}, {}}}};
}

struct Teacher {
    FakeClassData data;
    FakePrompts prompts;
    FakeScreenHost host;
    QList<int> heard;
    NameTable names = builtinNameTable();  // the screens keep a view of it
    ReadOnlyJournal own{SkillRecord{}, SkillRecord{}, NumbersLanguage::English};
    std::unique_ptr<ProgressScreen> screen;

    Teacher()
    {
        screen = std::make_unique<ProgressScreen>(own, namesWithEnglish(names), prompts, host,
                                                  [this](int number, NumbersLanguage) { heard.append(number); });
        screen->offerClassView(data);
        screen->resize(1100, 900);
        screen->show();
    }
    [[nodiscard]] ClassView* view() const { return screen->findChild<ClassView*>(QStringLiteral("fraClass")); }
    template <typename W>
    [[nodiscard]] W* find(const char* name) const
    {
        return screen->findChild<W*>(QLatin1String(name));
    }
    // Says the login is a teacher of 3b and 4a, and hands over 3b.
    void readClass()
    {
        emit data.teacher(true);
        emit data.classes({QStringLiteral("3b"), QStringLiteral("4a")});
        emit data.classRead(classOf3b());
    }
    [[nodiscard]] QStringList rows(int role = Qt::DisplayRole, int column = 0) const
    {
        auto* tree = find<QTreeWidget>("lstLearners");
        QStringList texts;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts.append(tree->topLevelItem(i)->data(column, role).toString());
        return texts;
    }
    [[nodiscard]] QStringList missed() const
    {
        auto* list = find<QListWidget>("lstMissed");
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
        return texts;
    }
};
}  // namespace

class TestClassView : public QObject {
    Q_OBJECT
private slots:
    void onlyATeacherSeesIt_data()
    {
        QTest::addColumn<bool>("teacher");
        QTest::addColumn<QString>("fault");
        QTest::newRow("a learner") << false << QString();
        QTest::newRow("a teacher whose server is gone") << true << "connection refused";
    }

    // The server decides: a learner, or a teacher the server cannot answer, sees the
    // learner's screen only, and nothing more is asked.
    void onlyATeacherSeesIt()
    {
        QFETCH(bool, teacher);
        QFETCH(QString, fault);
        Teacher t;
        QVERIFY(t.view());
        QVERIFY(!t.view()->isVisible());
        QCOMPARE(t.data.calls, QStringList{QStringLiteral("askTeacher")});
        if (fault.isEmpty())
            emit t.data.teacher(teacher);
        else
            emit t.data.failed(fault);
        QVERIFY(!t.view()->isVisible());
        QCOMPARE(t.data.calls, QStringList{QStringLiteral("askTeacher")});
        QVERIFY(t.find<QWidget>("grdNames")->isVisible());
        QVERIFY(t.prompts.shown.isEmpty());
    }

    // A teacher's classes are offered; the first is read, "Reading the class…" while it is.
    void rowsShowTheClass()
    {
        Teacher t;
        emit t.data.teacher(true);
        QVERIFY(t.view()->isVisible());
        emit t.data.classes({QStringLiteral("3b"), QStringLiteral("4a")});
        QCOMPARE(t.data.calls, (QStringList{QStringLiteral("askTeacher"), QStringLiteral("readClasses"),
                                            QStringLiteral("readClass 3b")}));
        auto* status = t.find<QLabel>("lblClassStatus");
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), QStringLiteral("Reading the class…"));
        QCOMPARE(t.find<QComboBox>("cboClass")->count(), 2);
        emit t.data.classRead(classOf3b());
        QVERIFY(!status->isVisible());

        QCOMPARE(t.rows(), (QStringList{QStringLiteral("ana"), QStringLiteral("ben"), QStringLiteral("dan")}));
        QCOMPARE(t.rows(Qt::AccessibleTextRole),
                 (QStringList{QStringLiteral("ana: known 2 of 101, 1 missed, last answer 3 days ago"),
                              QStringLiteral("ben: known 0 of 101, 2 missed, last answer yesterday"),
                              QStringLiteral("dan: known 0 of 101, 0 missed, last answer never")}));
        QCOMPARE(t.rows(Qt::DisplayRole, 1).first(), QStringLiteral("Known: 2 of 101"));
        // The strip holds each number's state, as the learner's grid shows it.
        const QByteArray strip =
            t.find<QTreeWidget>("lstLearners")->topLevelItem(0)->data(4, Qt::UserRole).toByteArray();
        QCOMPARE(strip.size(), 101);
        QCOMPARE(NumberState(strip[7]), NumberState::Known);
        QCOMPARE(NumberState(strip[8]), NumberState::Missed);
        QCOMPARE(NumberState(strip[9]), NumberState::Learning);
        QCOMPARE(NumberState(strip[0]), NumberState::NotAsked);
        QCOMPARE(t.rows(Qt::AccessibleTextRole, 4).first(),
                 QStringLiteral("2 known, 1 learning, 1 missed, 97 not asked yet"));

        // An answer to an earlier choice of class does not replace the one chosen now.
        t.find<QComboBox>("cboClass")->setCurrentIndex(1);
        emit t.find<QComboBox>("cboClass")->activated(1);
        QCOMPARE(t.data.calls.last(), QStringLiteral("readClass 4a"));
        emit t.data.classRead(classOf3b());
        QVERIFY(t.rows().isEmpty());
    }

    void headingsSort_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("firstClick");
        QTest::newRow("known") << 1 << QStringList{"ben", "dan", "ana"};
        QTest::newRow("missed, most first") << 2 << QStringList{"ben", "ana", "dan"};
        QTest::newRow("last answer") << 3 << QStringList{"dan", "ana", "ben"};
    }

    // A click on a heading sorts by what the column means; a second click turns it round.
    void headingsSort()
    {
        QFETCH(int, column);
        QFETCH(QStringList, firstClick);
        Teacher t;
        t.readClass();
        QHeaderView* header = t.find<QTreeWidget>("lstLearners")->header();
        const QPoint heading(header->sectionViewportPosition(column) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, heading);
        QCOMPARE(t.rows(), firstClick);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, heading);
        std::reverse(firstClick.begin(), firstClick.end());
        QCOMPARE(t.rows(), firstClick);
    }

    // The numbers the most learners miss, per skill and language; a click speaks one.
    void missedNumbers()
    {
        Teacher t;
        t.readClass();
        QCOMPARE(t.missed(), (QStringList{QStringLiteral("8: 2 of 3"), QStringLiteral("20: 1 of 3")}));
        auto* list = t.find<QListWidget>("lstMissed");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(t.heard, QList<int>{20});

        t.find<QComboBox>("cboSkill")->setCurrentIndex(1);
        QCOMPARE(t.missed(), QStringList{QStringLiteral("5: 1 of 3")});
        QCOMPARE(t.rows(Qt::AccessibleTextRole).first(),
                 QStringLiteral("ana: known 0 of 101, 1 missed, last answer 3 days ago"));
        t.find<QComboBox>("cboSkill")->setCurrentIndex(0);
        t.find<QComboBox>("cboLanguage")->setCurrentIndex(1);  // Français
        QVERIFY(t.missed().isEmpty());
        QCOMPARE(t.rows(Qt::DisplayRole, 1),
                 (QStringList{QStringLiteral("Known: 0 of 101"), QStringLiteral("Known: 1 of 101"),
                              QStringLiteral("Known: 0 of 101")}));
    }

    // Opening a row shows that learner's two grids as the learner sees them, read-only.
    void oneLearnersGrids()
    {
        Teacher t;
        t.readClass();
        auto* tree = t.find<QTreeWidget>("lstLearners");
        tree->setFocus();
        tree->setCurrentItem(tree->topLevelItem(0));
        QTest::keyClick(tree, Qt::Key_Return);
        auto* pages = t.view()->findChild<QStackedWidget*>();
        QCOMPARE(pages->currentIndex(), 1);
        auto* grids = t.view()->findChild<ProgressScreen*>(QStringLiteral("frmLearnerProgress"));
        QVERIFY(grids);
        QVERIFY(grids->isVisible());
        const auto state = [grids](const char* name) {
            return grids->findChild<ProgressCell*>(QLatin1String(name))->state();
        };
        QCOMPARE(state("grdNames7"), NumberState::Known);
        QCOMPARE(state("grdNames8"), NumberState::Missed);
        QCOMPARE(state("grdNumbers5"), NumberState::Missed);
        QCOMPARE(grids->findChild<QLabel*>(QStringLiteral("lblKnownNames"))->text(), QStringLiteral("Known: 2 of 101"));
        for (const char* name : {"chkPractice", "cmdSave", "cmdForget"})
            QVERIFY2(!grids->findChild<QWidget*>(QLatin1String(name))->isVisible(), name);
        QCOMPARE(t.view()->findChild<QLabel*>(QStringLiteral("lblLearner"))->text(),
                 QStringLiteral("ana, as the learner sees it"));
        QTest::mouseClick(t.view()->findChild<QPushButton*>(QStringLiteral("cmdBack")), Qt::LeftButton);
        QCOMPARE(pages->currentIndex(), 0);
    }

    // Refresh, by the button or when the window comes back to front, and faults in one line.
    void refreshAndFaults()
    {
        Teacher t;
        t.readClass();
        t.data.calls.clear();
        QTest::mouseClick(t.find<QPushButton>("cmdRefresh"), Qt::LeftButton);
        QCOMPARE(t.data.calls, QStringList{QStringLiteral("readClasses")});
        QTest::mouseClick(t.find<QPushButton>("cmdRefresh"), Qt::LeftButton);  // one reading at a time
        QCOMPARE(t.data.calls.size(), 1);
        emit t.data.failed(QStringLiteral("the connection was lost"));
        auto* status = t.find<QLabel>("lblClassStatus");
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), QStringLiteral("The class cannot be read: the connection was lost"));
        QVERIFY(t.prompts.shown.isEmpty());
        QCOMPARE(t.rows().size(), 3);  // what was read stays shown

        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(t.screen.get(), &activate);
        QCOMPARE(t.data.calls.last(), QStringLiteral("readClasses"));
        QCOMPARE(t.data.calls.size(), 2);
    }

    // The class's file: the learner's file's columns with the learner first.
    void savingTheClass()
    {
        Teacher t;
        t.readClass();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("3b.csv"));
        t.prompts.inputs.enqueue(path);
        QTest::mouseClick(t.find<QPushButton>("cmdSaveClass"), Qt::LeftButton);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.first(), kClassCsvHeader);
        // 202 English rows per learner, and ben's one French answer.
        QCOMPARE(lines.size(), 1 + 3 * 202 + 1);
        QCOMPARE(lines.filter(QStringLiteral("ben,8,huit,name,3,3,0,")).size(), 1);
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^ana,8,eight,name,1,0,1,.*,missed,en$"))).size(), 1);
        QVERIFY(t.find<QLabel>("lblClassStatus")->text().contains(QStringLiteral("3b.csv")));

        // A file that cannot be written is one line too, and nothing else changes.
        t.prompts.inputs.enqueue(folder.filePath(QStringLiteral("no/such/folder/3b.csv")));
        QTest::mouseClick(t.find<QPushButton>("cmdSaveClass"), Qt::LeftButton);
        QVERIFY(t.find<QLabel>("lblClassStatus")->text().startsWith(QStringLiteral("The file ")));
        QCOMPARE(t.prompts.count(FakePrompts::Shown::Kind::Message), 0);
    }

    void howLongAgoReads_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("text");
        const QDateTime noon(QDate(2026, 3, 10), QTime(12, 0));
        QTest::newRow("never") << QDateTime() << "never";
        QTest::newRow("this morning") << noon.addSecs(-4 * 3600) << "today";
        QTest::newRow("late last night") << noon.addSecs(-13 * 3600) << "yesterday";
        QTest::newRow("three days") << noon.addDays(-3) << "3 days ago";
        QTest::newRow("a clock ahead") << noon.addDays(2) << "today";
    }

    // Days are counted by the calendar, not by 24 hours.
    void howLongAgoReads()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, text);
        QCOMPARE(howLongAgo(when, QDateTime(QDate(2026, 3, 10), QTime(12, 0))), text);
    }
};

QTEST_MAIN(TestClassView)
#include "test_classview.moc"
