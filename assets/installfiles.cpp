// Writes the installation files a fresh program folder needs, each only when it
// is missing (the sound settings of earlier builds aside, below): usage: tallybird-installfiles FOLDER LICENSE-SOURCE
// [PLAYER]
#include "data/builtins.h"
#include "data/datafile.h"
#include "data/fields.h"
#include "data/soundsettings.h"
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

bool storeSettings(const QDir& folder, const SoundSettings& settings)
{
    if (const auto error = storeSoundSettings(folder, settings)) {
        QTextStream(stderr) << "cannot write " << error->file << ": " << error->problem << '\n';
        return false;
    }
    return true;
}

// Through the set-up screen's own store, so that a player path that needs quoting
// (a comma, a leading blank) reads back whole, and one the file cannot hold is refused.
// A detected player is a typed location (code 22); without one the sound is off.
// Earlier builds named the folder's own player script by its absolute path, which a
// moved folder no longer finds: such a setting takes the script's bare name, which is
// found in the folder wherever it lies; any other setting is the learner's and kept.
bool writeFirstSoundSettings(const QDir& folder, const QString& player)
{
    if (QFile::exists(resolveFile(folder, kSoundSettingsFile))) {
        Expected<SoundSettings> stored = readSoundSettings(folder);
        if (player == QLatin1String("tallybird-play") && stored &&
            stored->PlayerPath == folder.absoluteFilePath(QStringLiteral("tallybird-play"))) {
            stored->PlayerPath = player;
            return storeSettings(folder, *stored);
        }
        return true;
    }
    SoundSettings settings;
    settings.PlayerPath = player.isEmpty() ? QStringLiteral("None") : player;
    settings.ChoiceCode = player.isEmpty() ? 20 : 22;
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
