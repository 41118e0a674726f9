/*
 * Checks the free drill functions on a bare DrillState: in-order stepping with its wrap to 0,
 * random picks through a RandomSource fed a seconds value, the colour index step, the score
 * arithmetic and reset, and the number label text. Each case sets only the fields the function
 * under test reads, calls it, and compares the fields it writes. Each data-driven case pairs a
 * _data slot, which QtTest runs first to build named rows, with a slot that runs once per row.
 */
#include "drill/drillstate.h"
#include "drill/randomsource.h"

#include <QTest>

#include <set>

class TestDrill : public QObject {
    Q_OBJECT
private slots:
    void stepInOrder_data();
    void stepInOrder();
    void narrowedRangeClimbsThenWrapsAfterHundred();
    void randomPicksStayInRange_data();
    void randomPicksStayInRange();
    void twoPicksInTheSameSecondDiffer();
    void nextColor_data();
    void nextColor();
    void updateScoreTruncates_data();
    void updateScoreTruncates();
    void resetScoreClearsAllFour();
    void numberTextHasOneLeadingBlank();
};

// Runs `steps` in-order steps from `start` with `bound` and returns what they gave.
static QList<int> steps(int start, int bound, int count)
{
    // A fresh state per call, so only currentNumber, set next, differs between rows; StepInOrder
    // reads it and writes the next number back into it.
    DrillState state;
    state.currentNumber = start;
    QList<int> seen;
    for (int i = 0; i < count; ++i) {
        StepInOrder(state, bound);
        seen.append(state.currentNumber);
    }
    return seen;
}

void TestDrill::stepInOrder_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("bound");
    QTest::addColumn<QList<int>>("expected");
    // From 0 with bound 10 the steps climb to 10, and the step after 10 gives 0, so twelve steps
    // end with 0, 1.
    QTest::newRow("0-10 after load") << 0 << 10 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1};
    // Start Over leaves -1, so the first step gives 0 rather than 1.
    QTest::newRow("0-10 after Start Over") << -1 << 10 << QList<int>{0, 1, 2};
    QTest::newRow("0-20 wraps at 21") << 19 << 20 << QList<int>{20, 0};
    QTest::newRow("0-50 wraps at 51") << 49 << 50 << QList<int>{50, 0};
    QTest::newRow("0-100 wraps at 101") << 99 << 100 << QList<int>{100, 0, 1};
    // The bound only matters at the top: a bound raised while at 7 just keeps counting from 8.
    QTest::newRow("widened at 7 to 0-50") << 7 << 50 << QList<int>{8, 9, 10, 11};
}

void TestDrill::stepInOrder()
{
    QFETCH(int, start);
    QFETCH(int, bound);
    QFETCH(QList<int>, expected);
    // The length of the row's expected list sets how many steps are taken.
    QCOMPARE(steps(start, bound, static_cast<int>(expected.size())), expected);
}

void TestDrill::narrowedRangeClimbsThenWrapsAfterHundred()
{
    // Narrowed from 0-100 to 0-10 at 60: the drill keeps climbing, and after 100 comes 0, never 101.
    const QList<int> seen = steps(60, 10, 42);
    QCOMPARE(seen.first(), 61);
    // Index 39 is the fortieth step, 60 + 40 = 100, and the step after it wraps to 0.
    QCOMPARE(seen.at(39), 100);
    QCOMPARE(seen.at(40), 0);
    QCOMPARE(seen.at(41), 1);
    // Above the bound the drill climbs to 100, not to the bound, and no step leaves 0 - 100.
    for (int n : seen)
        QVERIFY(n >= 0 && n <= 100);
}

void TestDrill::randomPicksStayInRange_data()
{
    QTest::addColumn<int>("bound");
    for (int bound : {10, 20, 50, 100})
        QTest::addRow("bound %d", bound) << bound;
}

void TestDrill::randomPicksStayInRange()
{
    QFETCH(int, bound);
    int second = 0;
    // The lambda gives 0, 1, ... 59, 0, ... on successive calls, so each pick may see a new
    // seconds value.
    RandomSource random([&second] { return second++ % 60; });
    DrillState state;
    state.rangeBound = bound;
    std::set<int> numbers;
    for (int i = 0; i < 5000; ++i) {
        PickRandomNumber(state, random);
        // Random picks run from 1 to the bound, so 0 is never picked, unlike with the in-order
        // step.
        QVERIFY2(state.currentNumber >= 1 && state.currentNumber <= bound,
                 qPrintable(QString::number(state.currentNumber)));
        // A random pick writes colorIndex as well, within the same 1 to bound range.
        QVERIFY(state.colorIndex >= 1 && state.colorIndex <= bound);
        numbers.insert(state.currentNumber);
    }
    // Every number of the range, and only those, turns up over many picks.
    QCOMPARE(static_cast<int>(numbers.size()), bound);
}

void TestDrill::twoPicksInTheSameSecondDiffer()
{
    RandomSource random([] { return 42; });  // the clock stands still
    DrillState state;
    state.rangeBound = 100;
    std::set<int> numbers;
    for (int i = 0; i < 20; ++i) {
        PickRandomNumber(state, random);
        numbers.insert(state.currentNumber);
    }
    // A reseed that replaced the state would give the same number twenty times.
    QVERIFY(numbers.size() > 1);
}

void TestDrill::nextColor_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("after load") << -1 << 0;
    QTest::newRow("3") << 3 << 4;
    QTest::newRow("7 wraps") << 7 << 0;
    // A colour index above 7, as a random pick can leave, goes back to 0 just as 7 does.
    QTest::newRow("57 after a random pick") << 57 << 0;
}

void TestDrill::nextColor()
{
    QFETCH(int, from);
    QFETCH(int, to);
    DrillState state;
    state.colorIndex = from;
    NextColor(state);
    QCOMPARE(state.colorIndex, to);
}

void TestDrill::updateScoreTruncates_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("percent");
    QTest::newRow("first right") << 1 << 0 << 100;
    QTest::newRow("first wrong") << 0 << 1 << 0;
    // 200 / 3 is 66.67; the percent is truncated to 66, and 199 of 200 gives 99 rather than 100.
    QTest::newRow("2 of 3 is 66") << 2 << 1 << 66;
    QTest::newRow("1 of 3 is 33") << 1 << 2 << 33;
    QTest::newRow("199 of 200") << 199 << 1 << 99;
}

void TestDrill::updateScoreTruncates()
{
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(int, percent);
    DrillState state;
    state.numRight = right;
    state.numWrong = wrong;
    UpdateScore(state);
    QCOMPARE(state.numTotal, right + wrong);
    QCOMPARE(state.percentRight, percent);
}

void TestDrill::resetScoreClearsAllFour()
{
    DrillState state;
    state.numRight = 3;
    state.numWrong = 2;
    UpdateScore(state);
    state.currentNumber = 9;
    ResetScore(state);
    QCOMPARE(state.numRight, 0);
    QCOMPARE(state.numWrong, 0);
    QCOMPARE(state.numTotal, 0);
    QCOMPARE(state.percentRight, 0);
    // ResetScore clears the four counters only; the number on show stays.
    QCOMPARE(state.currentNumber, 9);
}

void TestDrill::numberTextHasOneLeadingBlank()
{
    // Every number, whatever its digit count, gets exactly one blank in front.
    QCOMPARE(numberText(7), QStringLiteral(" 7"));
    QCOMPARE(numberText(0), QStringLiteral(" 0"));
    QCOMPARE(numberText(100), QStringLiteral(" 100"));
}

// No QApplication is created, since nothing here builds a widget.
QTEST_APPLESS_MAIN(TestDrill)
#include "test_drill.moc"
