/*
 * Picks the drill's next number with chances proportional to per-state weights. A missed number is
 * four times as likely as a known one, and a not-asked or learning number twice as likely. skillOf
 * maps each drill method to the skill it drills.
 */
#include "drill/weightedpick.h"

#include "drill/drillstate.h"
#include "drill/randomsource.h"

#include <algorithm>

std::optional<Skill> skillOf(DrillMethod method)
{
    switch (method) {
    case DrillMethod::LearningNames:
    case DrillMethod::TestingNames:
        return Skill::Name;
    case DrillMethod::LearningNumbers:
    case DrillMethod::TestingNumbers:
        return Skill::Number;
    // Plain Learning maps to no skill and gives nullopt.
    case DrillMethod::Learning:
        break;
    }
    return std::nullopt;
}

int practiceWeight(NumberState state)
{
    switch (state) {
    case NumberState::Missed:
        return 4;
    case NumberState::NotAsked:
    case NumberState::Learning:
        return 2;
    case NumberState::Known:
        break;
    }
    // Known, and any value outside the listed cases, gets weight 1.
    return 1;
}

void pickWeightedNumber(DrillState& state, RandomSource& random, const NumberStates& states)
{
    random.reseedFromClock();
    // Clamping keeps states indexed only over 1..kHighestNumber, so a rangeBound of 0 still picks
    // 1.
    const int bound = std::clamp(state.rangeBound, 1, kHighestNumber);
    int total = 0;
    for (int n = 1; n <= bound; ++n)
        total += practiceWeight(states[static_cast<std::size_t>(n)]);
    // The draw falls in one number's share of [0, total): its weight wide.
    const double target = total * random.next();
    // Starting at bound covers a target that floating-point rounding leaves at or above the last
    // running sum.
    int picked = bound;
    double reached = 0;
    for (int n = 1; n <= bound; ++n) {
        reached += practiceWeight(states[static_cast<std::size_t>(n)]);
        if (target < reached) {
            picked = n;
            break;
        }
    }
    state.currentNumber = picked;
    // This uses the unclamped rangeBound; for a positive bound, r < 1 gives an index from 1 to
    // rangeBound.
    state.colorIndex = static_cast<int>(1 + state.rangeBound * random.next());
}
