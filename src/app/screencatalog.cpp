/*
 * Fills the main window's registry with the set-up screen, one drill screen per spec, the progress
 * screen, each help page and the about screen. Each entry is a factory that builds its screen only
 * when it is opened. Because of that, whatever a factory captures by reference (window, module,
 * platform, prompts, spec and page entries) must outlive the registry. Small handles such as
 * services, hear and namesOf are copied in instead. One picture cache and one answer journal are
 * made here, owned by the window and shared by every drill screen. With a configured server,
 * answers go through a ClassroomJournal and the progress screen also offers a class view.
 */
#include "app/screencatalog.h"

#include "app/mainwindow.h"
#include "classroom/classreader.h"
#include "classroom/classroomjournal.h"
#include "classroom/classroomservice.h"
#include "data/module1.h"
#include "data/spellednames.h"
#include "info/aboutscreen.h"
#include "info/helppages.h"
#include "info/helpscreen.h"
#include "platform/platform.h"
#include "platform/prompts.h"
#include "progress/progressjournal.h"
#include "screens/drillscreen.h"
#include "screens/picturestore.h"
#include "screens/progressscreen.h"
#include "sound/playsound.h"
#include "sound/setupscreen.h"
#include "ui/screenhost.h"
#include "ui/twips.h"

namespace {
void registerInfoScreens(MainWindow& window, Platform& platform, Prompts& prompts)
{
    for (const HelpPage& page : helpPages()) {
        // The page is captured by reference, so its entry in helpPages() must stay alive as long
        // as the window.
        window.registerScreen(QString::fromLatin1(page.name), [&window, &platform, &page] {
            // Help screens open maximised. standardControls decides whether they get the system
            // menu, minimise, maximise and close.
            ChildScreen child{new HelpScreen(page, window, platform),
                              page.standardControls ? ChildScreen::Frame::Standard : ChildScreen::Frame::NoControls,
                              true,
                              {}};
            const TwipsBox& restored = page.restored;
            // Their normal placement comes from the page's stored twips box, which twipsRect turns
            // into the rectangle used when the screen is not maximised.
            child.normalGeometry = twipsRect(restored.left, restored.top, restored.width, restored.height);
            return child;
        });
    }
    window.registerScreen(QLatin1String(ScreenName::frmAbout), [&window, &platform, &prompts] {
        // The about screen is a fixed, non-resizable dialog that is not maximised and sits at a
        // set twips rectangle.
        return ChildScreen{new AboutScreen(window, platform, prompts), ChildScreen::Frame::FixedDialog, false,
                           twipsRect(kAboutLeft, kAboutTop, kAboutWidth, kAboutHeight)};
    });
}
}  // namespace

void registerScreens(MainWindow& window, Module1& module, Platform& platform, Prompts& prompts)
{
    window.registerScreen(QLatin1String(ScreenName::frmSetUp), [&window, &module, &platform, &prompts] {
        auto* screen = new SetUpScreen(module.sound, module.folders, platform, prompts, window);
        // Settings are loaded again each time the screen opens, before the window receives it.
        screen->load();
        return ChildScreen{screen, ChildScreen::Frame::NoControls, true, {}};
    });

    // One picture cache for every drill screen, and the journal of their answers, each
    // living as long as the window that holds them.
    auto* pictures = new PictureStore(module.folders.installFolder, &window);
    auto* kept = new ProgressJournal(module.folders.dataFolder, ProgressJournal::kBusyTimeoutMs, &window);
    // A school that names its server in libpq's service file gets every answer there too;
    // without it, nothing ever connects anywhere.
    LearnerJournal* journal = kept;
    // The server, not a setting, says whether this login is a teacher.
    ClassData* classes = nullptr;
    if (classroomConfigured(QProcessEnvironment::systemEnvironment(), QDir::homePath())) {
        // The local journal is passed into the classroom journal, which is layered on top of it
        // rather than replacing it.
        journal = new ClassroomJournal(*kept, {}, &window);
        classes = new ServerClassData({}, &window);
    }
    const NamesOf namesOf = namesWithEnglish(module.names);
    // Copied into each drill factory. The references it holds rely on the module, platform,
    // prompts, window and cache outliving the window's screens.
    const DrillServices services{.drill = module.drill,
                                 .names = module.names,
                                 .colors = module.colors,
                                 .random = module.random,
                                 .dataFolder = module.folders.dataFolder,
                                 .platform = platform,
                                 .prompts = prompts,
                                 .host = window,
                                 .pictures = *pictures,
                                 .journal = journal,
                                 .namesOf = namesOf};
    // Copies the install folder but holds the module's sound by reference, so each play uses its
    // current value.
    const DrillScreen::HearHandler hear = [&sound = module.sound, folder = module.folders.installFolder, &platform,
                                           &prompts](const QString& numberLabelText, NumbersLanguage language) {
        playNumberLabel(numberLabelText, language, sound, folder, platform, prompts);
    };
    for (const DrillScreenSpec& spec : drillScreenSpecs()) {
        // journal is the pointer chosen above, so drill screens record through the server whenever
        // one is configured.
        window.registerScreen(QLatin1String(spec.name), [&spec, services, hear, journal] {
            auto* screen = new DrillScreen(spec, services, hear);
            // The learner's choice on the Progress screen reaches every open drill screen at once.
            screen->setNumbersLanguage(journal->numbersLanguage());
            // The screen is the connection's context, so the connection is dropped when that
            // screen is destroyed, and a reopened screen connects afresh.
            QObject::connect(journal, &LearnerJournal::changed, screen,
                             [screen, journal] { screen->setNumbersLanguage(journal->numbersLanguage()); });
            return ChildScreen{screen, ChildScreen::Frame::NoControls, false, {}};
        });
    }
    window.registerScreen(QLatin1String(ScreenName::frmProgress), [&window, &prompts, journal, classes, hear, namesOf] {
        auto* screen =
            new ProgressScreen(*journal, namesOf, prompts, window,
                               [hear](int number, NumbersLanguage language) { hear(numberText(number), language); });
        // classes stays null without a configured server, so the class view is offered only with
        // one.
        if (classes)
            screen->offerClassView(*classes);
        // The trailing true is fitsArea, so the progress screen never opens larger than the area
        // it opens in.
        return ChildScreen{screen, ChildScreen::Frame::NoControls, false, {}, true};
    });

    registerInfoScreens(window, platform, prompts);
}
