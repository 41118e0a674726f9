#pragma once

#include "data/startupfiles.h"

#include <QDir>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AgreeScreen;
class MainWindow;
class Platform;
class Prompts;
struct Module1;

// The program's way in: the agreement screen, then the main window with its welcome screen.
class Program final : public QObject {
    Q_OBJECT
public:
    using ScreenRegistration = std::function<void(MainWindow&)>;

    // `screensLanguage` is the language the screens speak ("fr"; empty for English):
    // the agreement screen shows the licence in it where one is installed.
    Program(Module1& module, Prompts& prompts, ScreenRegistration registerScreens, QString screensLanguage = {});
    ~Program() override;

    // Runs the start-up up to the point where the program waits for the user.
    // Returns the exit status when the program has already ended, else nothing.
    [[nodiscard]] std::optional<int> start();

    [[nodiscard]] AgreeScreen* agreeScreen() const;
    [[nodiscard]] MainWindow* mainWindow() const { return m_main.get(); }

private:
    [[nodiscard]] bool openMainWindow();
    void onAccepted();

    Module1& m_module;
    Prompts& m_prompts;
    ScreenRegistration m_registerScreens;
    QString m_screensLanguage;
    QPointer<AgreeScreen> m_agree;
    std::unique_ptr<MainWindow> m_main;
};
