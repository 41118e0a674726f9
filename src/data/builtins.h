#pragma once

#include <QStringList>

// The program's fixed lists: the names of 0..100 and the counting-picture files.
[[nodiscard]] const QStringList& builtinNames();
[[nodiscard]] const QStringList& builtinPictures();
