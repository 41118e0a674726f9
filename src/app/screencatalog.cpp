#include "app/screencatalog.h"

#include "app/mainwindow.h"
#include "data/module1.h"
#include "info/aboutscreen.h"
#include "info/helppages.h"
#include "info/helpscreen.h"
#include "platform/platform.h"
#include "platform/prompts.h"
#include "platform/ui.h"

namespace {
void registerInfoScreens(MainWindow& window, Platform& platform, Prompts& prompts)
{
    for (const HelpPage& page : helpPages()) {
        window.registerScreen(QString::fromLatin1(page.name), [&window, &platform, &page] {
            ChildScreen child{new HelpScreen(page, window, platform),
                              page.standardControls ? ChildScreen::Frame::Standard : ChildScreen::Frame::NoControls,
                              true,
                              {}};
            const TwipsBox& restored = page.restored;
            child.normalGeometry = twipsRect(restored.left, restored.top, restored.width, restored.height);
            return child;
        });
    }
    window.registerScreen(QStringLiteral("frmAbout"), [&window, &platform, &prompts] {
        return ChildScreen{new AboutScreen(window, platform, prompts), ChildScreen::Frame::FixedDialog, false,
                           twipsRect(kAboutLeft, kAboutTop, kAboutWidth, kAboutHeight)};
    });
}
}  // namespace

void registerScreens(MainWindow& window, Module1& module, Platform& platform, Prompts& prompts)
{
    Q_UNUSED(module)
    registerInfoScreens(window, platform, prompts);
}
