/*
 * Plain functions on the shared DrillState: stepping or picking the current number, cycling the
 * picture index, and keeping the score fields in step.
 */
#include "drill/drillstate.h"

#include "drill/randomsource.h"

void ResetScore(DrillState& state)
{
    state.numRight = 0;
    state.numWrong = 0;
    state.numTotal = 0;
    state.percentRight = 0;
}

void StepInOrder(DrillState& state, int bound)
{
    state.currentNumber += 1;
    // With bound 10, 10 steps to 11 and wraps to 0. From 15 under bound 10 it climbs to 16, since
    // only bound + 1 wraps, until 101 becomes 0.
    if (state.currentNumber == bound + 1 || state.currentNumber > kHighestNumber)
        state.currentNumber = 0;
}

void PickRandomNumber(DrillState& state, RandomSource& random)
{
    random.reseedFromClock();
    state.currentNumber = static_cast<int>(1 + state.rangeBound * random.next());
    state.colorIndex = static_cast<int>(1 + state.rangeBound * random.next());
}

void NextColor(DrillState& state)
{
    state.colorIndex += 1;
    // The index runs 0..7, and 0 follows 7.
    if (state.colorIndex > kColorCount - 1)
        state.colorIndex = 0;
}

void UpdateScore(DrillState& state)
{
    // For example, 2 right and 1 wrong give a total of 3 and 200 / 3 = 66 percent. With no answers
    // the percentage is 0 instead of a division by zero.
    state.numTotal = state.numRight + state.numWrong;
    // Whole part of the exact quotient: integer division of non-negative values truncates the same way.
    state.percentRight = state.numTotal > 0 ? state.numRight * 100 / state.numTotal : 0;
}

QString numberText(int value)
{
    return QLatin1Char(' ') + QString::number(value);
}
