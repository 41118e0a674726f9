// Mixed practice that brings missed numbers back: the weighted pick, and the session
// handing each judged answer on.
#include "data/tables.h"
#include "drill/drillsession.h"
#include "drill/randomsource.h"
#include "drill/weightedpick.h"
#include "fakes/fakejournal.h"

#include <QTest>

#include <array>
#include <functional>
#include <map>

Q_DECLARE_METATYPE(NumberStates)

namespace {
constexpr std::uint32_t kSeed = 20261213;
constexpr int kPicks = 20000;

// Each number's state by a rule over the number.
NumberStates statesBy(const std::function<NumberState(int)>& rule)
{
    NumberStates states{};
    for (int n = 0; n <= kHighestNumber; ++n)
        states[static_cast<std::size_t>(n)] = rule(n);
    return states;
}

}  // namespace

class TestWeightedPick : public QObject {
    Q_OBJECT
private slots:
    void sharesFollowTheWeights_data();
    void sharesFollowTheWeights();
    void withoutStatesMixedPicksAsEver();
    void sessionHandsOnEachJudgedAnswer();
};

void TestWeightedPick::sharesFollowTheWeights_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<NumberStates>("states");
    QTest::addColumn<double>("missed");
    QTest::addColumn<double>("notAsked");
    QTest::addColumn<double>("learning");
    QTest::addColumn<double>("known");
    // 1-2 missed (2 x 4), 3-5 learning (3 x 2), 6-8 known (3 x 1), 9-10 not asked (2 x 2): 21 in all.
    QTest::newRow("one of each, 0 - 10") << 10 << statesBy([](int n) {
        return n <= 2   ? NumberState::Missed
               : n <= 5 ? NumberState::Learning
               : n <= 8 ? NumberState::Known
                        : NumberState::NotAsked;
    }) << 8 / 21.0 << 4 / 21.0 << 6 / 21.0
                                         << 3 / 21.0;
    // Ten missed among ninety known: 40 against 90.
    QTest::newRow("ten missed, 0 - 100") << 100 << statesBy([](int n) {
        return n % 10 == 3 ? NumberState::Missed : NumberState::Known;
    }) << 40 / 130.0 << 0.0 << 0.0 << 90 / 130.0;
    // Missed numbers outside the range (and 0, which a mixed pick never gives) stay out.
    QTest::newRow("missed outside 0 - 20")
        << 20 << statesBy([](int n) { return n == 0 || n > 20 ? NumberState::Missed : NumberState::Known; }) << 0.0
        << 0.0 << 0.0 << 1.0;
    QTest::newRow("nothing asked yet: even")
        << 50 << statesBy([](int) { return NumberState::NotAsked; }) << 0.0 << 1.0 << 0.0 << 0.0;
}

void TestWeightedPick::sharesFollowTheWeights()
{
    QFETCH(int, bound);
    QFETCH(NumberStates, states);
    QFETCH(double, missed);
    QFETCH(double, notAsked);
    QFETCH(double, learning);
    QFETCH(double, known);

    RandomSource random([] { return 7; }, kSeed);
    DrillState state;
    state.rangeBound = bound;
    std::map<NumberState, int> picked;
    std::map<int, int> perNumber;
    for (int i = 0; i < kPicks; ++i) {
        pickWeightedNumber(state, random, states);
        QVERIFY2(state.currentNumber >= 1 && state.currentNumber <= bound,
                 qPrintable(QString::number(state.currentNumber)));
        QVERIFY(state.colorIndex >= 1 && state.colorIndex <= bound);
        ++picked[states[static_cast<std::size_t>(state.currentNumber)]];
        ++perNumber[state.currentNumber];
    }
    // A share p over 20,000 independent picks has a standard deviation of at most
    // sqrt(0.25 / 20000) = 0.0035; 0.015 is more than four of them, and with the fixed
    // seed the figures are the same at every run.
    const double tolerance = 0.015;
    const std::pair<NumberState, double> expected[] = {{NumberState::Missed, missed},
                                                       {NumberState::NotAsked, notAsked},
                                                       {NumberState::Learning, learning},
                                                       {NumberState::Known, known}};
    for (const auto& [which, share] : expected) {
        const double seen = picked[which] / double(kPicks);
        QVERIFY2(std::abs(seen - share) <= tolerance,
                 qPrintable(QStringLiteral("state %1: share %2, expected %3").arg(int(which)).arg(seen).arg(share)));
    }
    // Within a state every number has its turn: no number of the range is left out.
    QCOMPARE(int(perNumber.size()), bound);
}

void TestWeightedPick::withoutStatesMixedPicksAsEver()
{
    const auto names = builtinNameTable();
    const std::array<QString, 8> colors;

    // The same seed and clock on both sides: a session whose journal asks for no weighting
    // picks exactly the numbers the plain pick gives.
    RandomSource plainRandom([] { return 12; }, kSeed);
    DrillState plain;
    plain.rangeBound = 100;
    RandomSource sessionRandom([] { return 12; }, kSeed);
    DrillState shared;
    FakeJournal journal;
    DrillSession session({DrillMethod::TestingNames, false, false}, shared, sessionRandom, names, colors, &journal);
    (void)session.open();
    session.chooseRange(100);
    for (int i = 0; i < 200; ++i) {
        PickRandomNumber(plain, plainRandom);
        QCOMPARE(session.nextNumber(DrillOrder::Mixed, 100).number, plain.currentNumber);
    }
    QCOMPARE(journal.asked.size(), 200);

    // With states, the same seed gives the weighted pick's numbers; in order stays in order.
    journal.states = statesBy([](int n) { return n == 40 ? NumberState::Missed : NumberState::Known; });
    RandomSource weightedRandom([] { return 12; }, 99);
    RandomSource sessionRandom2([] { return 12; }, 99);
    DrillState weighted;
    weighted.rangeBound = 100;
    DrillSession again({DrillMethod::TestingNumbers, false, false}, shared, sessionRandom2, names, colors, &journal);
    (void)again.open();
    again.chooseRange(100);
    for (int i = 0; i < 200; ++i) {
        pickWeightedNumber(weighted, weightedRandom, *journal.states);
        QCOMPARE(again.nextNumber(DrillOrder::Mixed, 100).number, weighted.currentNumber);
    }
    (void)again.startOver();
    QCOMPARE(again.nextNumber(DrillOrder::InOrder, 100).number, 0);
    QCOMPARE(again.nextNumber(DrillOrder::InOrder, 100).number, 1);
}

void TestWeightedPick::sessionHandsOnEachJudgedAnswer()
{
    const auto names = builtinNameTable();
    const std::array<QString, 8> colors;
    DrillState shared;
    RandomSource random([] { return 3; }, kSeed);
    FakeJournal journal;

    DrillSession testName({DrillMethod::TestingNames, false, false}, shared, random, names, colors, &journal);
    (void)testName.open();
    QCOMPARE(testName.nextNumber(DrillOrder::InOrder, 10).number, 1);
    QVERIFY(testName.checkAnswer(QStringLiteral("one")).right);
    QCOMPARE(testName.nextNumber(DrillOrder::InOrder, 10).number, 2);
    QVERIFY(!testName.checkAnswer(QStringLiteral("Two")).right);
    DrillSession learnNumber({DrillMethod::LearningNumbers, false, false}, shared, random, names, colors, &journal);
    (void)learnNumber.open();
    QCOMPARE(learnNumber.nextNumber(DrillOrder::InOrder, 10).number, 1);
    QVERIFY(learnNumber.checkAnswer(QStringLiteral("1")).right);
    // Learn Name and Number asks nothing: it hands on nothing, and never asks for weights.
    DrillSession learn({DrillMethod::Learning, true, false}, shared, random, names, colors, &journal);
    (void)learn.open();
    (void)learn.nextNumber(DrillOrder::Mixed, 10);
    QVERIFY(journal.asked.isEmpty());

    QCOMPARE(journal.kept.size(), 3);
    const struct {
        DrillMethod method;
        int number;
        const char* typed;
        bool right;
    } expected[] = {{DrillMethod::TestingNames, 1, "one", true},
                    {DrillMethod::TestingNames, 2, "Two", false},
                    {DrillMethod::LearningNumbers, 1, "1", true}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(journal.kept[i].method, expected[i].method);
        QCOMPARE(journal.kept[i].number, expected[i].number);
        QCOMPARE(journal.kept[i].typed, QLatin1String(expected[i].typed));
        QCOMPARE(journal.kept[i].right, expected[i].right);
    }
}

QTEST_APPLESS_MAIN(TestWeightedPick)
#include "test_weightedpick.moc"
