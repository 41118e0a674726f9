/*
 * Checks the program's file readers against arbitrary bytes: each target receives the fuzzed bytes
 * and the folder where runFuzzTarget has already written them, and returns a text naming the first
 * broken promise or an empty string. kTargets binds each target to its name, seed folder and file,
 * fuzzTargets hands that table out, and runFuzzTarget writes the input before calling the target.
 * Several targets cross-check readers against one another or write what was read and read it back.
 * The start-up targets write a fixed companion file beside the fuzzed one so that only the fuzzed
 * file decides the outcome, then run startupLoad, which prefills the state with kUntouched so a
 * failed read that still wrote something shows up.
 */
#include "targets.h"

#include "data/builtins.h"
#include "data/fields.h"
#include "data/module1.h"
#include "data/soundsettings.h"
#include "data/startupfiles.h"
#include "data/tables.h"
#include "drill/drillstate.h"

#include <QFile>

#include <algorithm>

namespace {
// Put into every output beforehand: a failed read must leave it as it was.
const QString kUntouched = QStringLiteral("\u2400untouched");

// Both CR and LF count, so a reader that lets a lone CR or a lone LF into a value is caught.
bool holdsLineEnd(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// The start-up load into state that holds kUntouched beforehand: the colour table, the
// player path and the name table are each taken only from a read of its own that
// succeeded, and the load fails exactly when one of those reads does.
QString startupLoad(const QDir& folder)
{
    // The fields get kUntouched before the load so that, after a failed read, any entry that
    // differs from it proves that the read wrote into the state.
    Module1 module(folder);
    module.colors.fill(kUntouched);
    module.names.fill(kUntouched);
    module.sound.PlayerPath = kUntouched;
    // loaded is the negation of loadSharedState's result, so a result that tests true stands for a
    // failed load.
    const bool loaded = !loadSharedState(module);
    // These separate reads give the reference each part of the load is judged against; they read
    // the same folder after the load.
    const Expected<ColorTable> colors = readColorTable(folder);
    const Expected<NameTable> names = readNameTable(folder);
    const Expected<QString> playerPath = readPlayerPath(folder);
    const auto untouched = [](const auto& table) {
        return std::all_of(table.cbegin(), table.cend(), [](const QString& entry) { return entry == kUntouched; });
    };
    // A table counts as untouched only when every one of its entries still equals kUntouched, so
    // one overwritten entry is enough to fail.
    if (!colors && !untouched(module.colors))
        return QStringLiteral("a failed read of the colour table changed it");
    if (!playerPath && module.sound.PlayerPath != kUntouched)
        return QStringLiteral("a failed read of the player path changed it");
    if (!names && !untouched(module.names))
        return QStringLiteral("a failed read of the name table changed it");
    // The load must succeed exactly when all three reads do: for example, if the colours and names
    // read but the player path fails, a successful load yields "the load succeeded though its
    // reads failed".
    if (loaded != (colors && names && playerPath))
        return QStringLiteral("the load %1 though its reads %2")
            .arg(loaded ? QStringLiteral("succeeded") : QStringLiteral("failed"),
                 loaded ? QStringLiteral("failed") : QStringLiteral("succeeded"));
    // Checked only on success, since on failure the fields were already required to stay
    // kUntouched.
    if (loaded && (module.colors != *colors || module.names != *names || module.sound.PlayerPath != *playerPath))
        return QStringLiteral("the load holds other values than its reads");
    return {};
}

// Writes one more file the start-up load needs beside the one under test.
bool writeBeside(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    // A short write counts as a failure, as does a file that cannot be opened.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// An entry the program itself could have written: bare text that the field rules give back unchanged.
bool isWritable(const QString& entry)
{
    // Line ends, commas, quotes and leading blanks or tabs are all things the field rules may
    // quote, split or trim, so only entries free of them are expected to survive a write and a
    // read unchanged.
    return !holdsLineEnd(entry) && !entry.contains(QLatin1Char(',')) && !entry.contains(QLatin1Char('"')) &&
           !entry.startsWith(QLatin1Char(' ')) && !entry.startsWith(QLatin1Char('\t'));
}

// The fields target has no file in the table, so its bytes arrive directly and the folder goes
// unused.
QString fieldReader(const QByteArray& data, const QDir&)
{
    FieldReader reader(data);
    QStringList entries;
    while (auto entry = reader.next()) {
        // This stops a reader that no longer advances instead of looping forever: with 3 bytes,
        // the fifth entry returned trips it.
        if (entries.size() > data.size())
            return QStringLiteral("more entries than bytes: the reader stopped advancing");
        if (holdsLineEnd(*entry))
            return QStringLiteral("entry %1 holds a line end").arg(entries.size());
        entries.append(*entry);
    }
    (void)FieldReader(data).nextNumber();

    QStringList writable;
    std::copy_if(entries.cbegin(), entries.cend(), std::back_inserter(writable), isWritable);
    // The round trip covers only the writable entries, joined by writeLines, and reads them back
    // with a second reader.
    FieldReader back(writeLines(writable));
    for (const QString& expected : writable) {
        // Once back is exhausted, its empty result never equals a text, so a missing entry fails
        // here too.
        if (back.next() != expected)
            return QStringLiteral("\"%1\" does not read back as written").arg(expected);
    }
    if (back.next())
        return QStringLiteral("written entries read back with an extra entry");
    return {};
}

QString agreementFlag(const QByteArray& data, const QDir& folder)
{
    const Expected<QString> flag = readAgreementFlag(folder);
    // A single comparison covers both ways to break the promise: non-empty bytes that fail to
    // read, or empty bytes that read.
    if (flag.ok() == data.isEmpty())
        return QStringLiteral("only an empty agreement file may fail, and it must");
    if (!flag) {
        // A failure must name the agreement file and must carry a non-empty problem text.
        if (flag.error().file != kAgreementFile || flag.error().problem.isEmpty())
            return QStringLiteral("the failure does not name agree.dat and its problem");
    } else if (holdsLineEnd(*flag)) {
        return QStringLiteral("the flag holds a line end");
    }
    return {};
}

QString licenseText(const QByteArray& data, const QDir& folder)
{
    const Expected<QString> read = readLicenseText(folder);
    // runFuzzTarget always writes the file, even for empty bytes, so the read must always succeed.
    if (!read)
        return QStringLiteral("an existing licence file failed to read");
    const QString& text = *read;
    if (text.isEmpty() != data.isEmpty())
        return QStringLiteral("the text is empty exactly when the file is, or it lost lines");
    if (!text.isEmpty() && !text.endsWith(QStringLiteral("\r\n")))
        return QStringLiteral("the text does not end with CR LF");
    // Every LF in the text is visited; the i == 0 test keeps the look back from reading before the
    // start.
    for (qsizetype i = text.indexOf(QLatin1Char('\n')); i >= 0; i = text.indexOf(QLatin1Char('\n'), i + 1)) {
        if (i == 0 || text[i - 1] != QLatin1Char('\r'))
            return QStringLiteral("a line break in the text is not CR LF");
    }
    return {};
}

// The two start-up fills from the name file.
QString nameTables(const QDir& folder)
{
    const Expected<ColorTable> colors = readColorTable(folder);
    const Expected<NameTable> names = readNameTable(folder);
    // Both reads take the name file, so they must both succeed or both fail.
    if (colors.ok() != names.ok())
        return QStringLiteral("the two start-up fills disagree on whether the name file is usable");
    if (!names) {
        // On failure, both errors must name the name file.
        if (names.error().file != kNameFile || colors.error().file != kNameFile)
            return QStringLiteral("the failure does not name numbers.dat");
        return {};
    }
    for (const QString& name : *names) {
        if (holdsLineEnd(name))
            return QStringLiteral("NameTable holds a line end");
    }
    // The colour table must hold the first kColorCount names in order and leave every later entry
    // empty.
    if (!std::equal(colors->cbegin(), colors->cbegin() + kColorCount, names->cbegin()))
        return QStringLiteral("ColorTable 0..7 does not hold the first eight names");
    if (!std::all_of(colors->cbegin() + kColorCount, colors->cend(), [](const QString& c) { return c.isEmpty(); }))
        return QStringLiteral("ColorTable beyond entry 7 is filled");
    return {};
}

QString nameFile(const QByteArray&, const QDir& folder)
{
    // The per-reader checks come first, so their message wins over a failure of the start-up load.
    if (const QString broken = nameTables(folder); !broken.isEmpty())
        return broken;
    // A fixed settings file beside the fuzzed name file makes the name file the only input that
    // can fail the start-up load.
    if (!writeBeside(folder, kSoundSettingsFile, "tallybird-play\r\n 22 \r\n"))
        return QStringLiteral("cannot write the settings file beside it");
    return startupLoad(folder);
}

QString playerPath(const QByteArray& data, const QDir& folder)
{
    const Expected<QString> read = readPlayerPath(folder);
    // As with the agreement file, the read must fail exactly when the bytes are empty.
    if (read.ok() == data.isEmpty())
        return QStringLiteral("only an empty settings file may fail, and it must");
    if (read && holdsLineEnd(*read))
        return QStringLiteral("PlayerPath holds a line end");
    // The built-in names, written as the name file, leave the fuzzed settings as the only input
    // that can fail the start-up load.
    if (!writeBeside(folder, kNameFile, writeLines(builtinNames())))
        return QStringLiteral("cannot write the name file beside it");
    return startupLoad(folder);
}

// The set-up screen's full read, and a store of what it read.
QString soundSettings(const QByteArray& data, const QDir& folder)
{
    const Expected<SoundSettings> read = readSoundSettings(folder);
    // A failed full read is allowed as long as it names the settings file and gives a problem.
    if (!read) {
        if (read.error().file != kSoundSettingsFile || read.error().problem.isEmpty())
            return QStringLiteral("a failed read does not name version.dat and its problem");
        return {};
    }
    const SoundSettings& settings = *read;
    if (data.isEmpty())
        return QStringLiteral("an empty settings file was read");
    if (holdsLineEnd(settings.PlayerPath))
        return QStringLiteral("PlayerPath holds a line end");

    // The start-up read of the player path must give the same text as the full read.
    const Expected<QString> startup = readPlayerPath(folder);
    if (!startup || *startup != settings.PlayerPath)
        return QStringLiteral("the start-up read gives another PlayerPath than the full read");

    // What was read and may be stored is stored so that it reads back unchanged.
    if (!isStorablePlayerPath(settings.PlayerPath))
        return {};
    // A result that tests true is a store error, and its problem text is reported.
    if (const auto error = storeSoundSettings(folder, settings))
        return QStringLiteral("cannot store what was read: %1").arg(error->problem);
    // The stored file must read back with both the player path and the choice code unchanged.
    const Expected<SoundSettings> back = readSoundSettings(folder);
    if (!back)
        return QStringLiteral("the stored settings do not read back");
    if (back->PlayerPath != settings.PlayerPath)
        return QStringLiteral("PlayerPath \"%1\" reads back as \"%2\"").arg(settings.PlayerPath, back->PlayerPath);
    if (back->ChoiceCode != settings.ChoiceCode)
        return QStringLiteral("ChoiceCode %1 reads back as %2").arg(settings.ChoiceCode).arg(back->ChoiceCode);
    return {};
}

// playerpath and soundsettings share a seed folder and their input file, but check different
// readers.
const FuzzTarget kTargets[] = {
    {"fields", "fields", nullptr, fieldReader},
    {"agreement", "agreement", "agree.dat", agreementFlag},
    {"license", "license", "license.txt", licenseText},
    {"names", "names", "numbers.dat", nameFile},
    {"playerpath", "settings", "version.dat", playerPath},
    {"soundsettings", "settings", "version.dat", soundSettings},
};
}  // namespace

std::span<const FuzzTarget> fuzzTargets()
{
    return kTargets;
}

QString runFuzzTarget(const FuzzTarget& target, const QByteArray& data, const QDir& folder)
{
    // A null file means the target takes the bytes directly, so nothing is written.
    if (target.file) {
        QFile file(folder.filePath(QString::fromLatin1(target.file)));
        // A short write counts as a failure, and Qt's error text is included in the message.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
            return QStringLiteral("cannot write the input: %1").arg(file.errorString());
    }
    return target.run(data, folder);
}
