#include "app/screencatalog.h"

#include "app/mainwindow.h"
#include "data/module1.h"
#include "platform/platform.h"
#include "platform/prompts.h"
#include "screens/drillscreen.h"
#include "screens/picturestore.h"

void registerScreens(MainWindow& window, Module1& module, Platform& platform, Prompts& prompts)
{
    // One picture cache for every drill screen, living as long as the window that holds them.
    auto* pictures = new PictureStore(module.programDir, &window);
    const DrillServices services{module, platform, prompts, window, *pictures};
    for (const DrillScreenSpec& spec : drillScreenSpecs()) {
        window.registerScreen(QLatin1String(spec.name), [&spec, services] {
            return ChildScreen{new DrillScreen(spec, services, {}), ChildScreen::Frame::NoControls, false, {}};
        });
    }
}
