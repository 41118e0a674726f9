#pragma once

#include <QString>

// The teacher's file without a window: writes the user's journal to `file` ("-" for
// standard output) and returns the exit status: 0, or 2 when the journal cannot be read
// or the file written, said in one line on standard error. Needs the application
// object (QCoreApplication is enough), not a window system.
[[nodiscard]] int exportProgress(const QString& file);

// The teacher's file of a whole class on the school's server: writes it to `file` ("-"
// for standard output) and returns the exit status: 0, or 2 when there is no school's
// server, the class is not one this login may read, or the file cannot be written, said
// in one line on standard error that names the class. Nothing is written on failure.
[[nodiscard]] int exportClassProgress(const QString& className, const QString& file);
