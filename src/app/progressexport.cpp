#include "app/progressexport.h"

#include "data/programfolders.h"
#include "data/tables.h"
#include "progress/progressjournal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

int exportProgress(int argc, char* argv[], const QString& file)
{
    QCoreApplication app(argc, argv);
    const QString target = QFileInfo(file).absoluteFilePath();

    const QDir userFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const ProgramFolders folders = findProgramFolders(QDir(QCoreApplication::applicationDirPath()), userFolder);
    // The names the learner's screens show; the built-in ones when the name file cannot be read.
    const Expected<NameTable> names = readNameTable(folders.dataFolder);
    const NameTable table = names ? *names : builtinNameTable();
    ProgressJournal journal{folders.dataFolder};
    if (const std::optional<QString> error = journal.exportCsv(target, table)) {
        std::fprintf(
            stderr, "tallybird: %s\n",
            qUtf8Printable(QCoreApplication::translate("ProgressExport", "The file \"%1\" could not be written: %2")
                               .arg(target, *error)));
        return 2;
    }
    return 0;
}
