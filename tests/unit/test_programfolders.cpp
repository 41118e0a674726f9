// The two layouts: how the program tells them apart from its executable's folder, and
// how the installed layout gives a user their own copy of a data file the first time
// it is needed, without ever writing below the installation.
#include "data/builtins.h"
#include "data/datafile.h"
#include "data/fields.h"
#include "data/programfolders.h"
#include "support/scratchmount.h"
#include "support/skiporfail.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// A tree with an executable's folder bin/, the installation share/tallybird/ beside it
// and a home for the user folder, each made only when a test asks for it.
struct Tree {
    QTemporaryDir root;
    [[nodiscard]] QDir dir(const QString& relative) const { return QDir(root.filePath(relative)); }
    [[nodiscard]] QDir bin() const { return dir(QStringLiteral("bin")); }
    [[nodiscard]] QDir share() const { return dir(QStringLiteral("share/tallybird")); }
    [[nodiscard]] QDir user() const { return dir(QStringLiteral("home/.local/share/tallybird")); }
    void put(const QString& relative, const QByteArray& bytes) const
    {
        const QString path = root.filePath(relative);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(writeFileBytes(path, bytes));
    }
    // The installation's first files, as the package installs them.
    void install() const
    {
        put(QStringLiteral("share/tallybird/agree.dat"), "no\r\n");
        put(QStringLiteral("share/tallybird/license.txt"), "Terms.\r\n");
        put(QStringLiteral("share/tallybird/numbers.dat"), writeLines(builtinNames()));
        put(QStringLiteral("share/tallybird/version.dat"), "tallybird-play\r\n 22 \r\n");
        QVERIFY(bin().mkpath(QStringLiteral(".")));
    }
    [[nodiscard]] ProgramFolders installedFolders() const { return findProgramFolders(bin(), user()); }
};

QString path(const QDir& dir)
{
    return QDir::cleanPath(dir.absolutePath());
}
}  // namespace

class TestProgramFolders final : public QObject {
    Q_OBJECT

private slots:
    void layoutRule_data()
    {
        QTest::addColumn<QStringList>("files");  // relative to the tree; a name ending in "/" is an empty folder
        QTest::addColumn<bool>("installed");
        const QString inBin = QStringLiteral("bin/agree.dat");
        const QString inShare = QStringLiteral("share/tallybird/agree.dat");
        QTest::newRow("program folder") << QStringList{inBin, QStringLiteral("bin/numbers.dat")} << false;
        QTest::newRow("installation") << QStringList{QStringLiteral("bin/"), inShare} << true;
        QTest::newRow("installation, name in capitals")
            << QStringList{QStringLiteral("bin/"), QStringLiteral("share/tallybird/AGREE.DAT")} << true;
        // A copy of the program folder put beside an installation stays the user's own.
        QTest::newRow("both hold it") << QStringList{inBin, inShare} << false;
        QTest::newRow("program folder, name in capitals")
            << QStringList{QStringLiteral("bin/Agree.Dat"), inShare} << false;
        QTest::newRow("installation folder without the file")
            << QStringList{QStringLiteral("bin/"), QStringLiteral("share/tallybird/license.txt")} << false;
        // So that the start says that agree.dat is missing from the executable's folder.
        QTest::newRow("neither holds it") << QStringList{QStringLiteral("bin/")} << false;
    }

    void layoutRule()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, installed);
        Tree tree;
        for (const QString& file : files) {
            if (file.endsWith(QLatin1Char('/')))
                QVERIFY(QDir(tree.root.path()).mkpath(file));
            else
                tree.put(file, "no\r\n");
        }

        const ProgramFolders folders = tree.installedFolders();

        QCOMPARE(folders.layout == ProgramFolders::Layout::Installed, installed);
        if (installed) {
            QCOMPARE(path(folders.dataFolder), path(tree.user()));
            QCOMPARE(path(folders.installFolder), path(tree.share()));
        } else {
            QCOMPARE(path(folders.dataFolder), path(tree.bin()));
            QCOMPARE(path(folders.installFolder), path(tree.bin()));
        }
    }

    // The installation is found from wherever the tree lies, not from a path fixed at build time.
    void movedInstallationIsFoundBesideItsExecutable()
    {
        Tree tree;
        tree.install();
        const QString moved = tree.root.filePath(QStringLiteral("elsewhere/opt"));
        QVERIFY(QDir().mkpath(moved));
        QVERIFY(QDir().rename(tree.root.filePath(QStringLiteral("bin")), moved + QStringLiteral("/bin")));
        QVERIFY(QDir().rename(tree.root.filePath(QStringLiteral("share")), moved + QStringLiteral("/share")));

        const ProgramFolders folders = findProgramFolders(QDir(moved + QStringLiteral("/bin")), tree.user());

        QCOMPARE(folders.layout, ProgramFolders::Layout::Installed);
        QCOMPARE(path(folders.installFolder), moved + QStringLiteral("/share/tallybird"));
    }

    // The first need makes the user folder with its parents and copies the installation's
    // bytes; later needs keep whatever the user's copy holds.
    void firstNeedCopiesOnce()
    {
        Tree tree;
        tree.install();
        const ProgramFolders folders = tree.installedFolders();
        const FolderContent installation = folderContent(tree.share());
        QVERIFY(!tree.user().exists());

        for (const QString& name :
             {QStringLiteral("agree.dat"), QStringLiteral("numbers.dat"), QStringLiteral("version.dat")}) {
            const auto error = takeFirstCopy(folders, name);
            QVERIFY2(!error, qPrintable(error ? error->problem : QString()));
            QCOMPARE(readFileBytes(tree.user().filePath(name)), installation.value(name));
        }
        // The folder made for the user is theirs alone, whatever the umask.
        QCOMPARE(QFileInfo(tree.user().path()).permissions() &
                     ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(writeFileBytes(tree.user().filePath(QStringLiteral("agree.dat")), "yes\r\n"));
        QVERIFY(!takeFirstCopy(folders, QStringLiteral("agree.dat")));

        QCOMPARE(readFileBytes(tree.user().filePath(QStringLiteral("agree.dat"))), QByteArray("yes\r\n"));
        QCOMPARE(
            tree.user().entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("agree.dat"), QStringLiteral("numbers.dat"), QStringLiteral("version.dat")}));
        QCOMPARE(differingFiles(installation, folderContent(tree.share())), QStringList());
    }

    // A copy the user spells in other letters is their copy: no second file beside it.
    void userCopyInOtherLettersIsKept()
    {
        Tree tree;
        tree.install();
        tree.put(QStringLiteral("home/.local/share/tallybird/Numbers.DAT"), "edited\r\n");

        QVERIFY(!takeFirstCopy(tree.installedFolders(), QStringLiteral("numbers.dat")));

        QCOMPARE(tree.user().entryList(QDir::Files), QStringList{QStringLiteral("Numbers.DAT")});
        QCOMPARE(readFileBytes(tree.user().filePath(QStringLiteral("Numbers.DAT"))), QByteArray("edited\r\n"));
    }

    void portableLayoutCopiesNothing()
    {
        Tree tree;
        tree.put(QStringLiteral("bin/license.txt"), "Terms.\r\n");
        const ProgramFolders folders = ProgramFolders::portable(tree.bin());

        QVERIFY(!takeFirstCopy(folders, QStringLiteral("agree.dat")));

        QCOMPARE(tree.bin().entryList(QDir::Files), QStringList{QStringLiteral("license.txt")});
    }

    // The installation lacks the file: the error says so and names the installation's folder.
    void missingInstallationCopyIsNamed()
    {
        Tree tree;
        tree.install();
        QVERIFY(QFile::remove(tree.share().filePath(QStringLiteral("version.dat"))));

        const auto error = takeFirstCopy(tree.installedFolders(), QStringLiteral("version.dat"));

        QVERIFY(error);
        QCOMPARE(error->file, QStringLiteral("version.dat"));
        QCOMPARE(error->folder, path(tree.share()));
        QVERIFY2(error->problem.contains(QStringLiteral("missing")), qPrintable(error->problem));
        QVERIFY(!QFileInfo::exists(tree.user().filePath(QStringLiteral("version.dat"))));
    }

    // A user folder that cannot be made says why: a plain file lies where one of its
    // parents should be (which stops root as well as anyone else), or the folder or a
    // parent is a symbolic link to a folder that does not exist.
    void uncreatableUserFolderIsNamed_data()
    {
        QTest::addColumn<QString>("file");  // relative to the tree: a plain file there; empty: none
        QTest::addColumn<QString>("link");  // relative to the tree: a link to a missing folder; empty: none
        QTest::addColumn<QString>("problem");
        QTest::newRow("a file in place of a parent") << "home/.local"
                                                     << ""
                                                     << "cannot be created";
        QTest::newRow("the folder is a dangling link")
            << ""
            << "home/.local/share/tallybird"
            << "\"<tree>/home/.local/share/tallybird\" is a link to a folder that does not exist";
        QTest::newRow("a parent is a dangling link")
            << ""
            << "home/.local"
            << "\"<tree>/home/.local\" is a link to a folder that does not exist";
    }
    void uncreatableUserFolderIsNamed()
    {
        QFETCH(QString, file);
        QFETCH(QString, link);
        QFETCH(QString, problem);
        Tree tree;
        tree.install();
        if (!file.isEmpty())
            tree.put(file, "a file, not a folder");
        if (!link.isEmpty()) {
            const QString linkPath = tree.root.filePath(link);
            QVERIFY(QDir().mkpath(QFileInfo(linkPath).path()));
            QVERIFY(QFile::link(tree.root.filePath(QStringLiteral("gone")), linkPath));
        }
        problem.replace(QStringLiteral("<tree>"), QDir::cleanPath(tree.root.path()));
        const FolderContent installation = folderContent(tree.share());

        const auto error = takeFirstCopy(tree.installedFolders(), QStringLiteral("agree.dat"));

        QVERIFY2(error, "a folder that cannot be made was not reported");
        QCOMPARE(error->file, QStringLiteral("agree.dat"));
        QCOMPARE(error->folder, path(tree.user()));
        QVERIFY2(error->problem.contains(problem), qPrintable(error->problem));
        QVERIFY2(fileInFolder(*error).contains(path(tree.user())), qPrintable(fileInFolder(*error)));
        QVERIFY(!QFileInfo::exists(tree.root.filePath(QStringLiteral("gone"))));
        QCOMPARE(differingFiles(installation, folderContent(tree.share())), QStringList());
    }

    // A user folder that exists but cannot be written (a read-only file system, which
    // stops root too): the error names it, and nothing is written anywhere.
    void unwritableUserFolderIsNamed()
    {
        ScratchMount mount;
        if (!mount.error().isEmpty())
            SKIP_OR_FAIL_UNDER_CI(qPrintable(QStringLiteral("no scratch file system: ") + mount.error()));
        Tree tree;
        tree.install();
        QCOMPARE(mount.makeReadOnly(), QString());
        const FolderContent installation = folderContent(tree.share());
        const ProgramFolders folders = ProgramFolders::installed(mount.dir(), tree.share());

        const auto error = takeFirstCopy(folders, QStringLiteral("numbers.dat"));

        QVERIFY2(error, "a folder that cannot be written was not reported");
        QCOMPARE(error->file, QStringLiteral("numbers.dat"));
        QCOMPARE(error->folder, path(mount.dir()));
        QVERIFY2(error->problem.contains(QStringLiteral("cannot write it there")), qPrintable(error->problem));
        QCOMPARE(mount.dir().entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(differingFiles(installation, folderContent(tree.share())), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestProgramFolders)
#include "test_programfolders.moc"
