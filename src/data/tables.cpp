#include "data/tables.h"

#include "data/builtins.h"
#include "data/datafile.h"
#include "data/fields.h"
#include "drill/drillstate.h"

#include <QFile>

namespace {
template <std::size_t N>
void copyInto(std::array<QString, N>& table, const QStringList& entries)
{
    for (qsizetype i = 0; i < entries.size() && i < static_cast<qsizetype>(N); ++i)
        table[static_cast<std::size_t>(i)] = entries[i];
}

TableResult readInto(const QString& path, const QString& file, int count, QStringList& out)
{
    EntriesResult read = readEntries(path, count);
    if (!read.ok())
        return {file, read.error};
    out = std::move(read.entries);
    return {};
}
}  // namespace

TableResult fillColorsFromNameFile(const QDir& folder, ColorTable& colors)
{
    QStringList entries;
    // The whole name file must be there at start-up, so check its full length here too.
    TableResult result = readInto(resolveFile(folder, kNameFile), kNameFile, kNameCount, entries);
    if (!result.ok())
        return result;
    copyInto(colors, entries.mid(0, kColorCount));
    return {};
}

TableResult fillNames(const QDir& folder, NameTable& names)
{
    QStringList entries;
    TableResult result = readInto(resolveFile(folder, kNameFile), kNameFile, kNameCount, entries);
    if (!result.ok())
        return result;
    copyInto(names, entries);
    return {};
}

TableResult regenerateTables(const QDir& folder, NameTable& names, ColorTable& colors)
{
    const QString namePath = resolveFile(folder, kNameFile);
    const QString colorPath = resolveFile(folder, kColorFile);
    auto fallBack = [&](const QString& file, const QString& error) {
        copyInto(names, builtinNames());
        copyInto(colors, builtinPictures());
        return TableResult{file, error};
    };

    if (QString error = replaceFile(namePath, writeLines(builtinNames())); !error.isEmpty())
        return fallBack(kNameFile, error);
    QStringList entries;
    if (TableResult r = readInto(namePath, kNameFile, kNameCount, entries); !r.ok())
        return fallBack(r.file, r.error);
    copyInto(names, entries);

    if (QString error = replaceFile(colorPath, writeLines(builtinPictures())); !error.isEmpty())
        return fallBack(kColorFile, error);
    if (TableResult r = readInto(colorPath, kColorFile, kColorCount, entries); !r.ok())
        return fallBack(r.file, r.error);
    copyInto(colors, entries);
    QFile::remove(colorPath);
    return {};
}
