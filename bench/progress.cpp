// What the journal of answers costs a child: the time Check Answer takes with the
// journal on the machine's own disk against the same Check Answer with a journal that
// only records in memory (the floor), over 1,000 answers; and the time the Progress
// screen takes to open over a journal of 100,000 answers against opening a drill
// screen (the floor), with the size of that journal; and what sending each answer to a
// school's server adds to Check Answer, with a server that answers every statement 200 ms
// late (a throwaway cluster of this machine), against the same journal without one.
// Runs on the offscreen platform.
#include "app/mainwindow.h"
#include "classroom/classroomjournal.h"
#include "data/builtins.h"
#include "data/module1.h"
#include "data/tables.h"
#include "fakes/fakejournal.h"
#include "fakes/fakeplatform.h"
#include "fakes/fakeprompts.h"
#include "progress/progressjournal.h"
#include "screens/drillscreen.h"
#include "screens/picturestore.h"
#include "screens/progressscreen.h"
#include "support/pgcluster.h"
#include "ui/fonts.h"
#include "ui/screenhost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr int kAnswers = 1000;
constexpr int kJournalAnswers = 100000;
constexpr int kOpenings = 30;

// The drill screens and the Progress screen in a main window, on a folder of their own.
struct Screens {
    explicit Screens(AnswerJournal* answers, ProgressJournal* progress) : module(QDir(folder.path()))
    {
        module.names = builtinNameTable();
        auto* pictures = new PictureStore(module.folders.installFolder, &window);
        const DrillServices services{.drill = module.drill,
                                     .names = module.names,
                                     .colors = module.colors,
                                     .random = module.random,
                                     .dataFolder = module.folders.dataFolder,
                                     .platform = platform,
                                     .prompts = prompts,
                                     .host = window,
                                     .pictures = *pictures,
                                     .journal = answers};
        for (const DrillScreenSpec& spec : drillScreenSpecs()) {
            window.registerScreen(QLatin1String(spec.name), [&spec, services] {
                return ChildScreen{new DrillScreen(spec, services, {}), ChildScreen::Frame::NoControls, false, {}};
            });
        }
        if (progress) {
            window.registerScreen(QLatin1String(ScreenName::frmProgress), [this, progress] {
                return ChildScreen{new ProgressScreen(*progress,
                                                      [this](NumbersLanguage) { return NumberNames(module.names); },
                                                      prompts, window, {}),
                                   ChildScreen::Frame::NoControls,
                                   false,
                                   {}};
            });
        }
        window.resize(1200, 900);
        window.show();
    }
    QTemporaryDir folder;
    Module1 module;
    FakePlatform platform;
    FakePrompts prompts;
    MainWindow window;
};

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * double(values.size() - 1) + 0.5);
    return values[index];
}

// Milliseconds of each Check Answer on Test Name, after Next Number in order.
std::vector<double> checkAnswerTimes(AnswerJournal* journal)
{
    Screens screens(journal, nullptr);
    QWidget* test = screens.window.openOrActivate(QLatin1String(ScreenName::frmTestName));
    test->findChild<QRadioButton*>(QStringLiteral("Option4"))->click();
    auto* next = test->findChild<QPushButton*>(QStringLiteral("cmdNext"));
    auto* check = test->findChild<QPushButton*>(QStringLiteral("cmdCheck"));
    auto* typed = test->findChild<QLineEdit*>(QStringLiteral("txtName"));
    std::vector<double> times;
    for (int i = 0; i < kAnswers; ++i) {
        next->click();
        typed->setText(i % 4 == 0 ? QStringLiteral("wrong") : builtinNames()[screens.module.drill.currentNumber]);
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        check->click();
        QApplication::processEvents();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return times;
}

// Milliseconds to open a screen and draw it, each time afresh.
std::vector<double> openingTimes(Screens& screens, const char* name)
{
    std::vector<double> times;
    for (int i = 0; i < kOpenings; ++i) {
        QElapsedTimer timer;
        timer.start();
        QWidget* opened = screens.window.openOrActivate(QLatin1String(name));
        opened->repaint();
        QApplication::processEvents();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        screens.window.closeScreen(QLatin1String(name));
        QApplication::processEvents();
    }
    return times;
}
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerFontSubstitutes();

    FakeJournal fake;
    const std::vector<double> floor = checkAnswerTimes(&fake);
    QTemporaryDir disk;  // below the temporary folder, on the machine's own disk
    std::vector<double> onDisk;
    {
        ProgressJournal journal{QDir(disk.path())};
        onDisk = checkAnswerTimes(&journal);
    }
    const double floorMedian = percentile(floor, 0.5);
    const double floorP99 = percentile(floor, 0.99);
    const double diskMedian = percentile(onDisk, 0.5);
    const double diskP99 = percentile(onDisk, 0.99);
    std::printf("Check Answer over %d answers (ms)      median    p99\n", kAnswers);
    std::printf("  recording fake (floor)            %8.3f %8.3f\n", floorMedian, floorP99);
    std::printf("  journal on disk (%s)  %8.3f %8.3f\n", qPrintable(disk.path()), diskMedian, diskP99);
    std::printf("  added by the journal              %8.3f %8.3f   (target: median < 1, p99 < 5)\n",
                diskMedian - floorMedian, diskP99 - floorP99);

    // The classroom on: the same journal on disk, and a sender to a server that sleeps
    // 200 ms in every insert.
    PgCluster cluster;
    if (cluster.start() == PgCluster::Started::Yes &&
        cluster.psql(QStringLiteral("admin"),
                     QStringLiteral("CREATE FUNCTION tallybird.dawdle() RETURNS trigger LANGUAGE plpgsql AS "
                                    "$$ BEGIN PERFORM pg_sleep(0.2); RETURN NEW; END $$; "
                                    "CREATE TRIGGER dawdle BEFORE INSERT ON tallybird.answers FOR EACH ROW "
                                    "EXECUTE FUNCTION tallybird.dawdle()"))) {
        cluster.nameAsService();
        qputenv("PGUSER", "ana");
        QTemporaryDir classroomDisk;
        std::vector<double> withServer;
        int waiting = 0;
        {
            ProgressJournal kept{QDir(classroomDisk.path())};
            ClassroomJournal journal(kept, {});
            withServer = checkAnswerTimes(&journal);
            waiting = journal.link().waiting();
        }
        const std::optional<QString> arrived =
            cluster.psql(QStringLiteral("admin"), QStringLiteral("SELECT count(*) FROM tallybird.answers"));
        std::printf("  classroom on, server 200 ms late  %8.3f %8.3f\n", percentile(withServer, 0.5),
                    percentile(withServer, 0.99));
        std::printf("  added by the classroom            %8.3f %8.3f   (target: median < 1)\n",
                    percentile(withServer, 0.5) - diskMedian, percentile(withServer, 0.99) - diskP99);
        std::printf("  on the server when the drill ended: %s of %d; still waiting: %d\n",
                    qPrintable(arrived.value_or(QStringLiteral("?"))), kAnswers, waiting);
    } else {
        std::printf("  classroom: no PostgreSQL cluster here (%s)\n", qPrintable(cluster.error()));
    }

    QTemporaryDir big;
    {
        ProgressJournal writer{QDir(big.path())};
        const DrillMethod methods[] = {DrillMethod::TestingNames, DrillMethod::LearningNames,
                                       DrillMethod::TestingNumbers, DrillMethod::LearningNumbers};
        for (int i = 0; i < kJournalAnswers; ++i) {
            const int n = (i * 37) % 101;
            writer.keep({methods[i % 4], n, QStringLiteral("forty-two"), (i / 101) % 3 != 0});
        }
    }
    const qint64 size = QFileInfo(big.filePath(kProgressFile)).size();
    ProgressJournal journal{QDir(big.path())};
    Screens screens(&journal, &journal);
    const std::vector<double> drill = openingTimes(screens, ScreenName::frmTestName);
    const std::vector<double> progress = openingTimes(screens, ScreenName::frmProgress);
    const double drillMedian = percentile(drill, 0.5);
    const double progressMedian = percentile(progress, 0.5);
    std::printf("\nOpening a screen, median of %d (ms)\n", kOpenings);
    std::printf("  Test Name (floor)                 %8.3f\n", drillMedian);
    std::printf("  Progress, %d answers          %8.3f   ratio %.1f   (target: < 50)\n", kJournalAnswers,
                progressMedian, progressMedian / drillMedian);
    std::printf("  journal of %d answers: %.2f MB   (target: < 10 MB)\n", kJournalAnswers, double(size) / 1e6);
    return 0;
}
