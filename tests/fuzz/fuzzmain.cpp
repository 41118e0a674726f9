// One libFuzzer executable for every fuzz target. TALLYBIRD_FUZZ_TARGET names the
// target to run; TALLYBIRD_FUZZ_LIST=1 prints each target's name and seed folder.
#include "targets.h"

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
// libFuzzer's entry points take no context: the chosen target and its folder live here.
const FuzzTarget* g_target = nullptr;
std::unique_ptr<QTemporaryDir> g_folder;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (std::getenv("TALLYBIRD_FUZZ_LIST")) {
        for (const FuzzTarget& target : fuzzTargets())
            std::printf("%s %s\n", target.name, target.seeds);
        std::exit(0);
    }
    const char* wanted = std::getenv("TALLYBIRD_FUZZ_TARGET");
    for (const FuzzTarget& target : fuzzTargets()) {
        if (wanted && qstrcmp(wanted, target.name) == 0)
            g_target = &target;
    }
    if (!g_target) {
        std::fprintf(stderr, "Set TALLYBIRD_FUZZ_TARGET to one of the names TALLYBIRD_FUZZ_LIST=1 prints.\n");
        std::exit(2);
    }
    // Memory-backed where possible: every input is written to a file and read back.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    g_folder = std::make_unique<QTemporaryDir>(base + QStringLiteral("/tallybird-fuzz-XXXXXX"));
    if (!g_folder->isValid()) {
        std::fprintf(stderr, "cannot create a folder for the inputs: %s\n", qPrintable(g_folder->errorString()));
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Not copied, so that a read past the input's end is a read past the fuzzer's buffer.
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString broken = runFuzzTarget(*g_target, input, QDir(g_folder->path()));
    if (!broken.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", g_target->name, qPrintable(broken));
        std::abort();
    }
    return 0;
}
