// What a child waits for: from the start of the program to the main window with its
// welcome screen, and from a menu command to a drill screen ready to use. Runs on the
// offscreen platform with the installation files of a fresh program folder.
#include "app/startup.h"
#include "app/mainwindow.h"
#include "app/screencatalog.h"
#include "data/builtins.h"
#include "data/fields.h"
#include "data/module1.h"
#include "platform/qtplatform.h"
#include "platform/qtprompts.h"
#include "progress/progressjournal.h"
#include "ui/fonts.h"
#include "ui/screenhost.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// A program folder as the installation lays it out, the agreement accepted, and a
// learner who learns the numbers in `language`.
class ProgramFolder {
public:
    explicit ProgramFolder(NumbersLanguage language = NumbersLanguage::English)
    {
        write("agree.dat", writeLines({QStringLiteral("yes")}));
        write("license.txt", "Licence\r\n");
        write("numbers.dat", writeLines(builtinNames()));
        write("version.dat", writeLines({QStringLiteral("None"), QStringLiteral(" 20 ")}));
        if (language != NumbersLanguage::English) {
            ProgressJournal journal{dir()};
            (void)journal.setNumbersLanguage(language);
        }
    }
    [[nodiscard]] QDir dir() const { return QDir(m_dir.path()); }

private:
    void write(const char* name, const QByteArray& bytes)
    {
        QFile file(m_dir.filePath(QLatin1String(name)));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    QTemporaryDir m_dir;
};

void BM_LoadSharedState(benchmark::State& state)
{
    const ProgramFolder folder;
    for (auto _ : state) {
        Module1 module(folder.dir());
        benchmark::DoNotOptimize(loadSharedState(module));
    }
}
BENCHMARK(BM_LoadSharedState)->Unit(benchmark::kMicrosecond);

// Start-up to the shown main window with its welcome screen and every screen registered,
// for a learner of the English numbers and one of the French.
void BM_StartToMainWindow(benchmark::State& state, NumbersLanguage language)
{
    const ProgramFolder folder(language);
    QtPlatform platform;
    QtPrompts prompts;
    for (auto _ : state) {
        Module1 module(folder.dir());
        Program program(module, prompts,
                        [&](MainWindow& window) { registerScreens(window, module, platform, prompts); });
        if (program.start()) {
            state.SkipWithError("the start-up failed");
            break;
        }
        QApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(BM_StartToMainWindow, English, NumbersLanguage::English)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToMainWindow, French, NumbersLanguage::French)->Unit(benchmark::kMillisecond);

// The main window after a start-up, every screen registered, no screen open yet.
struct StartedWindow {
    explicit StartedWindow(NumbersLanguage language = NumbersLanguage::English) : folder(language) { start(); }
    ProgramFolder folder;
    QtPlatform platform;
    QtPrompts prompts;
    Module1 module{folder.dir()};
    MainWindow window;
    bool ready = false;

    void start()
    {
        if (loadSharedState(module))
            return;
        registerScreens(window, module, platform, prompts);
        window.show();
        ready = true;
    }
};

// A menu command to a drill screen: open it, then Next Number.
void BM_OpenDrillScreen(benchmark::State& state, const char* screen, NumbersLanguage language)
{
    StartedWindow started(language);
    if (!started.ready) {
        state.SkipWithError("the start-up files could not be read");
        return;
    }
    for (auto _ : state) {
        QWidget* opened = started.window.openOrActivate(QLatin1String(screen));
        opened->findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
        QApplication::processEvents();
        state.PauseTiming();
        started.window.closeScreen(QLatin1String(screen));
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_OpenDrillScreen, frmLearn, ScreenName::frmLearn, NumbersLanguage::English)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenDrillScreen, frmTestName, ScreenName::frmTestName, NumbersLanguage::English)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenDrillScreen, frmTestNameFrench, ScreenName::frmTestName, NumbersLanguage::French)
    ->Unit(benchmark::kMillisecond);

// The counting panel at its fullest: 100 pictures from one decoded file.
void BM_CountingPanelAtHundred(benchmark::State& state)
{
    StartedWindow started;
    if (!started.ready) {
        state.SkipWithError("the start-up files could not be read");
        return;
    }
    QWidget* learn = started.window.openOrActivate(QLatin1String(ScreenName::frmLearn));
    learn->findChild<QRadioButton*>(QStringLiteral("Option4"))->click();
    auto* next = learn->findChild<QPushButton*>(QStringLiteral("cmdNext"));
    for (auto _ : state) {
        started.module.drill.currentNumber = 99;
        next->click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_CountingPanelAtHundred)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
