#include "app/startup.h"

#include "app/agreescreen.h"
#include "app/mainwindow.h"
#include "app/welcomescreen.h"
#include "data/module1.h"
#include "platform/prompts.h"
#include "ui/appinfo.h"

#include <QCoreApplication>
#include <QScreen>

Program::Program(Module1& module, Prompts& prompts, ScreenRegistration registerScreens)
    : m_module(module), m_prompts(prompts), m_registerScreens(std::move(registerScreens))
{
}

Program::~Program()
{
    delete m_agree;
}

std::optional<int> Program::start()
{
    QString flag;
    if (auto failure = readAgreementFlag(m_module.programDir, flag)) {
        m_prompts.message(failure->message(), kAppTitle);
        return 1;
    }
    if (flag != QLatin1String("no")) {
        if (!openMainWindow())
            return 1;
        return std::nullopt;
    }

    QString license;
    if (auto failure = readLicenseText(m_module.programDir, license)) {
        m_prompts.message(failure->message(), kAppTitle);
        return 1;
    }
    m_agree = new AgreeScreen(license);
    connect(m_agree, &AgreeScreen::accepted, this, &Program::onAccepted);
    connect(m_agree, &AgreeScreen::ended, this, [] { QCoreApplication::exit(0); });
    m_agree->show();
    return std::nullopt;
}

void Program::onAccepted()
{
    if (const QString error = writeAcceptance(m_module.programDir); !error.isEmpty()) {
        m_prompts.message(QStringLiteral("Your acceptance could not be saved in \"%1\" (%2).\n\n"
                                         "Tallybird will ask again at the next start.")
                              .arg(kAgreementFile, error),
                          kAppTitle);
    }
    if (m_agree) {
        m_agree->hide();
        m_agree->deleteLater();
    }
    if (!openMainWindow())
        QCoreApplication::exit(1);
}

bool Program::openMainWindow()
{
    if (auto failure = loadSharedState(m_module)) {
        m_prompts.message(failure->message(), kAppTitle);
        return false;
    }
    m_main = std::make_unique<MainWindow>();
    m_main->registerScreen(QStringLiteral("frmWelcome"), [] {
        return ChildScreen{new WelcomeScreen, ChildScreen::Frame::NoControls, true, {}};
    });
    if (m_registerScreens)
        m_registerScreens(*m_main);
    m_main->openOrActivate(QStringLiteral("frmWelcome"));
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
