#include "app/screencatalog.h"

#include "app/mainwindow.h"
#include "data/module1.h"
#include "platform/platform.h"
#include "platform/prompts.h"
#include "sound/setupscreen.h"

void registerScreens(MainWindow& window, Module1& module, Platform& platform, Prompts& prompts)
{
    window.registerScreen(QStringLiteral("frmSetUp"), [&window, &module, &platform, &prompts] {
        auto* screen = new SetUpScreen(module, platform, prompts, window);
        screen->load();
        return ChildScreen{screen, ChildScreen::Frame::NoControls, true, {}};
    });
}
