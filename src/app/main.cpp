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
#include <QLocale>
#include <QStandardPaths>

int main(int argc, char* argv[])
{
    nameApplication();
    // --help and --version are answered before any window system is needed. Anything
    // else is judged once QApplication has taken out its own options (-platform, -style).
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const StartRequest early = readCommandLine(arguments);
    if (early.action == StartRequest::Action::Help || early.action == StartRequest::Action::Version)
        return answerCommandLine(early).value_or(0);
    if (early.action == StartRequest::Action::ExportProgress)
        return exportProgress(argc, argv, early.text);
    QApplication app(argc, argv);
    if (const auto status = answerCommandLine(readCommandLine(QCoreApplication::arguments())))
        return *status;
    setWindowIconAfterFirstPaint();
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
