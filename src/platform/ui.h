#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

// Layout units of the screens: 1440 twips to the inch, 15 to a pixel at 96 DPI.
[[nodiscard]] constexpr int twips(int value)
{
    return (value >= 0 ? value + 7 : value - 7) / 15;
}
[[nodiscard]] inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

// Places a widget at its twips box.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

// The screens' faces by their design names; see registerFontSubstitutes().
[[nodiscard]] QFont sansFont(qreal pointSize, bool bold = false);
[[nodiscard]] QFont serifFont(qreal pointSize, bool bold = false, bool italic = false);

// Maps "MS Sans Serif" and "Times New Roman" to metric-compatible faces where they
// are not installed.
void registerFontSubstitutes();

// Gives the widget a solid background of its own colour.
void setBackground(QWidget* widget, const QColor& color);
void setTextColor(QWidget* widget, const QColor& color);

inline const QString kAppTitle = QStringLiteral("Tallybird");

inline constexpr int kVersionMajor = 2;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;
// "Version " + major.minor.revision, plain decimal.
[[nodiscard]] QString versionLine();
