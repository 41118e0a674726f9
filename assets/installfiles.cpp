// Writes the installation files a fresh program folder needs, each only when it
// is missing (the sound settings of earlier builds aside, below): usage: tallybird-installfiles FOLDER LICENSE-SOURCE
// [PLAYER]
#include "data/builtins.h"
#include "data/datafile.h"
#include "data/fields.h"
#include "data/soundsettings.h"
#include "platform/desktopplayer.h"
#include "toolfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {
bool writeIfMissing(const QDir& folder, const QString& name, const QByteArray& content)
{
    if (QFile::exists(resolveFile(folder, name)))
        return true;
    return writeProgramFile(folder, name, content);
}

bool reported(const std::optional<FileError>& error)
{
    if (error)
        QTextStream(stderr) << "cannot write " << error->file << ": " << error->problem << '\n';
    return !error;
}

bool storeSettings(const QDir& folder, const SoundSettings& settings)
{
    return reported(storeSoundSettings(folder, settings));
}

// Through the set-up screen's own store, so that a player path that needs quoting
// (a comma, a leading blank) reads back whole, and one the file cannot hold is refused.
// The desktop player script stands for the XP choice, which plays through it on this
// desktop and is the very setting the Windows program writes; another player is a typed
// location; without one the sound is off.
// Earlier builds stored the script as a typed location, by its bare name or by the
// folder's absolute path, which a moved folder no longer finds: that first choice takes
// the XP choice, and the absolute path under another code takes the bare name. Any
// other setting is the learner's and kept.
bool writeFirstSoundSettings(const QDir& folder, const QString& player)
{
    const SoundSettings xp{QString::fromLatin1(kXpPlayer.playerPath), kXpPlayer.choiceCode, {}, 0};
    if (QFile::exists(resolveFile(folder, kSoundSettingsFile))) {
        if (player != kDesktopPlayer)
            return true;
        const QString script = folder.absoluteFilePath(kDesktopPlayer);
        if (!reported(replaceStoredChoice(folder, {kDesktopPlayer, script}, kLocationChoiceCode, xp)))
            return false;
        Expected<SoundSettings> stored = readSoundSettings(folder);
        if (stored && stored->PlayerPath == script) {
            stored->PlayerPath = player;
            return storeSettings(folder, *stored);
        }
        return true;
    }
    if (player == kDesktopPlayer)
        return storeSettings(folder, xp);
    SoundSettings settings;
    settings.PlayerPath = player.isEmpty() ? QStringLiteral("None") : player;
    settings.ChoiceCode = player.isEmpty() ? 20 : kLocationChoiceCode;
    return storeSettings(folder, settings);
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const ToolCall call = startTool("tallybird-installfiles FOLDER LICENSE-SOURCE [PLAYER]", 2, 3);
    if (call.status != 0)
        return call.status;

    QFile license(call.arguments[1]);
    if (!license.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "cannot read " << call.arguments[1] << '\n';
        return 1;
    }
    const QString player = call.arguments.value(2);

    bool ok = writeIfMissing(call.folder, QStringLiteral("agree.dat"), writeLines({QStringLiteral("no")}));
    ok &= writeIfMissing(call.folder, QStringLiteral("license.txt"), license.readAll());
    ok &= writeIfMissing(call.folder, QStringLiteral("numbers.dat"), writeLines(builtinNames()));
    ok &= writeFirstSoundSettings(call.folder, player);
    return ok ? 0 : 1;
}
