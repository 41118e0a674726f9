// The screens that write files, on a program folder that is read-only or full: the
// user gets one clear message naming the file, the screen goes on, and the folder
// holds exactly what it held before.
#include "app/mainwindow.h"
#include "app/screencatalog.h"
#include "data/builtins.h"
#include "data/datafile.h"
#include "data/fields.h"
#include "data/module1.h"
#include "fakes/fakeplatform.h"
#include "fakes/fakeprompts.h"
#include "support/scratchmount.h"
#include "ui/appinfo.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

enum class Fault { ReadOnly, Full };

namespace {
const QString kXp = QStringLiteral("c:\\program files\\windows media player\\wmplayer.exe ");

// A program folder laid out on a scratch file system with the player "XP" stored,
// made faulty, with the main window and every screen on it. `skipReason` says why
// not when no scratch file system can be mounted.
struct FaultyFolder {
    explicit FaultyFolder(Fault fault)
    {
        if (!mount.error().isEmpty()) {
            skipReason = QStringLiteral("no scratch file system: ") + mount.error();
            return;
        }
        if (const QString laidOut = layOutProgramFolder(mount.dir()); !laidOut.isEmpty())
            qFatal("cannot lay out the program folder: %s", qPrintable(laidOut));
        const QByteArray xpStored = writeLines({kXp, QStringLiteral(" 2 ")});
        if (const QString written = replaceFile(mount.dir().filePath(kSoundSettingsFile), xpStored); !written.isEmpty())
            qFatal("cannot write the sound settings: %s", qPrintable(written));
        if (const QString made = fault == Fault::ReadOnly ? mount.makeReadOnly() : mount.fillUp(); !made.isEmpty())
            qFatal("cannot make the folder faulty: %s", qPrintable(made));
        before = folderContent(mount.dir());

        module = std::make_unique<Module1>(mount.dir());
        // What the start-up read: the hand-edited name file of the layout.
        const QList<QByteArray> lines = before.value(QStringLiteral("numbers.dat")).split('\n');
        for (int n = 0; n < kNameCount; ++n)
            module->names[static_cast<std::size_t>(n)] = QString::fromLatin1(lines[n].trimmed());
        module->sound.PlayerPath = kXp;
        registerScreens(window, *module, platform, prompts);
        window.show();
    }

    [[nodiscard]] QAction* mainCommand(const char* name) const
    {
        return window.findChild<QAction*>(QString::fromLatin1(name));
    }
    [[nodiscard]] QStringList changedFiles() const { return differingFiles(before, folderContent(mount.dir())); }

    ScratchMount mount;
    QString skipReason;
    FolderContent before;
    std::unique_ptr<Module1> module;
    FakePlatform platform;
    FakePrompts prompts;
    MainWindow window;
};

void addFaultRows()
{
    QTest::addColumn<Fault>("fault");
    QTest::newRow("read-only") << Fault::ReadOnly;
    QTest::newRow("full") << Fault::Full;
}
}  // namespace

class TestScreenFaults final : public QObject {
    Q_OBJECT

private slots:
    void soundTestYesOnFaultyFolder_data() { addFaultRows(); }
    void soundTestYesOnFaultyFolder()
    {
        QFETCH(Fault, fault);
        FaultyFolder f(fault);
        if (!f.skipReason.isEmpty())
            QSKIP(qPrintable(f.skipReason));
        f.mainCommand("mnuSetUp")->trigger();
        QWidget* screen = f.window.findScreen(QStringLiteral("frmSetUp"));
        QVERIFY(screen);
        screen->findChild<QRadioButton*>(QStringLiteral("Option20"))->click();  // Sound Off
        f.prompts.shown.clear();

        f.prompts.answers.enqueue(Prompts::Answer::Yes);
        screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();

        QCOMPARE(f.prompts.count(FakePrompts::Shown::Kind::Question), 1);
        const QStringList messages = f.prompts.messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.front().contains(QStringLiteral("\"version.dat\"")) &&
                     messages.front().contains(QStringLiteral("could not be saved")),
                 qPrintable(messages.front()));
        QCOMPARE(f.prompts.shown.back().title, kAppTitle);
        // The choice stays in effect for this run; the stored one is still the one on disk.
        QCOMPARE(f.module->sound.PlayerPath, QStringLiteral("off"));
        QCOMPARE(f.module->sound.SavedPlayerPath, kXp);
        QVERIFY(screen->findChild<QRadioButton*>(QStringLiteral("Option20"))->isChecked());
        QCOMPARE(f.changedFiles(), QStringList());
    }

    void learnNameOpeningOnFaultyFolder_data() { addFaultRows(); }
    void learnNameOpeningOnFaultyFolder()
    {
        QFETCH(Fault, fault);
        FaultyFolder f(fault);
        if (!f.skipReason.isEmpty())
            QSKIP(qPrintable(f.skipReason));
        QCOMPARE(f.module->names[7], QStringLiteral("SEVEN"));

        f.mainCommand("mnuLearnName")->trigger();

        const QStringList messages = f.prompts.messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.front().contains(QStringLiteral("\"numbers.dat\"")), qPrintable(messages.front()));
        QWidget* screen = f.window.findScreen(QStringLiteral("frmLearnName"));
        QVERIFY2(screen, "the Learn Name screen did not open");
        QCOMPARE(QStringList(f.module->names.begin(), f.module->names.end()), builtinNames());
        QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("zero"));
        QCOMPARE(f.changedFiles(), QStringList());
    }
};

QTEST_MAIN(TestScreenFaults)
#include "test_screenfaults.moc"
