/*
 * Fills the colour and name tables from the name file, and can rebuild the name file from the
 * built-in lists. Every copy goes through copyInto, which stops at the shorter of the list and the
 * table. A short list therefore leaves trailing slots untouched, and a long one is cut.
 */
#include "data/tables.h"

#include "data/builtins.h"
#include "data/datafile.h"
#include "data/fields.h"
#include "drill/drillstate.h"

#include <QCoreApplication>
#include <QFile>

namespace {
template <std::size_t N>
void copyInto(std::array<QString, N>& table, const QStringList& entries)
{
    // Entries past N are ignored, and slots past the list keep what they held. With 8 entries and
    // a fresh 21-slot ColorTable, slots 8..20 stay empty.
    for (qsizetype i = 0; i < entries.size() && i < static_cast<qsizetype>(N); ++i)
        table[static_cast<std::size_t>(i)] = entries[i];
}
}  // namespace

NameTable builtinNameTable()
{
    NameTable names;
    copyInto(names, builtinNames());
    return names;
}

Expected<ColorTable> readColorTable(const QDir& folder)
{
    // The whole name file must be there at start-up, so check its full length here too.
    const Expected<QStringList> entries = readEntries(folder, kNameFile, kNameCount);
    if (!entries)
        return entries.error();
    ColorTable colors;
    // Only the first kColorCount (8) entries become colours, although the whole name file has been
    // length-checked.
    copyInto(colors, entries->mid(0, kColorCount));
    return colors;
}

Expected<NameTable> readNameTable(const QDir& folder)
{
    const Expected<QStringList> entries = readEntries(folder, kNameFile, kNameCount);
    if (!entries)
        return entries.error();
    NameTable names;
    copyInto(names, *entries);
    return names;
}

std::optional<FileError> regenerateTables(const QDir& folder, NameTable& names, ColorTable& colors)
{
    // On any failure both tables are overwritten with the built-in lists, even a table already
    // filled from a successful read-back, and the error is passed on.
    auto fallBack = [&](const FileError& error) {
        copyInto(names, builtinNames());
        copyInto(colors, builtinPictures());
        return error;
    };

    // Writes a list anew and reads back the entries it must hold.
    auto rewrite = [&folder](const QString& file, const QStringList& list, int count) -> Expected<QStringList> {
        if (auto error = replaceFile(folder, file, writeLines(list)))
            return *error;
        // Reading back makes the tables hold what the written file gives, checked with the same
        // entry count the start-up readers use.
        return readEntries(folder, file, count);
    };

    const Expected<QStringList> nameEntries = rewrite(kNameFile, builtinNames(), kNameCount);
    if (!nameEntries)
        return fallBack(nameEntries.error());
    copyInto(names, *nameEntries);
    const Expected<QStringList> colorEntries = rewrite(kColorFile, builtinPictures(), kColorCount);
    if (!colorEntries)
        return fallBack(colorEntries.error());
    copyInto(colors, *colorEntries);
    // The rebuild leaves no colour list behind; one it cannot delete fails it like a failed write.
    QFile leftOver(resolveFile(folder, kColorFile));
    // The delete comes after the colour table has been filled from the read-back. If it fails,
    // fallBack still replaces both tables with the built-in lists.
    if (!leftOver.remove())
        return fallBack(FileError{
            kColorFile,
            QCoreApplication::translate("FileError", "The file cannot be deleted: %1").arg(leftOver.errorString()),
            shownFolder(folder)});
    return std::nullopt;
}
