/*
 * Carries out the two exports that run without a window: the learner's own journal, and a whole
 * class read from the school's server. Each is written as CSV either to a named file or, when the
 * name is "-", to standard output. Both exports find the program and user folders and load the
 * shown names, paired with English through namesWithEnglish. A failure prints one "tallybird:"
 * line on standard error and returns 2, and success returns 0. The class export first checks that
 * a server is configured before it reads anything.
 */
#include "app/progressexport.h"

#include "classroom/classreader.h"
#include "classroom/classroomservice.h"
#include "data/datafile.h"
#include "data/programfolders.h"
#include "data/spellednames.h"
#include "data/tables.h"
#include "progress/progressjournal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <cstdio>

namespace {
// Both exports find the folders the same way, from the directory holding the executable and from
// the per-user writable application data location.
ProgramFolders programFolders()
{
    const QDir userFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return findProgramFolders(QDir(QCoreApplication::applicationDirPath()), userFolder);
}

// The names the learner's screens show; the built-in ones when the name file cannot be read.
NameTable shownNames(const ProgramFolders& folders)
{
    const Expected<NameTable> names = readNameTable(folders.dataFolder);
    return names ? *names : builtinNameTable();
}

// Prints the problem after the program's name on standard error and returns the failure status 2,
// so a caller can return its result directly.
int refuse(const QString& problem)
{
    std::fprintf(stderr, "tallybird: %s\n", qUtf8Printable(problem));
    return 2;
}
}  // namespace

int exportProgress(const QString& file)
{
    const ProgramFolders folders = programFolders();
    const NameTable table = shownNames(folders);
    const NamesOf namesOf = namesWithEnglish(table);
    ProgressJournal journal{folders.dataFolder};
    journal.setEchoToStandardError(false);  // the one line below says it

    std::optional<QString> problem;
    // For "-", the whole CSV is built in memory first, so nothing reaches standard output unless
    // the journal was read. A short write or a failed flush counts as failure.
    if (file == QLatin1String("-")) {
        if (const std::optional<QByteArray> text = journal.csv(namesOf)) {
            QFile out;
            if (!out.open(stdout, QIODevice::WriteOnly) || out.write(*text) != text->size() || !out.flush())
                problem = QCoreApplication::translate("ProgressExport",
                                                      "The answers could not be written to standard output: %1")
                              .arg(out.errorString());
        } else {
            // csv() gave nothing, so the journal's own problem is reported.
            problem = journal.problem();
        }
    } else {
        // A relative name is made absolute against the current directory before the journal writes
        // the file.
        problem = journal.exportCsv(QFileInfo(file).absoluteFilePath(), namesOf);
    }
    if (problem) {
        std::fprintf(stderr, "tallybird: %s\n", qUtf8Printable(*problem));
        return 2;
    }
    return 0;
}

int exportClassProgress(const QString& className, const QString& file)
{
    // Wraps every class failure in one sentence that names the class, for example: The class "4B"
    // cannot be exported: followed by the reason.
    const auto cannot = [&className](const QString& why) {
        return refuse(QCoreApplication::translate("ProgressExport", "The class \"%1\" cannot be exported: %2.")
                          .arg(className, why));
    };
    // Refuses at once, before any connection is attempted, when neither the environment nor the
    // home folder names a server.
    if (!classroomConfigured(QProcessEnvironment::systemEnvironment(), QDir::homePath()))
        return cannot(QCoreApplication::translate(
            "ProgressExport", "no school's server is named in libpq's service file (service \"tallybird\")"));
    ClassReading reading;
    const std::optional<ClassRecords> records = reading.readClass(className);
    if (!records)
        return cannot(reading.problem());
    const ProgramFolders folders = programFolders();
    const NameTable table = shownNames(folders);
    // The class file always spells numbers in English, whatever the learners chose.
    const QByteArray text = classCsv(*records, NumbersLanguage::English, namesWithEnglish(table));
    if (file == QLatin1String("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(text) != text.size() || !out.flush())
            return cannot(out.errorString());
        return 0;
    }
    const QString path = QFileInfo(file).absoluteFilePath();
    // The file is replaced whole, a symbolic link at the path is not followed, and a newly created
    // file is readable by its owner only. The failure message names the path rather than the
    // class.
    if (const std::optional<QString> problem =
            replaceWholeFile(path, text, {.followLink = false, .newFileOwnerOnly = true}))
        return refuse(QCoreApplication::translate("ProgressExport", "The file \"%1\" could not be written: %2")
                          .arg(QDir::toNativeSeparators(path), *problem));
    return 0;
}
