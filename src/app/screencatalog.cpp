#include "app/screencatalog.h"

#include "app/mainwindow.h"
#include "data/module1.h"
#include "platform/platform.h"
#include "platform/prompts.h"

void registerScreens(MainWindow& window, Module1& module, Platform& platform, Prompts& prompts)
{
    Q_UNUSED(window)
    Q_UNUSED(module)
    Q_UNUSED(platform)
    Q_UNUSED(prompts)
}
