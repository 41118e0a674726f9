// The drill rules apart from any widget: opening, range choice, Next Number, Check
// Answer, Start Over and the score, on one drill state shared by several sessions.
#include "data/builtins.h"
#include "data/spellednames.h"
#include "drill/drillsession.h"
#include "drill/randomsource.h"
#include "fakes/fakejournal.h"

#include <QTest>

#include <array>
#include <optional>

// These types travel in QTest data rows, so addColumn and QFETCH need them registered with the
// meta-type system.
Q_DECLARE_METATYPE(DrillMethod)
Q_DECLARE_METATYPE(DrillRules)
Q_DECLARE_METATYPE(Score)

namespace {
// One shared drill state with the built-in names and pictures, as the screens have it.
struct Shared {
    // Fills the name of every number from 0 to kHighestNumber and the first kColorCount colour
    // slots from the built-in lists, as the screens have them at start.
    Shared()
    {
        for (int n = 0; n <= kHighestNumber; ++n)
            names[static_cast<std::size_t>(n)] = builtinNames()[n];
        for (int k = 0; k < kColorCount; ++k)
            colors[static_cast<std::size_t>(k)] = builtinPictures()[k];
    }
    // Each session made here is handed this one state, random source, name list and colour list;
    // the tests read a session's changes from shared.state, and sessions built from one Shared see
    // each other's moves.
    DrillSession session(DrillRules rules, AnswerJournal* journal = nullptr)
    {
        return {rules, state, random, names, colors, journal};
    }

    DrillState state;
    // The seconds counter the random source reads; each read returns it modulo 60 and then
    // advances it.
    int second = 0;
    // The lambda holds this, so a Shared must stay where it was built; each test makes one as a
    // local and never copies it.
    RandomSource random{[this] { return second++ % 60; }};
    std::array<QString, kHighestNumber + 1> names;
    std::array<QString, 21> colors;
};

// kLearn alone sets the first flag, and the tests pair it with an opening that puts red.bmp back
// and a Start Over that takes the next colour; kTestName alone sets the second flag, paired with a
// Start Over that selects 0 - 10.
constexpr DrillRules kLearn{DrillMethod::Learning, true, false};
constexpr DrillRules kLearnName{DrillMethod::LearningNames, false, false};
constexpr DrillRules kTestName{DrillMethod::TestingNames, false, true};
constexpr DrillRules kTestNumber{DrillMethod::TestingNumbers, false, false};

// The numbers of `count` in-order steps with the screen's bound.
QList<int> stepsInOrder(DrillSession& session, int screenBound, int count)
{
    QList<int> seen;
    for (int i = 0; i < count; ++i)
        seen.append(session.nextNumber(DrillOrder::InOrder, screenBound).number);
    return seen;
}

// Answers the number on show: its expected answer when right, something else when not.
Verdict answer(DrillSession& session, const Question& question, bool right, const Shared& shared)
{
    // The expected answer is the built-in English name of the asked number, so a wrong answer made
    // by appending x always differs from it.
    const QString correct = shared.names[static_cast<std::size_t>(question.number)];
    return session.checkAnswer(right ? correct : correct + QLatin1Char('x'));
}
}  // namespace

class TestDrillSession : public QObject {
    Q_OBJECT
private slots:
    void openingTakesStartValues_data();
    void openingTakesStartValues();
    void inOrderFollowsTheScreensBound_data();
    void inOrderFollowsTheScreensBound();
    void mixedPicksFollowTheSharedBound();
    void nextNumberShowsTheNumberAndItsName();
    void judgedExactly_data();
    void judgedExactly();
    void score_data();
    void score();
    void startOver_data();
    void startOver();
    void checkAfterStartOverElsewhereJudgesTheAskedNumber();
    void journalKeepsTheAnswerToTheNumberShown_data();
    void journalKeepsTheAnswerToTheNumberShown();
    void anotherNumbersLanguage();
};

void TestDrillSession::openingTakesStartValues_data()
{
    QTest::addColumn<DrillRules>("rules");
    QTest::addColumn<QString>("colorFile");
    QTest::newRow("counting panel restarts its picture") << kLearn << "red.bmp";
    QTest::newRow("others leave the picture") << kTestName << "blue.bmp";
}

void TestDrillSession::openingTakesStartValues()
{
    QFETCH(DrillRules, rules);
    QFETCH(QString, colorFile);
    Shared shared;
    // Every field starts away from its opening value, so each check below shows that open() wrote
    // the field rather than left it.
    shared.state = {55, 50, 5, QStringLiteral("blue.bmp"), 3, 2, 5, 60};
    DrillSession session = shared.session(rules);
    const Opening opening = session.open();
    // Opening shows 0 with its label text and name and selects the 0 - 10 range.
    QCOMPARE(opening.labels.number, QStringLiteral(" 0"));
    QCOMPARE(opening.labels.name, QStringLiteral("zero"));
    QCOMPARE(opening.rangeBound, 10);
    const DrillState& state = shared.state;
    QCOMPARE(state.currentNumber, 0);
    QCOMPARE(state.rangeBound, 10);
    // The colour index goes to -1, so the next colour step gives 0.
    QCOMPARE(state.colorIndex, -1);
    // The counting rules put red.bmp back; Test Name keeps the blue.bmp set above.
    QCOMPARE(state.colorFile, colorFile);
    QCOMPARE(state.numRight + state.numWrong + state.numTotal + state.percentRight, 0);
    QCOMPARE(session.score(), Score{});
}

void TestDrillSession::inOrderFollowsTheScreensBound_data()
{
    QTest::addColumn<bool>("startOver");
    QTest::addColumn<int>("sharedBound");  // the range another screen chose last
    QTest::addColumn<int>("screenBound");
    QTest::addColumn<QList<int>>("expected");
    // From the opening the first in-order step gives 1; after Start Over the number is -1 and the
    // first step gives 0.
    QTest::newRow("after opening") << false << 10 << 10 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1};
    QTest::newRow("after Start Over") << true << 10 << 10 << QList<int>{0, 1, 2};
    QTest::newRow("screen 0-20, shared 100") << false << 100 << 20 << QList<int>{1, 2, 3};
    // The wrap follows the bound the screen passes: with screen 10 and shared 100 the step after
    // 10 is 0, and with screen 50 and shared 10 the climb passes 10 on to 11.
    QTest::newRow("screen 0-10 wraps though shared is 100")
        << false << 100 << 10 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0};
    QTest::newRow("screen 0-50 passes the shared 10")
        << false << 10 << 50 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
}

void TestDrillSession::inOrderFollowsTheScreensBound()
{
    QFETCH(bool, startOver);
    QFETCH(int, sharedBound);
    QFETCH(int, screenBound);
    QFETCH(QList<int>, expected);
    Shared shared;
    DrillSession session = shared.session(kTestNumber);
    (void)session.open();
    if (startOver)
        (void)session.startOver();
    // chooseRange sets the shared bound, and the in-order steps leave it as chosen.
    session.chooseRange(sharedBound);
    QCOMPARE(stepsInOrder(session, screenBound, static_cast<int>(expected.size())), expected);
    QCOMPARE(shared.state.rangeBound, sharedBound);
}

void TestDrillSession::mixedPicksFollowTheSharedBound()
{
    Shared shared;
    DrillSession learnName = shared.session(kLearnName);
    (void)learnName.open();
    learnName.chooseRange(50);
    // Another screen opens: the shared bound is 10 again, whatever this screen selected.
    DrillSession testName = shared.session(kTestName);
    (void)testName.open();
    for (int i = 0; i < 200; ++i) {
        // Mixed picks ignore the bound passed in and use the shared 10, so with 50 passed every
        // pick stays in 1 - 10.
        const int n = learnName.nextNumber(DrillOrder::Mixed, 50).number;
        QVERIFY2(n >= 1 && n <= 10, qPrintable(QString::number(n)));
    }
    // Raising the shared bound to 100 lets picks go above 10; the test needs at least one of 200
    // picks to do so.
    learnName.chooseRange(100);
    bool above10 = false;
    for (int i = 0; i < 200; ++i)
        above10 = above10 || learnName.nextNumber(DrillOrder::Mixed, 100).number > 10;
    QVERIFY(above10);
}

void TestDrillSession::nextNumberShowsTheNumberAndItsName()
{
    Shared shared;
    DrillSession session = shared.session(kLearn);
    (void)session.open();
    // Setting the number to 20 makes the next in-order step ask 21.
    shared.state.currentNumber = 20;
    const Question question = session.nextNumber(DrillOrder::InOrder, 100);
    QCOMPARE(question.number, 21);
    QCOMPARE(question.labels.number, QStringLiteral(" 21"));
    QCOMPARE(question.labels.name, QStringLiteral("twenty-one"));
    // The counting rules' opening set red.bmp, and the question carries that picture.
    QCOMPARE(question.colorFile, QStringLiteral("red.bmp"));
    // Learning rules show the number and its name and ask for no answer.
    QVERIFY(question.layout.showsNumber && question.layout.showsName && !question.layout.asksAnswer);
}

void TestDrillSession::judgedExactly_data()
{
    QTest::addColumn<DrillMethod>("method");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("right");
    const DrillMethod names = DrillMethod::TestingNames;
    const DrillMethod digits = DrillMethod::TestingNumbers;

    // Names are matched character for character: case, hyphen, blanks and digits all count, and no
    // answer is trimmed.
    QTest::newRow("name 21") << names << 21 << "twenty-one"
                             << "twenty-one" << true;
    QTest::newRow("name 21 capital") << names << 21 << "Twenty-one"
                                     << "twenty-one" << false;
    QTest::newRow("name 21 blank for hyphen") << names << 21 << "twenty one"
                                              << "twenty-one" << false;
    QTest::newRow("name 21 no hyphen") << names << 21 << "twentyone"
                                       << "twenty-one" << false;
    QTest::newRow("name 21 trailing blank") << names << 21 << "twenty-one "
                                            << "twenty-one" << false;
    QTest::newRow("name 21 digits") << names << 21 << "21"
                                    << "twenty-one" << false;
    QTest::newRow("name 0") << names << 0 << "zero"
                            << "zero" << true;
    QTest::newRow("name 0 digit") << names << 0 << "0"
                                  << "zero" << false;
    QTest::newRow("name 100") << names << 100 << "one hundred"
                              << "one hundred" << true;
    QTest::newRow("name 100 two blanks") << names << 100 << "one  hundred"
                                         << "one hundred" << false;
    QTest::newRow("name empty") << names << 5 << ""
                                << "five" << false;
    // A learning method gets the same exact judgement when its answer is checked.
    QTest::newRow("learn name 21 upper") << DrillMethod::LearningNames << 21 << "TWENTY-ONE"
                                         << "twenty-one" << false;

    // Digits are matched as typed too: no blank, leading zero or missing digit is accepted.
    QTest::newRow("number 21") << digits << 21 << "21"
                               << "21" << true;
    QTest::newRow("number 21 leading blank") << digits << 21 << " 21"
                                             << "21" << false;
    QTest::newRow("number 21 leading zero") << digits << 21 << "021"
                                            << "21" << false;
    QTest::newRow("number 21 trailing blank") << digits << 21 << "21 "
                                              << "21" << false;
    QTest::newRow("number 21 name") << digits << 21 << "twenty-one"
                                    << "21" << false;
    QTest::newRow("number 0") << digits << 0 << "0"
                              << "0" << true;
    QTest::newRow("number 0 as 00") << digits << 0 << "00"
                                    << "0" << false;
    QTest::newRow("number 100") << digits << 100 << "100"
                                << "100" << true;
    QTest::newRow("number 100 as 10") << digits << 100 << "10"
                                      << "100" << false;
    QTest::newRow("number empty") << digits << 9 << ""
                                  << "9" << false;
    QTest::newRow("learn number 7 blank") << DrillMethod::LearningNumbers << 7 << " 7"
                                          << "7" << false;
}

void TestDrillSession::judgedExactly()
{
    QFETCH(DrillMethod, method);
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(bool, right);
    Shared shared;
    DrillSession session = shared.session({method, false, false});
    (void)session.open();
    // One below the wanted number, so the in-order step with bound 100 asks exactly that number;
    // for 0 this is -1, which steps to 0.
    shared.state.currentNumber = number - 1;
    QCOMPARE(session.nextNumber(DrillOrder::InOrder, 100).number, number);

    const Verdict verdict = session.checkAnswer(typed);
    QCOMPARE(verdict.expected, expected);
    QCOMPARE(verdict.right, right);
    // A Score reads right, wrong, total, percent, so one judged answer gives a total of 1 and
    // either 100 or 0 percent.
    QCOMPARE(verdict.score, right ? (Score{1, 0, 1, 100}) : (Score{0, 1, 1, 0}));
}

void TestDrillSession::score_data()
{
    QTest::addColumn<QString>("answers");  // R right, W wrong, S Start Over
    QTest::addColumn<Score>("expected");
    // Each R or W asks a fresh Mixed number up to 10 and answers it through answer().
    QTest::newRow("first right") << "R" << Score{1, 0, 1, 100};
    QTest::newRow("first wrong") << "W" << Score{0, 1, 1, 0};
    // 2 of 3 is 66.67, truncated to 66.
    QTest::newRow("2 of 3 is 66, not 67") << "RRW" << Score{2, 1, 3, 66};
    QTest::newRow("1 of 3 is 33") << "WRW" << Score{1, 2, 3, 33};
    // After Start Over the right and wrong counts begin again, so the one right answer gives 100.
    QTest::newRow("counts again after Start Over") << "RWWSR" << Score{1, 0, 1, 100};
    // The percent is worked out at the next judged answer; the screen empties its labels meanwhile.
    QTest::newRow("Start Over leaves the percent") << "RWS" << Score{0, 0, 0, 50};
}

void TestDrillSession::score()
{
    QFETCH(QString, answers);
    QFETCH(Score, expected);
    Shared shared;
    DrillSession session = shared.session(kTestName);
    (void)session.open();
    std::optional<Verdict> last;  // of the last step, when it was an answer
    for (const QChar step : answers) {
        // Cleared at every step, so a trailing Start Over leaves no verdict to compare.
        last.reset();
        if (step == QLatin1Char('S')) {
            (void)session.startOver();
            continue;
        }
        const Question question = session.nextNumber(DrillOrder::Mixed, 10);
        last = answer(session, question, step == QLatin1Char('R'), shared);
    }
    QCOMPARE(session.score(), expected);
    // The screen shows the score the verdict carries: it already counts the answer judged.
    if (last)
        QCOMPARE(last->score, expected);
}

void TestDrillSession::startOver_data()
{
    QTest::addColumn<DrillRules>("rules");
    QTest::addColumn<int>("rangeBound");
    QTest::addColumn<int>("rangeToSelect");  // 0: the selected range stays
    QTest::addColumn<QString>("colorFile");
    // After one answer in 0 - 50, Test Name asks the screen to select 0 - 10 and sets the shared
    // bound to it; the other rules ask for no range and keep 50.
    QTest::newRow("test name selects 0 - 10") << kTestName << 10 << 10 << "red.bmp";
    QTest::newRow("learn name keeps its range") << kLearnName << 50 << 0 << "red.bmp";
    // The counting rules move from the opening's red.bmp on to black.bmp.
    QTest::newRow("counting panel takes the next colour") << kLearn << 50 << 0 << "black.bmp";
}

void TestDrillSession::startOver()
{
    QFETCH(DrillRules, rules);
    QFETCH(int, rangeBound);
    QFETCH(int, rangeToSelect);
    QFETCH(QString, colorFile);
    Shared shared;
    DrillSession session = shared.session(rules);
    (void)session.open();
    session.chooseRange(50);
    const Question question = session.nextNumber(DrillOrder::InOrder, 50);
    // Only rules that ask for an answer take one, so only their wrong count is non-zero before
    // Start Over.
    if (question.layout.asksAnswer)
        (void)answer(session, question, false, shared);
    // A copy, kept to show which counters Start Over leaves alone.
    const DrillState before = shared.state;

    const StartedOver startedOver = session.startOver();
    const DrillState& state = shared.state;
    // An empty optional, meaning no range to select, compares as 0.
    QCOMPARE(startedOver.rangeToSelect.value_or(0), rangeToSelect);
    QCOMPARE(state.rangeBound, rangeBound);
    QCOMPARE(state.colorFile, colorFile);
    QCOMPARE(state.currentNumber, -1);
    QCOMPARE(state.numRight, 0);
    QCOMPARE(state.numWrong, 0);
    // Start Over clears right and wrong but leaves the total and the percent in the state as they
    // were.
    QCOMPARE(state.numTotal, before.numTotal);
    QCOMPARE(state.percentRight, before.percentRight);
    // The number is -1 after Start Over, so the next in-order step asks 0.
    QCOMPARE(session.nextNumber(DrillOrder::InOrder, 50).number, 0);
}

void TestDrillSession::checkAfterStartOverElsewhereJudgesTheAskedNumber()
{
    Shared shared;
    DrillSession test = shared.session(kTestName);
    DrillSession learn = shared.session(kLearnName);
    (void)test.open();
    shared.state.currentNumber = 41;
    // 41 steps on to 42, the number this session asks.
    QCOMPARE(test.nextNumber(DrillOrder::InOrder, 100).number, 42);
    (void)learn.startOver();
    // Start Over on another session moves the shared number to -1.
    QCOMPARE(shared.state.currentNumber, -1);

    // The check still judges 42, the number this session asked, not the shared -1.
    const Verdict verdict = test.checkAnswer(QStringLiteral("forty-two"));
    QCOMPARE(verdict.expected, QStringLiteral("forty-two"));
    QVERIFY(verdict.right);
}

void TestDrillSession::journalKeepsTheAnswerToTheNumberShown_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("verdictRight");  // judged against the shared number, as the screen says
    QTest::addColumn<bool>("keptRight");     // judged against the number the screen shows
    QTest::newRow("the name of the number shown") << "one" << false << true;
    QTest::newRow("the name of the shared number") << "two" << true << false;
    QTest::newRow("neither") << "three" << false << false;
}

// Test Name shows 1; Test Number, answered since, has moved the shared number on to 2.
void TestDrillSession::journalKeepsTheAnswerToTheNumberShown()
{
    QFETCH(QString, typed);
    QFETCH(bool, verdictRight);
    QFETCH(bool, keptRight);
    Shared shared;
    FakeJournal journal;
    DrillSession testName = shared.session(kTestName, &journal);
    DrillSession testNumber = shared.session(kTestNumber, &journal);
    (void)testName.open();
    // In-order steps move the shared number: Test Name asks 1, then Test Number steps it on to 2.
    QCOMPARE(testName.nextNumber(DrillOrder::InOrder, 10).number, 1);
    QCOMPARE(testNumber.nextNumber(DrillOrder::InOrder, 10).number, 2);
    (void)testNumber.checkAnswer(QStringLiteral("2"));
    // Test Number's own answer was kept too; clearing the journal leaves only Test Name's entry to
    // check.
    journal.kept.clear();

    // The verdict and the kept entry can disagree: with two the verdict is right while the entry,
    // about 1, is wrong.
    QCOMPARE(testName.checkAnswer(typed).right, verdictRight);
    // The one check adds one entry, about the number 1 that Test Name shows, with the text as
    // typed.
    QCOMPARE(journal.kept.size(), 1);
    QCOMPARE(journal.kept[0].number, 1);
    QCOMPARE(journal.kept[0].typed, typed);
    QCOMPARE(journal.kept[0].right, keptRight);
}

// In French the labels and the judged names are French, each answer is kept as French,
// and Mixed asks for the French states; digits are judged as ever.
void TestDrillSession::anotherNumbersLanguage()
{
    Shared shared;
    FakeJournal journal;
    journal.states = NumberStates{};
    DrillSession testName = shared.session(kTestName, &journal);
    DrillSession testNumber = shared.session(kTestNumber, &journal);
    (void)testName.open();
    // Each session holds its own language, so both are switched.
    testName.setNumbers(NumbersLanguage::French, spelledNames(NumbersLanguage::French));
    testNumber.setNumbers(NumbersLanguage::French, spelledNames(NumbersLanguage::French));
    // The opening number 0 now takes its French label, with the accented e.
    QCOMPARE(testName.labelsOf(testName.shownNumber()).name, QStringLiteral("z\u00e9ro"));

    // Typed without the accent the answer is wrong, and the verdict marks that only accents differ
    // while expecting the accented name.
    const Verdict accents = testName.checkAnswer(QStringLiteral("zero"));
    QVERIFY(!accents.right);
    QVERIFY(accents.accentsOnly);
    QCOMPARE(accents.expected, QStringLiteral("z\u00e9ro"));

    const Question one = testName.nextNumber(DrillOrder::InOrder, 10);
    QCOMPARE(one.labels.name, QStringLiteral("un"));
    const Verdict right = testName.checkAnswer(QStringLiteral("un"));
    QVERIFY(right.right);
    QVERIFY(!right.accentsOnly);
    // Both checks, the wrong and the right one, are kept; the second holds the right answer in
    // French.
    QCOMPARE(journal.kept.size(), 2);
    QCOMPARE(journal.kept[1].language, NumbersLanguage::French);
    QVERIFY(journal.kept[1].right);

    (void)testName.nextNumber(DrillOrder::Mixed, 10);
    // Only the Mixed pick asks the journal; the in-order steps before it added nothing to askedIn,
    // and the one request is in French.
    QCOMPARE(journal.askedIn, QList<NumbersLanguage>{NumbersLanguage::French});
    const Question digits = testNumber.nextNumber(DrillOrder::InOrder, 10);
    // Digits are judged as typed whatever the language, and the entry still carries the session's
    // French.
    QVERIFY(testNumber.checkAnswer(QString::number(digits.number)).right);
    QCOMPARE(journal.kept.last().language, NumbersLanguage::French);

    // Back to English: exact as ever, the English name.
    testName.setNumbers(NumbersLanguage::English, NumberNames(shared.names));
    // Handed English names built from the built-in list, the session labels 1 as one again.
    QCOMPARE(testName.labelsOf(1).name, QStringLiteral("one"));
    QCOMPARE(testName.numbersLanguage(), NumbersLanguage::English);
}

// No QApplication is created; the sessions here build no widget.
QTEST_APPLESS_MAIN(TestDrillSession)
#include "test_drillsession.moc"
