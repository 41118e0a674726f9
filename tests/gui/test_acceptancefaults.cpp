// Accepting the agreement when the program folder is read-only or full: the user
// is told that the acceptance could not be saved, the program goes on to the main
// window, and the folder holds exactly what it held before.
#include "app/agreescreen.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "data/module1.h"
#include "fakes/fakeprompts.h"
#include "support/scratchmount.h"

#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// Runs one scenario per fault row. A scratch mount is laid out as a program folder, made read-only
// or filled, and then snapshotted. The program is started, Option1 is chosen and Command1 is
// clicked, and then the fake prompts, the main window and a second snapshot are checked. Because
// the snapshot is taken after the fault is applied, what the fault step itself writes is never
// counted as a change.
enum class Fault { ReadOnly, Full };

class TestAcceptanceFaults final : public QObject {
    Q_OBJECT

private slots:
    void acceptOnFaultyFolder_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::newRow("read-only") << Fault::ReadOnly;
        QTest::newRow("full") << Fault::Full;
    }

    void acceptOnFaultyFolder()
    {
        QFETCH(Fault, fault);
        ScratchMount mount;
        // Neither fault can be made without a scratch file system, so the row is skipped rather
        // than failed, and the reason carries the mount's error text.
        if (!mount.error().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no scratch file system: ") + mount.error()));
        const QDir folder = mount.dir();
        // These helpers report success as an empty string, so a failure prints their error text.
        // The layout has to come first, because a folder that is already read-only or full could
        // not be laid out.
        QCOMPARE(layOutProgramFolder(folder), QString());
        QCOMPARE(fault == Fault::ReadOnly ? mount.makeReadOnly() : mount.fillUp(), QString());
        const FolderContent before = folderContent(folder);

        Module1 module(folder);
        FakePrompts prompts;
        Program program(module, prompts, {});
        // A nullopt from start() means startup did not end early, so the agreement screen is
        // expected to be up.
        QCOMPARE(program.start(), std::nullopt);
        QVERIFY(program.agreeScreen());
        program.agreeScreen()->findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(true);
        program.agreeScreen()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();

        // Exactly one message is allowed, and it must contain both the quoted file name and "could
        // not be saved"; otherwise the whole text is printed.
        const QStringList messages = prompts.messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.front().contains(QStringLiteral("\"agree.dat\"")) &&
                     messages.front().contains(QStringLiteral("could not be saved")),
                 qPrintable(messages.front()));
        QCOMPARE(prompts.shown.front().title, QStringLiteral("Tallybird"));
        QVERIFY(program.mainWindow());
        QCOMPARE(differingFiles(before, folderContent(folder)), QStringList());
    }
};

QTEST_MAIN(TestAcceptanceFaults)
#include "test_acceptancefaults.moc"
