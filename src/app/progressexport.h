#pragma once

#include <QString>

// The teacher's file without a window: writes the user's journal to file and returns
// the exit status (0; 2 when the file cannot be written, said on standard error).
// Makes the application object itself: no window system is needed.
[[nodiscard]] int exportProgress(int argc, char* argv[], const QString& file);
