#include "app/mainwindow.h"
#include "app/progressexport.h"
#include "app/screencatalog.h"
#include "app/startup.h"
#include "data/module1.h"
#include "platform/qtplatform.h"
#include "platform/qtprompts.h"
#include "ui/appinfo.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = exportProgressFromCommandLine(argc, argv))
        return *status;
    QApplication app(argc, argv);
    // No organisation name: the user's data folder is exactly ~/.local/share/tallybird.
    // Window captions and message titles say kAppTitle themselves.
    QApplication::setApplicationName(QStringLiteral("tallybird"));
    QApplication::setApplicationVersion(versionNumber());
    registerFontSubstitutes();

    const QDir userFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    Module1 module{findProgramFolders(QDir(QCoreApplication::applicationDirPath()), userFolder)};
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
