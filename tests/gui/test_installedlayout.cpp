// The program in the installed layout: each user's agreement, name list and sound
// settings live in a folder of their own, taken from the installation's copies the
// first time they are needed, and nothing is ever written below the installation.
#include "app/agreescreen.h"
#include "app/mainwindow.h"
#include "app/screencatalog.h"
#include "app/startup.h"
#include "data/builtins.h"
#include "data/fields.h"
#include "data/module1.h"
#include "data/soundsettings.h"
#include "fakes/fakeplatform.h"
#include "fakes/fakeprompts.h"
#include "support/scratchmount.h"
#include "support/skiporfail.h"
#include "support/testfiles.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
const QByteArray kXpFile = "c:\\program files\\windows media player\\wmplayer.exe \r\n 2 \r\n";

QStringList editedNames()
{
    QStringList names = builtinNames();
    names[7] = QStringLiteral("SEVEN");  // so that a rebuild of the name list changes it
    return names;
}

// An installation as the package lays it out (bin/ and share/tallybird/) and the
// homes of two users, each with the user folder the program would be given.
struct Machine {
    Machine()
    {
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
        put(QStringLiteral("share/tallybird/agree.dat"), "no\r\n");
        put(QStringLiteral("share/tallybird/license.txt"), "Terms.\r\n");
        put(QStringLiteral("share/tallybird/numbers.dat"), writeLines(editedNames()));
        put(QStringLiteral("share/tallybird/version.dat"), kXpFile);
        installation = folderContent(share());
    }
    void put(const QString& relative, const QByteArray& bytes) const
    {
        const QString path = root.filePath(relative);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(writeFileBytes(path, bytes));
    }
    [[nodiscard]] QDir share() const { return QDir(root.filePath(QStringLiteral("share/tallybird"))); }
    [[nodiscard]] QDir user(const QString& name) const
    {
        return QDir(root.filePath(QStringLiteral("home/%1/.local/share/tallybird").arg(name)));
    }
    [[nodiscard]] ProgramFolders folders(const QString& userName) const
    {
        return findProgramFolders(QDir(root.filePath(QStringLiteral("bin"))), user(userName));
    }
    [[nodiscard]] QByteArray userFile(const QString& userName, const QString& file) const
    {
        const QString path = user(userName).filePath(file);
        return QFileInfo::exists(path) ? readFileBytes(path) : QByteArray("<missing>");
    }
    // Every file below the installation, hidden ones too, must hold what it held at first.
    [[nodiscard]] QStringList installationChanges() const
    {
        QStringList changed = differingFiles(installation, folderContent(share()));
        const QStringList entries = QDir(root.filePath(QStringLiteral("share")))
                                        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (entries != QStringList{QStringLiteral("tallybird")})
            changed.append(QStringLiteral("share/ holds ") + entries.join(QLatin1Char(' ')));
        return changed;
    }

    QTemporaryDir root;
    FolderContent installation;
};

// One start of the program for one user, with the screens registered.
struct Run {
    Run(const Machine& machine, const QString& userName) : module(machine.folders(userName))
    {
        program = std::make_unique<Program>(
            module, prompts, [this](MainWindow& window) { registerScreens(window, module, platform, prompts); });
        status = program->start();
    }
    void accept() const
    {
        AgreeScreen* agree = program->agreeScreen();
        QVERIFY(agree);
        agree->findChild<QRadioButton*>(QStringLiteral("Option1"))->click();
        agree->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    }
    [[nodiscard]] QAction* mainCommand(const char* name) const
    {
        return program->mainWindow()->findChild<QAction*>(QString::fromLatin1(name));
    }

    Module1 module;
    FakePrompts prompts;
    FakePlatform platform;
    std::unique_ptr<Program> program;
    std::optional<int> status;
};
}  // namespace

class TestInstalledLayout final : public QObject {
    Q_OBJECT

private slots:
    // The agreement is each user's: accepted once, skipped at the next start, and asked
    // again of another user of the same installation.
    void agreementIsAskedOfEachUser()
    {
        Machine machine;
        {
            Run ann(machine, QStringLiteral("ann"));
            QCOMPARE(ann.status, std::nullopt);
            QVERIFY2(ann.program->agreeScreen(), "the first start did not show the agreement");
            QCOMPARE(machine.userFile(QStringLiteral("ann"), QStringLiteral("agree.dat")), QByteArray("no\r\n"));
            ann.accept();
            QVERIFY(ann.prompts.shown.isEmpty());
            QVERIFY(ann.program->mainWindow());
            QCOMPARE(machine.userFile(QStringLiteral("ann"), QStringLiteral("agree.dat")), QByteArray("yes\r\n"));
            // The main window's load took the user's own copies of the other two.
            QCOMPARE(machine.userFile(QStringLiteral("ann"), QStringLiteral("numbers.dat")), writeLines(editedNames()));
            QCOMPARE(machine.userFile(QStringLiteral("ann"), QStringLiteral("version.dat")), kXpFile);
            QCOMPARE(ann.module.names[7], QStringLiteral("SEVEN"));
        }
        {
            Run again(machine, QStringLiteral("ann"));
            QCOMPARE(again.status, std::nullopt);
            QVERIFY2(!again.program->agreeScreen(), "the agreement was shown again after it was accepted");
            QVERIFY(again.program->mainWindow());
        }
        {
            Run bob(machine, QStringLiteral("bob"));
            QCOMPARE(bob.status, std::nullopt);
            QVERIFY2(bob.program->agreeScreen(), "another user was not shown the agreement");
        }
        QCOMPARE(machine.userFile(QStringLiteral("bob"), QStringLiteral("agree.dat")), QByteArray("no\r\n"));
        QCOMPARE(machine.userFile(QStringLiteral("ann"), QStringLiteral("agree.dat")), QByteArray("yes\r\n"));
        QCOMPARE(machine.installationChanges(), QStringList());
    }

    // The Learn Name screen's rebuild and a stored sound choice write the user's files.
    void learnNameAndSetUpWriteTheUsersFiles()
    {
        Machine machine;
        machine.put(QStringLiteral("home/ann/.local/share/tallybird/agree.dat"), "yes\r\n");
        Run ann(machine, QStringLiteral("ann"));
        QCOMPARE(ann.status, std::nullopt);
        QVERIFY(ann.program->mainWindow());

        ann.mainCommand("mnuLearnName")->trigger();
        QCOMPARE(ann.prompts.messages(), QStringList());
        QCOMPARE(machine.userFile(QStringLiteral("ann"), QStringLiteral("numbers.dat")), writeLines(builtinNames()));
        QCOMPARE(ann.module.names[7], QStringLiteral("seven"));

        ann.mainCommand("mnuSetUp")->trigger();
        QWidget* setUp = ann.program->mainWindow()->findScreen(QStringLiteral("frmSetUp"));
        QVERIFY(setUp);
        setUp->findChild<QRadioButton*>(QStringLiteral("Option20"))->click();  // Sound Off
        ann.prompts.answers.enqueue(Prompts::Answer::Yes);
        setUp->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QCOMPARE(machine.userFile(QStringLiteral("ann"), QStringLiteral("version.dat")), QByteArray("off\r\n 20 \r\n"));

        QCOMPARE(ann.prompts.messages(), QStringList{QStringLiteral("The Sound is Off")});
        // The rebuild's colour list came and went in the user folder: nothing else is there.
        QCOMPARE(
            machine.user(QStringLiteral("ann")).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("agree.dat"), QStringLiteral("numbers.dat"), QStringLiteral("version.dat")}));
        QCOMPARE(machine.installationChanges(), QStringList());
    }

    // A user's sound settings that still hold the earlier builds' first choice (the player
    // script typed as a location) take the XP choice at the start; any other choice is kept.
    void earlierFirstChoiceTakesTheXpChoice_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("earlier first choice") << QByteArray("tallybird-play\r\n 22 \r\n") << kXpFile;
        QTest::newRow("another typed player")
            << QByteArray("/usr/bin/paplay\r\n 22 \r\n") << QByteArray("/usr/bin/paplay\r\n 22 \r\n");
        QTest::newRow("sound off") << QByteArray("off\r\n 20 \r\n") << QByteArray("off\r\n 20 \r\n");
        QTest::newRow("the script with another code")
            << QByteArray("tallybird-play\r\n 7 \r\n") << QByteArray("tallybird-play\r\n 7 \r\n");
    }
    void earlierFirstChoiceTakesTheXpChoice()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, after);
        Machine machine;
        machine.put(QStringLiteral("home/ann/.local/share/tallybird/agree.dat"), "yes\r\n");
        machine.put(QStringLiteral("home/ann/.local/share/tallybird/version.dat"), stored);
        Run ann(machine, QStringLiteral("ann"));
        QCOMPARE(ann.status, std::nullopt);
        QCOMPARE(ann.prompts.messages(), QStringList());
        QCOMPARE(machine.userFile(QStringLiteral("ann"), QStringLiteral("version.dat")), after);
        QCOMPARE(ann.module.sound.PlayerPath, readSoundSettings(machine.user(QStringLiteral("ann")))->PlayerPath);
        QCOMPARE(machine.installationChanges(), QStringList());
    }

    // The first sound settings' XP choice plays through the installation's script: the
    // set-up screen's sound test and a click on a drill screen's number start it on the
    // installation's sound files.
    void firstPlayerIsTheInstallationsScript()
    {
        Machine machine;
        machine.put(QStringLiteral("home/ann/.local/share/tallybird/agree.dat"), "yes\r\n");
        const QString script = machine.share().filePath(QStringLiteral("tallybird-play"));
        QVERIFY(writeExecutable(script, "#!/bin/sh\n"));
        machine.installation = folderContent(machine.share());
        Run ann(machine, QStringLiteral("ann"));
        QCOMPARE(ann.status, std::nullopt);

        ann.mainCommand("mnuSetUp")->trigger();
        QWidget* setUp = ann.program->mainWindow()->findScreen(QStringLiteral("frmSetUp"));
        QVERIFY(setUp);
        ann.prompts.answers.enqueue(Prompts::Answer::No);
        setUp->findChild<QPushButton*>(QStringLiteral("Command1"))->click();  // Sound Test
        ann.mainCommand("mnuLearn")->trigger();
        QWidget* learn = ann.program->mainWindow()->findScreen(QStringLiteral("frmLearn"));
        QVERIFY(learn);
        for (int n = 0; n < 7; ++n)
            learn->findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
        auto* number = learn->findChild<QLabel*>(QStringLiteral("Label1"));
        QCOMPARE(number->text(), QStringLiteral(" 7"));
        QTest::mouseClick(number, Qt::LeftButton);

        QCOMPARE(ann.prompts.messages(), QStringList());
        QCOMPARE(ann.platform.starts.size(), 2);
        for (const FakePlatform::Start& start : ann.platform.starts)
            QCOMPARE(start.program, script);
        QCOMPARE(ann.platform.starts[0].arguments,
                 QStringList{machine.share().filePath(QStringLiteral("soundok.wav"))});
        QCOMPARE(ann.platform.starts[1].arguments, QStringList{machine.share().filePath(QStringLiteral("7.wav"))});
        QCOMPARE(machine.installationChanges(), QStringList());
    }

    // A missing or short file ends the start with a message naming the file and its
    // folder, whichever of the two folders it lies in. A damaged copy of the user's own
    // is also told how to recover: deleted, it is copied afresh at the next start.
    void badFiles_data()
    {
        QTest::addColumn<QString>("remove");   // relative to the machine; empty: nothing
        QTest::addColumn<QString>("putFile");  // relative to ann's user folder; empty: nothing
        QTest::addColumn<QByteArray>("putBytes");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("folder");  // "bin", "share" or "user"
        QTest::addColumn<QString>("problem");
        QTest::addColumn<bool>("recovery");
        const QByteArray yes("yes\r\n");
        // Without it the folder is no installation: the executable's folder is told of.
        QTest::newRow("installation's agree.dat missing") << "share/tallybird/agree.dat"
                                                          << "" << QByteArray() << "agree.dat"
                                                          << "bin"
                                                          << "missing" << false;
        QTest::newRow("installation's license.txt missing") << "share/tallybird/license.txt"
                                                            << "" << QByteArray() << "license.txt"
                                                            << "share"
                                                            << "missing" << false;
        QTest::newRow("installation's numbers.dat missing, user has none") << "share/tallybird/numbers.dat"
                                                                           << "agree.dat" << yes << "numbers.dat"
                                                                           << "share"
                                                                           << "missing" << false;
        QTest::newRow("user's numbers.dat short")
            << ""
            << "numbers.dat" << writeLines(builtinNames().mid(0, 50)) << "numbers.dat"
            << "user"
            << "50 entries" << true;
        QTest::newRow("user's version.dat empty") << ""
                                                  << "version.dat" << QByteArray() << "version.dat"
                                                  << "user"
                                                  << "empty" << true;
        QTest::newRow("user's agree.dat empty") << ""
                                                << "agree.dat" << QByteArray() << "agree.dat"
                                                << "user"
                                                << "empty" << true;
        // A plain file where the user folder's parent should be.
        QTest::newRow("user folder cannot be created") << ""
                                                       << "../../../.local" << QByteArray("a file") << "agree.dat"
                                                       << "user"
                                                       << "cannot be created" << false;
    }

    void badFiles()
    {
        QFETCH(QString, remove);
        QFETCH(QString, putFile);
        QFETCH(QByteArray, putBytes);
        QFETCH(QString, file);
        QFETCH(QString, folder);
        QFETCH(QString, problem);
        QFETCH(bool, recovery);
        Machine machine;
        if (!remove.isEmpty()) {
            QVERIFY(QFile::remove(machine.root.filePath(remove)));
            machine.installation = folderContent(machine.share());
        }
        if (!putFile.isEmpty()) {
            if (putFile == QLatin1String("numbers.dat") || putFile == QLatin1String("version.dat"))
                machine.put(QStringLiteral("home/ann/.local/share/tallybird/agree.dat"), "yes\r\n");
            const QString path = QDir::cleanPath(machine.user(QStringLiteral("ann")).filePath(putFile));
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QVERIFY(writeFileBytes(path, putBytes));
        }

        Run ann(machine, QStringLiteral("ann"));

        QCOMPARE(ann.status, std::optional<int>(1));
        QCOMPARE(ann.prompts.messages().size(), 1);
        const QString message = ann.prompts.messages().front();
        const QString where = folder == QLatin1String("bin")     ? machine.root.filePath(QStringLiteral("bin"))
                              : folder == QLatin1String("share") ? machine.share().absolutePath()
                                                                 : machine.user(QStringLiteral("ann")).absolutePath();
        QVERIFY2(message.contains(QStringLiteral("\"%1\" in the folder \"%2\"").arg(file, QDir::cleanPath(where))),
                 qPrintable(message));
        QVERIFY2(message.contains(problem), qPrintable(message));
        const QString recover = QStringLiteral(
            "Delete this file, and at the next start Tallybird takes a fresh copy "
            "of it from the installation.");
        QCOMPARE(message.endsWith(QStringLiteral("\n\n") + recover), recovery);
        QCOMPARE(ann.prompts.shown.front().title, QStringLiteral("Tallybird"));
        QVERIFY(!ann.program->mainWindow());
        QVERIFY(!ann.program->agreeScreen());
        QCOMPARE(machine.installationChanges(), QStringList());
    }

    // A user folder that holds the user's files but cannot be written: the acceptance is
    // said not to be saved, naming the folder, and the program goes on.
    void unwritableUserFolder()
    {
        ScratchMount mount;
        if (!mount.error().isEmpty())
            SKIP_OR_FAIL_UNDER_CI(qPrintable(QStringLiteral("no scratch file system: ") + mount.error()));
        Machine machine;
        QCOMPARE(layOutProgramFolder(mount.dir()), QString());
        QVERIFY(QFile::remove(mount.dir().filePath(QStringLiteral("license.txt"))));  // the installation's is read
        QCOMPARE(mount.makeReadOnly(), QString());
        const FolderContent before = folderContent(mount.dir());
        Module1 module(ProgramFolders::installed(mount.dir(), machine.share()));
        FakePrompts prompts;
        Program program(module, prompts, {});

        QCOMPARE(program.start(), std::nullopt);
        QVERIFY(program.agreeScreen());
        program.agreeScreen()->findChild<QRadioButton*>(QStringLiteral("Option1"))->click();
        program.agreeScreen()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();

        QCOMPARE(prompts.messages().size(), 1);
        const QString message = prompts.messages().front();
        QVERIFY2(message.contains(QStringLiteral("could not be saved")) &&
                     message.contains(QStringLiteral("\"%1\"").arg(mount.dir().absolutePath())),
                 qPrintable(message));
        QVERIFY(program.mainWindow());
        QCOMPARE(differingFiles(before, folderContent(mount.dir())), QStringList());
        QCOMPARE(machine.installationChanges(), QStringList());
    }
};

QTEST_MAIN(TestInstalledLayout)
#include "test_installedlayout.moc"
