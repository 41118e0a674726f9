// Runs one writer of the data files on a folder, so that a test can watch the
// system calls of that write alone.
// usage: tallybird-write-data agreement|tables|sound FOLDER
#include "data/builtins.h"
#include "data/soundsettings.h"
#include "data/startupfiles.h"
#include "data/tables.h"

#include <QDir>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: tallybird-write-data agreement|tables|sound FOLDER\n", stderr);
        return 2;
    }
    const QString writer = QString::fromLocal8Bit(argv[1]);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    std::optional<FileError> error;
    if (writer == QLatin1String("agreement")) {
        error = writeAcceptance(folder);
    } else if (writer == QLatin1String("tables")) {
        NameTable names;
        ColorTable colors;
        error = regenerateTables(folder, names, colors);
    } else if (writer == QLatin1String("sound")) {
        SoundSettings settings;
        settings.PlayerPath = QStringLiteral("/usr/bin/paplay");
        settings.ChoiceCode = 2;
        error = storeSoundSettings(folder, settings);
    } else {
        std::fprintf(stderr, "no writer \"%s\"\n", argv[1]);
        return 2;
    }
    if (error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(error->file), qPrintable(error->problem));
        return 1;
    }
    return 0;
}
