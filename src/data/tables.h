#pragma once

#include <QDir>
#include <QString>

#include <array>

inline constexpr int kNameCount = 101;
inline constexpr int kColorTableSize = 21;

using NameTable = std::array<QString, kNameCount>;
using ColorTable = std::array<QString, kColorTableSize>;

inline const QString kNameFile = QStringLiteral("numbers.dat");
inline const QString kColorFile = QStringLiteral("colors.dat");

struct TableResult {
    QString file;   // the file that failed, empty on success
    QString error;  // what is wrong with it
    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

// Start-up fill, first step: ColorTable 0..7 from the first eight entries of the name file.
[[nodiscard]] TableResult fillColorsFromNameFile(const QDir& folder, ColorTable& colors);
// Start-up fill, second step: NameTable 0..100 from the name file.
[[nodiscard]] TableResult fillNames(const QDir& folder, NameTable& names);

// Rewrites the name file with the built-in names and reads it back, then writes,
// reads back and deletes the colour list. When a write or a read-back fails the
// tables take the built-in lists in memory and the result names the file.
[[nodiscard]] TableResult regenerateTables(const QDir& folder, NameTable& names, ColorTable& colors);
