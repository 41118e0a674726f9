#include "app/mainwindow.h"
#include "app/screencatalog.h"
#include "app/startup.h"
#include "data/module1.h"
#include "platform/qtplatform.h"
#include "platform/qtprompts.h"
#include "ui/appinfo.h"
#include "ui/fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    QApplication::setApplicationVersion(versionNumber());
    registerFontSubstitutes();

    Module1 module{QDir(QCoreApplication::applicationDirPath())};
    QtPlatform platform;
    QtPrompts prompts;
    Program program(module, prompts, [&](MainWindow& window) {
        prompts.setParent(&window);
        registerScreens(window, module, platform, prompts);
    });
    if (const auto status = program.start())
        return *status;
    return QApplication::exec();
}
