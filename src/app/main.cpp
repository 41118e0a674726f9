/*
 * Starts the program. A command line asking for anything but the windows is answered under a
 * QCoreApplication, in the desktop's language, and the process ends with its status. Otherwise a
 * QApplication is made, with the deferred icon, the font substitutes and the translations. Program
 * then starts the module with every screen registered before the event loop runs.
 */
#include "app/identity.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "app/progressexport.h"
#include "app/screencatalog.h"
#include "app/startrequest.h"
#include "app/startup.h"
#include "data/module1.h"
#include "platform/qtplatform.h"
#include "platform/qtprompts.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char* argv[])
{
    // Comes before any application object, and names the AppDataLocation folder read below.
    nameApplication();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Everything but a start of the windows is answered without a window system, in the
    // desktop's language, whatever toolkit options stand beside it.
    if (readCommandLine(withoutToolkitOptions(arguments)).action != StartRequest::Action::Run) {
        QCoreApplication app(argc, argv);
        installDesktopLanguage(&app);
        // Read again from the application's own argument list, now that the translation is
        // installed.
        const StartRequest request = readCommandLine(withoutToolkitOptions(QCoreApplication::arguments()));
        if (request.action == StartRequest::Action::ExportProgress)
            return request.className.isEmpty() ? exportProgress(request.text)
                                               : exportClassProgress(request.className, request.text);
        // A request that yields no status ends with 0.
        return answerCommandLine(request).value_or(0);
    }
    QApplication app(argc, argv);
    setWindowIconAfterFirstPaint();
    registerFontSubstitutes();
    // Everything a person reads follows the desktop's language; the numbers stay English.
    const QString screensLanguage = installDesktopLanguage(&app);

    const QDir userFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // The module works on the folders found beside the executable and in the user's data folder.
    Module1 module{findProgramFolders(QDir(QCoreApplication::applicationDirPath()), userFolder)};
    QtPlatform platform;
    QtPrompts prompts;
    const auto registration = [&](MainWindow& window) {
        // The prompts take the main window as parent once it exists.
        prompts.setParent(&window);
        registerScreens(window, module, platform, prompts);
    };
    Program program(module, prompts, registration, screensLanguage);
    // A status from the start ends the program before the event loop; none runs the loop.
    if (const auto status = program.start())
        return *status;
    return QApplication::exec();
}
