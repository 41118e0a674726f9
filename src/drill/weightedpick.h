#pragma once

#include "drill/answerjournal.h"

class RandomSource;
struct DrillState;

// How often Mixed practice brings a number of this state back, against a known one.
[[nodiscard]] int practiceWeight(NumberState state);

// PickRandomNumber with the numbers 1..rangeBound weighted by their states: the same
// reseed, then one draw for the number and one for the colour index, as ever.
void pickWeightedNumber(DrillState& state, RandomSource& random, const NumberStates& states);
