#include "data/startupfiles.h"

#include "data/datafile.h"
#include "data/fields.h"
#include "data/module1.h"

QString StartupFailure::message() const
{
    return QStringLiteral("Tallybird cannot start because of the file \"%1\".\n\n%2").arg(file, problem);
}

std::optional<StartupFailure> readAgreementFlag(const QDir& folder, QString& flag)
{
    EntriesResult read = readEntries(resolveFile(folder, kAgreementFile), 1);
    if (!read.ok())
        return StartupFailure{kAgreementFile, read.error};
    flag = read.entries.front();
    return std::nullopt;
}

std::optional<StartupFailure> readLicenseText(const QDir& folder, QString& text)
{
    ReadResult read = readWholeFile(resolveFile(folder, kLicenseFile));
    if (!read.data)
        return StartupFailure{kLicenseFile, read.error};
    text.clear();
    const QString whole = QString::fromUtf8(*read.data);
    if (whole.isEmpty())
        return std::nullopt;
    QStringList lines = whole.split(QLatin1Char('\n'));
    // A final line break ends the last line; it does not start another.
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        text += line + QStringLiteral("\r\n");
    }
    return std::nullopt;
}

QString writeAcceptance(const QDir& folder)
{
    return replaceFile(resolveFile(folder, kAgreementFile), writeLines({QStringLiteral("yes")}));
}

std::optional<StartupFailure> loadSharedState(Module1& module)
{
    if (TableResult r = fillColorsFromNameFile(module.programDir, module.colors); !r.ok())
        return StartupFailure{r.file, r.error};
    module.drill.currentNumber = 0;
    module.drill.colorFile = QStringLiteral("red.bmp");
    if (SettingsReadResult r = readPlayerPath(module.programDir, module.sound); !r.ok())
        return StartupFailure{kSoundSettingsFile, r.error};
    module.drill.colorIndex = -1;
    module.drill.rangeBound = 10;
    if (TableResult r = fillNames(module.programDir, module.names); !r.ok())
        return StartupFailure{r.file, r.error};
    return std::nullopt;
}
