#include "app/language.h"
#include "app/mainwindow.h"
#include "app/screencatalog.h"
#include "app/startup.h"
#include "data/module1.h"
#include "platform/qtplatform.h"
#include "platform/qtprompts.h"
#include "ui/appinfo.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // No organisation name: the user's data folder is exactly ~/.local/share/tallybird.
    // Window captions and message titles say kAppTitle themselves.
    QApplication::setApplicationName(QStringLiteral("tallybird"));
    QApplication::setApplicationVersion(versionNumber());
    registerFontSubstitutes();
    // Everything a person reads follows the desktop's language; the numbers stay English.
    const QString language = chooseLanguage(QLocale::system().uiLanguages(), shippedLanguages());
    if (!language.isEmpty() && !installTranslations(language, &app))
        qWarning("Tallybird: the translation \"%s\" could not be loaded; the texts stay English",
                 qUtf8Printable(language));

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
