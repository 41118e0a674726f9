#pragma once

#include <QImage>

// The program's emblem: a round bird beside a tally of five, 83 x 71 pixels, 24-bit,
// on light grey. Drawn when asked, so no picture file ships with the program.
[[nodiscard]] QImage tallybirdEmblem();
