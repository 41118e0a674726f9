#pragma once

#include <QString>

class RandomSource;

// The picture the counting panel opens with.
inline const QString kStartColorFile = QStringLiteral("red.bmp");

// The one drill record that every drill screen reads and writes. The initial values
// are the start values: the program's start and a drill screen's opening set them.
struct DrillState {
    int currentNumber = 0;  // -1 right after Start Over, else 0..100
    int rangeBound = 10;    // 10, 20, 50 or 100: the limit of a mixed pick
    int colorIndex = -1;    // ColorTable entry the counting panel takes at its next Start Over
    QString colorFile = kStartColorFile;
    int numRight = 0;
    int numWrong = 0;
    int numTotal = 0;
    int percentRight = 0;
};

inline constexpr int kHighestNumber = 100;
inline constexpr int kColorCount = 8;

void ResetScore(DrillState& state);

// Next number of an in-order drill, for the bound chosen on the calling screen.
// Wraps to 0 after bound; a drill already past a narrowed bound keeps climbing,
// but after 100 comes 0 so the number always names a NameTable entry.
void StepInOrder(DrillState& state, int bound);

// Reseeds from the clock's seconds, then draws the number (1..rangeBound) and the colour index.
void PickRandomNumber(DrillState& state, RandomSource& random);

void NextColor(DrillState& state);

// Precondition: numRight + numWrong >= 1.
void UpdateScore(DrillState& state);

// One blank, then the decimal digits: 7 -> " 7".
[[nodiscard]] QString numberText(int value);
