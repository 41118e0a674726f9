#pragma once

#include "app/mainwindow.h"
#include "data/builtins.h"
#include "data/module1.h"
#include "data/spellednames.h"
#include "data/tables.h"
#include "fakes/fakeplatform.h"
#include "fakes/fakeprompts.h"
#include "progress/progressjournal.h"
#include "screens/drillscreen.h"
#include "screens/picturestore.h"
#include "screens/progressscreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

// A main window holding the five drill screens on a temporary program folder, with
// an empty temporary working folder, fake platform and prompts, and a hear handler
// that records what it is given. With a journal folder, the answers go to a real
// journal there, and the window holds the Progress screen too.
struct DrillFixture {
    explicit DrillFixture(const std::optional<QDir>& journalFolder = std::nullopt) : module(QDir(programFolder.path()))
    {
        if (journalFolder)
            journal = std::make_unique<ProgressJournal>(*journalFolder);
        QDir::setCurrent(workingFolder.path());
        module.names = builtinNameTable();
        const QStringList pictures = builtinPictures();
        for (int k = 0; k < kColorCount; ++k)
            module.colors[static_cast<std::size_t>(k)] = pictures[k];

        store = new PictureStore(module.folders.installFolder, &window);
        const DrillServices services{.drill = module.drill,
                                     .names = module.names,
                                     .colors = module.colors,
                                     .random = module.random,
                                     .dataFolder = module.folders.dataFolder,
                                     .platform = platform,
                                     .prompts = prompts,
                                     .host = window,
                                     .pictures = *store,
                                     .journal = journal.get(),
                                     .namesOf = namesOf()};
        for (const DrillScreenSpec& spec : drillScreenSpecs()) {
            window.registerScreen(QLatin1String(spec.name), [this, &spec, services] {
                auto hear = [this](const QString& text, NumbersLanguage language) {
                    heard.append(text);
                    heardIn.append(language);
                };
                auto* screen = new DrillScreen(spec, services, hear);
                // As the program does: the journal's choice reaches every open drill screen.
                if (journal) {
                    screen->setNumbersLanguage(journal->numbersLanguage());
                    QObject::connect(journal.get(), &ProgressJournal::changed, screen,
                                     [this, screen] { screen->setNumbersLanguage(journal->numbersLanguage()); });
                }
                return ChildScreen{screen, ChildScreen::Frame::NoControls, false, {}};
            });
        }
        if (journal) {
            window.registerScreen(QLatin1String(ScreenName::frmProgress), [this] {
                auto hear = [this](int number, NumbersLanguage language) {
                    heard.append(numberText(number));
                    heardIn.append(language);
                };
                return ChildScreen{new ProgressScreen(*journal, namesOf(), prompts, window, hear),
                                   ChildScreen::Frame::NoControls,
                                   false,
                                   {},
                                   true};
            });
        }
        window.resize(1200, 900);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the main window did not become active; focus checks will fail");
    }
    ~DrillFixture() { QDir::setCurrent(QDir::tempPath()); }

    QWidget* open(const QString& name) { return window.openOrActivate(name); }

    // English from the fixture's name table, the others the program's own.
    NamesOf namesOf() { return namesWithEnglish(module.names); }

    // A solid picture file of one colour.
    static void writePicture(const QDir& folder, const QString& name, const QColor& colour, int side = 4)
    {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(folder.filePath(name), "BMP"));
    }
    // The colour at the centre of a label's picture, or an invalid colour when it shows none.
    static QColor pictureColour(const QLabel* label)
    {
        const QPixmap pixmap = label->pixmap();
        if (pixmap.isNull())
            return {};
        const QImage image = pixmap.toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }

    QTemporaryDir programFolder;
    QTemporaryDir workingFolder;
    Module1 module;
    FakePlatform platform;
    FakePrompts prompts;
    std::unique_ptr<ProgressJournal> journal;  // outlives the screens that write to it
    MainWindow window;
    PictureStore* store = nullptr;
    QStringList heard;
    QList<NumbersLanguage> heardIn;
};

template <typename W = QWidget>
W* control(QWidget* screen, const char* name)
{
    W* found = screen->findChild<W*>(QLatin1String(name));
    if (!found)
        qWarning("no control %s", name);
    return found;
}

inline QString labelText(QWidget* screen, const char* name)
{
    return control<QLabel>(screen, name)->text();
}

inline void click(QWidget* screen, const char* button)
{
    QTest::mouseClick(control<QAbstractButton>(screen, button), Qt::LeftButton);
}

// Next Number until the screen can be asked again: on a screen that waits for an
// answer, the answer is checked first.
inline void advance(QWidget* screen)
{
    if (!control(screen, "cmdNext")->isEnabled())
        click(screen, "cmdCheck");
    click(screen, "cmdNext");
}

// Makes the screen show n (0..100) in order, with "0 - 100" selected.
inline void askNumber(DrillFixture& fixture, QWidget* screen, int n)
{
    click(screen, "Option4");
    fixture.module.drill.currentNumber = n - 1;
    if (!control(screen, "cmdNext")->isEnabled())
        click(screen, "cmdCheck");
    fixture.module.drill.currentNumber = n - 1;
    click(screen, "cmdNext");
}
