// Writes what each voice file says, one text file per voice: N.txt holds the
// built-in name of N for N.wav, soundok.txt the words of the test sound.
// A text file that already holds its text is left untouched, so the build step of
// its voice is not redone. Usage: tallybird-voicetexts FOLDER
#include "data/builtins.h"
#include "toolfiles.h"

#include <QCoreApplication>
#include <QFile>

namespace {
constexpr int kNumbers = 101;  // 0.wav ... 100.wav, one build step each

bool writeIfChanged(const QDir& folder, const QString& name, const QString& text)
{
    const QByteArray content = text.toUtf8() + '\n';
    QFile existing(folder.filePath(name));
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return true;
    return writeProgramFile(folder, name, content);
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList& names = builtinNames();
    if (names.size() != kNumbers) {
        QTextStream(stderr) << "expected " << kNumbers << " built-in names, found " << names.size() << '\n';
        return 1;
    }
    const ToolCall call = startTool("tallybird-voicetexts FOLDER", 1, 1);
    if (call.status != 0)
        return call.status;
    for (int n = 0; n < kNumbers; ++n) {
        if (!writeIfChanged(call.folder, QStringLiteral("%1.txt").arg(n), names[n]))
            return 1;
    }
    return writeIfChanged(call.folder, QStringLiteral("soundok.txt"), QStringLiteral("The sound works.")) ? 0 : 1;
}
