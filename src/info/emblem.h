#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

class QPainter;

// The program's emblem: a round bird beside a tally of five, 83 x 71 pixels, 24-bit,
// on light grey. Drawn when asked, so no picture file ships with the program.
inline constexpr QSize kEmblemSize(83, 71);
inline constexpr QColor kEmblemBackground(192, 192, 192);
[[nodiscard]] QImage tallybirdEmblem();

// The bird and the tally alone, without the background, in the emblem's own
// coordinates (kEmblemSize). Drawn from shapes, so a scaled painter draws them
// sharp at any size: the desktop icons are drawn this way.
void drawEmblemFigures(QPainter& painter);

// The desktop icon of side x side pixels: the figures centred on a rounded plate of the
// emblem's grey, on nothing. The windows carry it too.
[[nodiscard]] QImage tallybirdIcon(int side);
