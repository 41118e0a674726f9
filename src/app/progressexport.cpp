#include "app/progressexport.h"

#include "data/programfolders.h"
#include "data/spellednames.h"
#include "data/tables.h"
#include "progress/progressjournal.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

int exportProgress(const QString& file)
{
    const QDir userFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const ProgramFolders folders = findProgramFolders(QDir(QCoreApplication::applicationDirPath()), userFolder);
    // The names the learner's screens show; the built-in ones when the name file cannot be read.
    const Expected<NameTable> names = readNameTable(folders.dataFolder);
    const NameTable table = names ? *names : builtinNameTable();
    const NamesOf namesOf = [&table](NumbersLanguage language) {
        return language == NumbersLanguage::English ? NumberNames(table) : spelledNames(language);
    };
    ProgressJournal journal{folders.dataFolder};
    journal.setEchoToStandardError(false);  // the one line below says it

    std::optional<QString> problem;
    if (file == QLatin1String("-")) {
        if (const std::optional<QByteArray> text = journal.csv(namesOf)) {
            QFile out;
            if (!out.open(stdout, QIODevice::WriteOnly) || out.write(*text) != text->size() || !out.flush())
                problem = QCoreApplication::translate("ProgressExport",
                                                      "The answers could not be written to standard output: %1")
                              .arg(out.errorString());
        } else {
            problem = journal.problem();
        }
    } else {
        problem = journal.exportCsv(QFileInfo(file).absoluteFilePath(), namesOf);
    }
    if (problem) {
        std::fprintf(stderr, "tallybird: %s\n", qUtf8Printable(*problem));
        return 2;
    }
    return 0;
}
