// What the teacher's view costs: from choosing a class of 30 learners on the school's
// server to its rows shown, against opening a learner's own Progress screen over a
// journal of 2,000 answers (the floor), each the median of 21, in the same run. Runs on
// the offscreen platform; the server is the one libpq's service "tallybird" names, read
// as the teacher PGUSER names (bench/classview.sh sets both up).
#include "screens/classview.h"
#include "classroom/classreader.h"
#include "data/tables.h"
#include "fakes/fakeprompts.h"
#include "fakes/fakescreenhost.h"
#include "progress/progressjournal.h"
#include "screens/progressscreen.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr int kRuns = 21;
constexpr int kOwnAnswers = 2000;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Waits, serving events, until `done` holds; false after a minute.
template <typename Done>
bool serveUntil(Done done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}
}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString className = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("district");
    const NameTable table = builtinNameTable();
    const NamesOf names = [&table](NumbersLanguage) { return NumberNames(table); };
    FakePrompts prompts;
    FakeScreenHost host;

    // The floor: a learner opens their own Progress screen.
    QTemporaryDir folder;
    ProgressJournal journal{QDir(folder.path())};
    for (int i = 0; i < kOwnAnswers; ++i)
        journal.keep({DrillMethod::TestingNames, i % 101, QString(), i % 3 != 0});
    std::vector<double> own;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        ProgressScreen screen(journal, names, prompts, host, {});
        screen.show();
        screen.repaint();
        own.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    ServerClassData data;
    bool read = false;
    QString fault;
    QObject::connect(&data, &ClassData::failed, &app, [&fault](const QString& reason) { fault = reason; });
    ClassView view(data, names, prompts, host, {});
    // After the view's own handler: the rows are in the list when this runs.
    QObject::connect(&data, &ClassData::classRead, &app, [&read] { read = true; });
    view.resize(1100, 700);
    auto* choice = view.findChild<QComboBox*>(QStringLiteral("cboClass"));
    auto* rows = view.findChild<QTreeWidget*>(QStringLiteral("lstLearners"));
    if (!serveUntil([&] { return read || !fault.isEmpty(); }) || !fault.isEmpty()) {
        std::fprintf(stderr, "the class could not be read: %s\n", qUtf8Printable(fault));
        return 1;
    }
    const int index = choice->findText(className);
    if (index < 0) {
        std::fprintf(stderr, "the teacher has no class \"%s\"\n", qUtf8Printable(className));
        return 1;
    }
    choice->setCurrentIndex(index);
    view.show();
    std::vector<double> teacher;
    for (int run = 0; run < kRuns; ++run) {
        read = false;
        QElapsedTimer timer;
        timer.start();
        emit choice->activated(index);
        if (!serveUntil([&] { return read || !fault.isEmpty(); }) || !fault.isEmpty()) {
            std::fprintf(stderr, "the class could not be read: %s\n", qUtf8Printable(fault));
            return 1;
        }
        rows->viewport()->repaint();
        teacher.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double floor = median(own);
    const double classView = median(teacher);
    std::printf("teacher's view, median of %d (ms)\n", kRuns);
    std::printf("  a learner opens their own Progress screen, %d answers (floor)  %8.1f\n", kOwnAnswers, floor);
    std::printf(
        "  choosing a class of %d learners to its rows shown                 %8.1f   ratio %.1f   "
        "(target: < 300 ms)\n",
        rows->topLevelItemCount(), classView, classView / floor);
    return 0;
}
