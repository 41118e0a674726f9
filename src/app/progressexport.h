#pragma once

#include <optional>

// The teacher's file without a window: when the command line holds
// "--export-progress FILE", writes the user's journal to FILE and returns the exit
// status (0; 2 when FILE cannot be written, said on standard error). Otherwise
// nothing, and the program starts as usual.
[[nodiscard]] std::optional<int> exportProgressFromCommandLine(int argc, char* argv[]);
