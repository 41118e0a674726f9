#include "data/soundsettings.h"

#include "data/datafile.h"

SettingsReadResult readPlayerPath(const QDir& folder, SoundSettings& settings)
{
    EntriesResult read = readEntries(resolveFile(folder, kSoundSettingsFile), 1);
    if (!read.ok())
        return {read.error};
    settings.PlayerPath = read.entries.front();
    return {};
}
