#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <functional>
#include <span>

// One reader of the program's files, fed with arbitrary bytes. `run` returns what
// promise of the reader the bytes broke, or an empty text. The fuzzer aborts on a
// broken promise (and sanitizers on memory faults); the unit tests replay every
// seed and every finding through the same rows.
struct FuzzTarget {
    const char* name;   // the fuzz target, and the folder of its findings
    const char* seeds;  // the folder of its seed corpus
    const char* file;   // the program-folder file the bytes are written to; nullptr: handed over directly
    std::function<QString(const QByteArray& data, const QDir& folder)> run;
};

[[nodiscard]] std::span<const FuzzTarget> fuzzTargets();

// Writes the bytes where the target reads them, then runs it.
[[nodiscard]] QString runFuzzTarget(const FuzzTarget& target, const QByteArray& data, const QDir& folder);
