#pragma once

#include <QFont>

// The screens' faces by their design names; see registerFontSubstitutes().
[[nodiscard]] QFont sansFont(qreal pointSize, bool bold = false);
[[nodiscard]] QFont serifFont(qreal pointSize, bool bold = false, bool italic = false);

// Maps "MS Sans Serif" and "Times New Roman" to metric-compatible faces where they
// are not installed.
void registerFontSubstitutes();
