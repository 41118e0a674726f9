#pragma once

#include <QIcon>

// Names the application before QApplication exists: its name (which also names the
// user's data folder, ~/.local/share/tallybird, and the windows' class), its version
// and its desktop entry.
void nameApplication();

// The windows' icon, the emblem as the desktop icons draw it, at the sizes a taskbar,
// a window switcher and a title bar ask for.
[[nodiscard]] QIcon applicationIcon();

// Gives every window applicationIcon() once the first window has painted, whichever
// it is (the agreement, the main window or a message), and every later window from
// the start. Drawing the icon at six sizes takes about a fifth of the start; nothing
// on the way to the first picture on screen needs it. Call once QApplication exists.
void setWindowIconAfterFirstPaint();
