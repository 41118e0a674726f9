#include "app/screencatalog.h"

#include "app/mainwindow.h"
#include "data/module1.h"
#include "platform/platform.h"
#include "platform/prompts.h"
#include "screens/drillscreen.h"
#include "screens/picturestore.h"
#include "sound/playsound.h"
#include "sound/setupscreen.h"

void registerScreens(MainWindow& window, Module1& module, Platform& platform, Prompts& prompts)
{
    window.registerScreen(QStringLiteral("frmSetUp"), [&window, &module, &platform, &prompts] {
        auto* screen = new SetUpScreen(module, platform, prompts, window);
        screen->load();
        return ChildScreen{screen, ChildScreen::Frame::NoControls, true, {}};
    });

    // One picture cache for every drill screen, living as long as the window that holds them.
    auto* pictures = new PictureStore(module.programDir, &window);
    const DrillServices services{module, platform, prompts, window, *pictures};
    for (const DrillScreenSpec& spec : drillScreenSpecs()) {
        window.registerScreen(QLatin1String(spec.name), [&spec, services, &module, &platform, &prompts] {
            auto hear = [&module, &platform, &prompts](const QString& numberLabelText) {
                playNumberLabel(numberLabelText, module, platform, prompts);
            };
            return ChildScreen{new DrillScreen(spec, services, hear), ChildScreen::Frame::NoControls, false, {}};
        });
    }
}
