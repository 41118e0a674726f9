// Reading the data files costs time linear in their size, whatever their shape:
// a name file of many short lines up to 10 MB, and one line of up to 1 MB, bare or
// quoted. Each family reports its fitted complexity (expected: O(N)).
#include "data/builtins.h"
#include "data/fields.h"
#include "data/soundsettings.h"
#include "data/startupfiles.h"
#include "data/tables.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
constexpr int64_t kMB = 1 << 20;

// The built-in names, line after line, until the text is `bytes` long.
QByteArray nameFileOf(qsizetype bytes)
{
    const QByteArray names = writeLines(builtinNames());
    QByteArray data;
    data.reserve(bytes);
    while (data.size() < bytes)
        data += names;
    data.truncate(bytes);
    return data;
}

QByteArray singleLineOf(qsizetype bytes, bool quoted)
{
    QByteArray line(bytes, 'a');
    for (qsizetype i = 7; i < bytes; i += 8)
        line[i] = quoted ? ',' : ' ';
    if (quoted) {
        line[0] = '"';
        line[bytes - 1] = '"';
    }
    return line;
}

void readAllEntries(benchmark::State& state, const QByteArray& data)
{
    for (auto _ : state) {
        FieldReader reader(data);
        int64_t entries = 0;
        while (auto entry = reader.next())
            ++entries;
        benchmark::DoNotOptimize(entries);
    }
    state.SetBytesProcessed(state.iterations() * data.size());
    state.SetComplexityN(data.size());
}

void BM_FieldReaderNameFile(benchmark::State& state)
{
    readAllEntries(state, nameFileOf(state.range(0)));
}
BENCHMARK(BM_FieldReaderNameFile)->RangeMultiplier(2)->Range(kMB, 8 * kMB)->Arg(10 * kMB)->Complexity(benchmark::oN);

void BM_FieldReaderSingleLine(benchmark::State& state)
{
    readAllEntries(state, singleLineOf(state.range(0), false));
}
BENCHMARK(BM_FieldReaderSingleLine)->RangeMultiplier(4)->Range(64 << 10, kMB)->Complexity(benchmark::oN);

void BM_FieldReaderQuotedLine(benchmark::State& state)
{
    readAllEntries(state, singleLineOf(state.range(0), true));
}
BENCHMARK(BM_FieldReaderQuotedLine)->RangeMultiplier(4)->Range(64 << 10, kMB)->Complexity(benchmark::oN);

// The program's own readers, from a real file: each reads the whole file once.
class FolderWith {
public:
    FolderWith(const QString& name, const QByteArray& content)
    {
        QFile file(m_folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            m_error = file.errorString();
    }
    [[nodiscard]] QDir dir() const { return QDir(m_folder.path()); }
    [[nodiscard]] bool ok(benchmark::State& state) const
    {
        if (m_error.isEmpty())
            return true;
        state.SkipWithError(qPrintable(m_error));
        return false;
    }

private:
    QTemporaryDir m_folder;
    QString m_error;
};

// Times one reader over a folder holding the file `name` with `content`.
template <typename Read>
void readFromFolder(benchmark::State& state, const QString& name, const QByteArray& content, Read read)
{
    const FolderWith folder(name, content);
    if (!folder.ok(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(read(folder.dir()));
    state.SetBytesProcessed(state.iterations() * content.size());
    state.SetComplexityN(content.size());
}

void BM_FillNamesFromFile(benchmark::State& state)
{
    readFromFolder(state, kNameFile, nameFileOf(state.range(0)), [](const QDir& dir) { return readNameTable(dir); });
}
BENCHMARK(BM_FillNamesFromFile)->RangeMultiplier(2)->Range(kMB, 8 * kMB)->Arg(10 * kMB)->Complexity(benchmark::oN);

void BM_ReadAgreementFlagSingleLine(benchmark::State& state)
{
    readFromFolder(state, kAgreementFile, singleLineOf(state.range(0), false),
                   [](const QDir& dir) { return readAgreementFlag(dir); });
}
BENCHMARK(BM_ReadAgreementFlagSingleLine)->RangeMultiplier(4)->Range(64 << 10, kMB)->Complexity(benchmark::oN);

void BM_ReadPlayerPathSingleLine(benchmark::State& state)
{
    readFromFolder(state, kSoundSettingsFile, singleLineOf(state.range(0), true),
                   [](const QDir& dir) { return readPlayerPath(dir); });
}
BENCHMARK(BM_ReadPlayerPathSingleLine)->RangeMultiplier(4)->Range(64 << 10, kMB)->Complexity(benchmark::oN);
}  // namespace

BENCHMARK_MAIN();
