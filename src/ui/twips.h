#pragma once

#include <QRect>

// Layout units of the screens: 1440 twips to the inch, 15 to a pixel at 96 DPI.
[[nodiscard]] constexpr int twips(int value)
{
    return (value >= 0 ? value + 7 : value - 7) / 15;
}

// A box in twips: left, top, width, height.
struct TwipsBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

[[nodiscard]] inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}
[[nodiscard]] inline QRect twipsRect(const TwipsBox& box)
{
    return twipsRect(box.left, box.top, box.width, box.height);
}
