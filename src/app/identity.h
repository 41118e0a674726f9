#pragma once

#include <QIcon>

// Names the application before QApplication exists: its name (which also names the
// user's data folder, ~/.local/share/tallybird, and the windows' class), its version
// and its desktop entry.
void nameApplication();

// The windows' icon, the emblem as the desktop icons draw it, at the sizes a taskbar,
// a window switcher and a title bar ask for.
[[nodiscard]] QIcon applicationIcon();
