#pragma once

#include <QDir>
#include <QString>

// The players of the set-up screen that exist only on Windows, as the sound settings
// store them (the final blank included), and their choice codes. The stored values
// stay exactly these on every platform, so that the settings file is the same file.
struct WindowsPlayer {
    int choiceCode;
    const char* playerPath;
};
inline constexpr WindowsPlayer kXpPlayer{2, "c:\\program files\\windows media player\\wmplayer.exe "};
inline constexpr WindowsPlayer k98Player{1, "c:\\program files\\windows media player\\mplayer2.exe "};
inline constexpr WindowsPlayer k95Player{19, "c:\\program files\\windows media player\\mplayer.exe "};
inline constexpr WindowsPlayer kMusicMatchPlayer{21, "C:\\Program Files\\MUSICMATCH\\MUSICMATCH Jukebox\\mmjb.exe "};

// The installation's own player: a script that plays a sound file through whichever
// sound system the desktop runs.
inline const QString kDesktopPlayer = QStringLiteral("tallybird-play");

// Where the program a part of a player's command line names lies, as locateProgram
// finds it. Where nothing is found and the part is one of the Windows players (letter
// case and trailing blanks aside), which cannot exist here, it stands for the desktop
// player, found the same way; on Windows it is only itself.
[[nodiscard]] QString locatePlayer(const QString& name, const QDir& ownFolder);
