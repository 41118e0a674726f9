// Every store of the program against a program folder that is read-only or full:
// the store reports the failure, and afterwards every file holds exactly the bytes
// it held before, with no half-written and no temporary file beside them.
#include "data/builtins.h"
#include "data/datafile.h"
#include "data/fields.h"
#include "data/soundsettings.h"
#include "data/startupfiles.h"
#include "data/tables.h"
#include "drill/drillstate.h"
#include "support/nodelete.h"
#include "support/scratchmount.h"
#include "support/skiporfail.h"

#include <QtTest>

#include <functional>

namespace {
struct Outcome {
    std::optional<FileError> report;  // what the store reported; empty when it reported no failure
    QString memoryProblem;            // what is wrong with the in-memory state afterwards, empty when nothing is
};

// One row per store of the program.
struct Store {
    const char* name;
    std::function<Outcome(const QDir& folder)> run;
};

Outcome acceptAgreement(const QDir& folder)
{
    return {writeAcceptance(folder), {}};
}

Outcome regenerate(const QDir& folder)
{
    NameTable names;
    ColorTable colors;
    Outcome outcome{regenerateTables(folder, names, colors), {}};
    // Whether or not the files could be written, the screen goes on with the built-in lists.
    if (QStringList(names.begin(), names.end()) != builtinNames())
        outcome.memoryProblem = QStringLiteral("NameTable does not hold the built-in names");
    else if (QStringList(colors.begin(), colors.begin() + kColorCount) != builtinPictures())
        outcome.memoryProblem = QStringLiteral("ColorTable does not hold the built-in pictures");
    return outcome;
}

// A sound test answered with Yes: the player chosen now replaces the stored "None".
Outcome storeSound(const QDir& folder)
{
    const SoundSettings chosen{QStringLiteral("/usr/bin/paplay "), 22, QStringLiteral("None"), 20};
    return {storeSoundSettings(folder, chosen), {}};
}

const Store kStores[] = {
    {"agreement", acceptAgreement},
    {"regeneration", regenerate},
    {"sound settings", storeSound},
};

enum class Fault { None, ReadOnly, Full };
}  // namespace

class TestFileSystemFaults final : public QObject {
    Q_OBJECT

private slots:
    void storeOnFaultyFolder_data()
    {
        QTest::addColumn<int>("store");
        QTest::addColumn<Fault>("fault");
        for (int i = 0; i < int(std::size(kStores)); ++i) {
            // The healthy folder shows that the comparison below does see a store's writes.
            QTest::addRow("%s/writable", kStores[i].name) << i << Fault::None;
            QTest::addRow("%s/read-only", kStores[i].name) << i << Fault::ReadOnly;
            QTest::addRow("%s/full", kStores[i].name) << i << Fault::Full;
        }
    }

    void storeOnFaultyFolder()
    {
        QFETCH(int, store);
        QFETCH(Fault, fault);
        ScratchMount mount;
        if (!mount.error().isEmpty())
            SKIP_OR_FAIL_UNDER_CI(qPrintable(QStringLiteral("no scratch file system: ") + mount.error()));
        QCOMPARE(layOutProgramFolder(mount.dir()), QString());
        if (fault == Fault::ReadOnly)
            QCOMPARE(mount.makeReadOnly(), QString());
        if (fault == Fault::Full)
            QCOMPARE(mount.fillUp(), QString());
        const FolderContent before = folderContent(mount.dir());

        const Outcome outcome = kStores[store].run(mount.dir());

        QCOMPARE(outcome.memoryProblem, QString());
        const QStringList changed = differingFiles(before, folderContent(mount.dir()));
        if (fault == Fault::None) {
            QVERIFY2(!outcome.report, qPrintable(outcome.report ? outcome.report->problem : QString()));
            QVERIFY2(!changed.isEmpty(), "the store wrote nothing on a writable folder");
        } else {
            QVERIFY2(outcome.report, "the store did not report the failure");
            QVERIFY(!outcome.report->problem.isEmpty());
            QCOMPARE(changed, QStringList());
        }
    }

    // The colour list is written and read back but cannot be deleted: the rebuild says
    // so, naming colors.dat, and the tables hold their lists all the same.
    void regenerationThatCannotDeleteTheColourList()
    {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        NameTable names;
        ColorTable colors;
        std::optional<FileError> report;
        const QString cannotRun = runWhereNoFileCanBeDeleted([&] { report = regenerateTables(folder, names, colors); });
        if (!cannotRun.isEmpty())
            SKIP_OR_FAIL_UNDER_CI(qPrintable(cannotRun));

        QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("colors.dat"))));  // the fault held
        QVERIFY2(report, "a colour list left behind was not reported");
        QCOMPARE(report->file, QStringLiteral("colors.dat"));
        QVERIFY2(report->problem.contains(QStringLiteral("cannot be deleted")), qPrintable(report->problem));
        QCOMPARE(QStringList(names.begin(), names.end()), builtinNames());
        QCOMPARE(QStringList(colors.begin(), colors.begin() + kColorCount), builtinPictures());
    }

    // A file larger than the room left: the write gets only part of it onto the disk.
    void replaceFileThatFitsOnlyInPart()
    {
        ScratchMount mount;
        if (!mount.error().isEmpty())
            SKIP_OR_FAIL_UNDER_CI(qPrintable(QStringLiteral("no scratch file system: ") + mount.error()));
        const QString name = QStringLiteral("numbers.dat");
        QVERIFY(!replaceFile(mount.dir(), name, writeLines(builtinNames())));
        QCOMPARE(mount.fillUp(8192), QString());
        const FolderContent before = folderContent(mount.dir());

        const auto report = replaceFile(mount.dir(), name, QByteArray(64 * 1024, 'x'));

        QVERIFY2(report, "a partly written file was reported as written");
        QCOMPARE(report->file, name);
        QCOMPARE(differingFiles(before, folderContent(mount.dir())), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestFileSystemFaults)
#include "test_filesystemfaults.moc"
