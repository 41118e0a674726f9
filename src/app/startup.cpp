#include "app/startup.h"

#include "app/agreescreen.h"
#include "app/mainwindow.h"
#include "app/welcomescreen.h"
#include "data/datafile.h"
#include "data/fields.h"
#include "data/module1.h"
#include "platform/prompts.h"
#include "platform/ui.h"

#include <QCoreApplication>
#include <QScreen>

QString StartupFailure::message() const
{
    return QStringLiteral("Tallybird cannot start because of the file \"%1\".\n\n%2").arg(file, problem);
}

std::optional<StartupFailure> readAgreementFlag(const QDir& folder, QString& flag)
{
    EntriesResult read = readEntries(resolveFile(folder, kAgreementFile), 1);
    if (!read.ok())
        return StartupFailure{kAgreementFile, read.error};
    flag = read.entries.front();
    return std::nullopt;
}

std::optional<StartupFailure> readLicenseText(const QDir& folder, QString& text)
{
    ReadResult read = readWholeFile(resolveFile(folder, kLicenseFile));
    if (!read.data)
        return StartupFailure{kLicenseFile, read.error};
    text.clear();
    const QString whole = QString::fromUtf8(*read.data);
    if (whole.isEmpty())
        return std::nullopt;
    QStringList lines = whole.split(QLatin1Char('\n'));
    // A final line break ends the last line; it does not start another.
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        text += line + QStringLiteral("\r\n");
    }
    return std::nullopt;
}

QString writeAcceptance(const QDir& folder)
{
    return replaceFile(resolveFile(folder, kAgreementFile), writeLines({QStringLiteral("yes")}));
}

std::optional<StartupFailure> loadSharedState(Module1& module)
{
    if (TableResult r = fillColorsFromNameFile(module.programDir, module.colors); !r.ok())
        return StartupFailure{r.file, r.error};
    module.drill.currentNumber = 0;
    module.drill.colorFile = QStringLiteral("red.bmp");
    if (SettingsReadResult r = readPlayerPath(module.programDir, module.sound); !r.ok())
        return StartupFailure{kSoundSettingsFile, r.error};
    module.drill.colorIndex = -1;
    module.drill.rangeBound = 10;
    if (TableResult r = fillNames(module.programDir, module.names); !r.ok())
        return StartupFailure{r.file, r.error};
    return std::nullopt;
}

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
