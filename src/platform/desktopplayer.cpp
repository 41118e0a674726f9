/*
 * Maps a player name from the settings to a program to start. It uses whatever locateProgram
 * finds. Off Windows, a name that matches a stored Windows player path falls back to the
 * installation's desktop player.
 */
#include "platform/desktopplayer.h"

#include "platform/commandline.h"

#include <algorithm>

QString locatePlayer(const QString& name, const QDir& ownFolder)
{
    if (QString found = locateProgram(name, ownFolder); !found.isEmpty())
        return found;
#ifdef Q_OS_WIN
    return {};
#else
    static constexpr WindowsPlayer kWindowsPlayers[] = {kXpPlayer, k98Player, k95Player, kMusicMatchPlayer};
    const QString program = name.trimmed();
    const bool standsIn =
        std::any_of(std::begin(kWindowsPlayers), std::end(kWindowsPlayers), [&program](const WindowsPlayer& player) {
            // Both sides are trimmed, so the stored final blank does not matter.
            return program.compare(QLatin1String(player.playerPath).trimmed(), Qt::CaseInsensitive) == 0;
        });
    return standsIn ? locateProgram(kDesktopPlayer, ownFolder) : QString();
#endif
}
