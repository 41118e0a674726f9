#include "app/progressexport.h"

#include "data/builtins.h"
#include "data/programfolders.h"
#include "data/tables.h"
#include "progress/progressjournal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <cstring>

namespace {
const char kOption[] = "--export-progress";

bool asksForExport(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], kOption) == 0 || std::strncmp(argv[i], "--export-progress=", 18) == 0)
            return true;
    }
    return false;
}

}  // namespace

std::optional<int> exportProgressFromCommandLine(int argc, char* argv[])
{
    if (!asksForExport(argc, argv))
        return std::nullopt;
    QCoreApplication app(argc, argv);
    // As the windowed program names itself, so that the user's data folder is the same.
    QCoreApplication::setApplicationName(QStringLiteral("tallybird"));
    QCommandLineParser parser;
    const QCommandLineOption exportOption(
        QStringLiteral("export-progress"),
        QCoreApplication::translate("ProgressExport",
                                    "Write what the learner knows to FILE, for the teacher, and end."),
        QStringLiteral("FILE"));
    parser.addOption(exportOption);
    if (!parser.parse(QCoreApplication::arguments()) || parser.value(exportOption).isEmpty()) {
        const QString error =
            parser.errorText().isEmpty()
                ? QCoreApplication::translate("ProgressExport", "--export-progress needs the name of a file.")
                : parser.errorText();
        std::fprintf(stderr, "tallybird: %s\n", qUtf8Printable(error));
        return 2;
    }
    const QString file = QFileInfo(parser.value(exportOption)).absoluteFilePath();

    const QDir userFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const ProgramFolders folders = findProgramFolders(QDir(QCoreApplication::applicationDirPath()), userFolder);
    // The names the learner's screens show; the built-in ones when the name file cannot be read.
    Expected<NameTable> names = readNameTable(folders.dataFolder);
    NameTable table;
    if (names) {
        table = *names;
    } else {
        const QStringList builtin = builtinNames();
        for (int n = 0; n < kNameCount; ++n)
            table[static_cast<std::size_t>(n)] = builtin[n];
    }
    ProgressJournal journal{folders.dataFolder};
    if (const std::optional<QString> error = journal.exportCsv(file, table)) {
        std::fprintf(
            stderr, "tallybird: %s\n",
            qUtf8Printable(QCoreApplication::translate("ProgressExport", "The file \"%1\" could not be written: %2")
                               .arg(file, *error)));
        return 2;
    }
    return 0;
}
