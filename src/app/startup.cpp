/*
 * Drives the start: it makes sure the agreement file's first copy exists and reads the agreement
 * flag. Depending on that flag, it opens the main window at once or shows the agreement screen
 * with the licence in the screens' language. Accepting the agreement stores the acceptance,
 * removes the agreement screen and opens the main window, while ending it exits with status 0.
 * Every start-up failure is shown in a message box and gives status 1. That status is returned
 * from start before the event loop, or passed to QCoreApplication::exit afterwards. Program owns
 * the main window, and the agreement screen until it is deleted.
 */
#include "app/startup.h"

#include "app/agreescreen.h"
#include "app/mainwindow.h"
#include "app/welcomescreen.h"
#include "data/module1.h"
#include "data/soundsettings.h"
#include "platform/desktopplayer.h"
#include "platform/prompts.h"
#include "ui/appinfo.h"
#include "ui/screenhost.h"

#include <QCoreApplication>
#include <QScreen>

Program::Program(Module1& module, Prompts& prompts, ScreenRegistration registerScreens, QString screensLanguage)
    : m_module(module),
      m_prompts(prompts),
      m_registerScreens(std::move(registerScreens)),
      m_screensLanguage(std::move(screensLanguage))
{
}

Program::~Program()
{
    // m_agree is a guarded pointer, so once deleteLater has run it is null and this delete does
    // nothing.
    delete m_agree;
}

std::optional<int> Program::start()
{
    const ProgramFolders& folders = m_module.folders;
    // Any problem making the agreement file's first copy ends the start with status 1.
    if (const auto error = takeFirstCopy(folders, kAgreementFile)) {
        m_prompts.message(startupFailureMessage(*error, folders), kAppTitle);
        return 1;
    }
    const Expected<QString> flag = readAgreementFlag(folders.dataFolder);
    if (!flag) {
        m_prompts.message(startupFailureMessage(flag.error(), folders), kAppTitle);
        return 1;
    }
    // Any flag other than exactly "no" counts as agreed, so the main window opens straight away.
    if (*flag != QLatin1String("no")) {
        if (!openMainWindow())
            return 1;
        return std::nullopt;
    }

    const Expected<QString> license = readLicenseText(folders.installFolder, m_screensLanguage);
    if (!license) {
        m_prompts.message(startupFailureMessage(license.error(), folders), kAppTitle);
        return 1;
    }
    m_agree = new AgreeScreen(*license);
    connect(m_agree, &AgreeScreen::accepted, this, &Program::onAccepted);
    // Leaving the agreement screen without accepting ends the program with status 0, not as a
    // failure.
    connect(m_agree, &AgreeScreen::ended, this, [] { QCoreApplication::exit(0); });
    m_agree->show();
    return std::nullopt;
}

void Program::onAccepted()
{
    // A failed save is reported but does not stop the user, who goes on into the main window.
    if (const auto error = writeAcceptance(m_module.folders.dataFolder)) {
        m_prompts.message(tr("Your acceptance could not be saved in %1 (%2).\n\n"
                             "Tallybird will ask again at the next start.")
                              .arg(fileInFolder(*error), error->problem),
                          kAppTitle);
    }
    // The screen is deleted later because this slot runs from the screen's own signal. The guard
    // covers a screen already gone.
    if (m_agree) {
        m_agree->hide();
        m_agree->deleteLater();
    }
    // start has already returned by now, so a failure can only end the program through
    // QCoreApplication::exit.
    if (!openMainWindow())
        QCoreApplication::exit(1);
}

bool Program::openMainWindow()
{
    // The earlier builds' first sound choice, the player script typed as a location, is
    // the XP choice now, which plays through the same script. Where the file cannot be
    // written it stays as it is: it still plays.
    const SoundSettings xp{QString::fromLatin1(kXpPlayer.playerPath), kXpPlayer.choiceCode, {}, 0};
    static_cast<void>(replaceStoredChoice(m_module.folders.dataFolder, {kDesktopPlayer}, kLocationChoiceCode, xp));
    // Shared state must load before any screen is registered or opened, since the factories use
    // the module.
    if (const auto failure = loadSharedState(m_module)) {
        m_prompts.message(startupFailureMessage(*failure, m_module.folders), kAppTitle);
        return false;
    }
    m_main = std::make_unique<MainWindow>();
    m_main->registerScreen(QLatin1String(ScreenName::frmWelcome), [] {
        return ChildScreen{new WelcomeScreen, ChildScreen::Frame::NoControls, true, {}};
    });
    // With an empty registration, only the welcome screen exists.
    if (m_registerScreens)
        m_registerScreens(*m_main);
    // The welcome screen is opened before the main window is shown, so it is there from the first
    // frame.
    m_main->openOrActivate(QLatin1String(ScreenName::frmWelcome));
    // Without a window manager a maximise request is not honoured; start at full size anyway.
    if (const QScreen* screen = m_main->screen())
        m_main->setGeometry(screen->availableGeometry());
    m_main->showMaximized();
    return true;
}

AgreeScreen* Program::agreeScreen() const
{
    return m_agree;
}
