#pragma once

#include "data/fileerror.h"

#include <QDir>
#include <QString>

#include <array>
#include <optional>

inline constexpr int kNameCount = 101;
inline constexpr int kColorTableSize = 21;

using NameTable = std::array<QString, kNameCount>;
using ColorTable = std::array<QString, kColorTableSize>;

inline const QString kNameFile = QStringLiteral("numbers.dat");
inline const QString kColorFile = QStringLiteral("colors.dat");

// The built-in names of 0..100 as a table, for where no name file can be read.
[[nodiscard]] NameTable builtinNameTable();

// Start-up fill, first step: ColorTable 0..7 from the first eight entries of the name
// file; the other entries stay empty.
[[nodiscard]] Expected<ColorTable> readColorTable(const QDir& folder);
// Start-up fill, second step: NameTable 0..100 from the name file.
[[nodiscard]] Expected<NameTable> readNameTable(const QDir& folder);

// Rewrites the name file with the built-in names and reads it back, then writes,
// reads back and deletes the colour list, and fills both tables from what was read.
// When a write, a read-back or the delete fails the tables take the built-in lists in
// memory and the error names the file.
[[nodiscard]] std::optional<FileError> regenerateTables(const QDir& folder, NameTable& names, ColorTable& colors);
