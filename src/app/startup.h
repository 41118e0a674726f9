#pragma once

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

// A start-up file that is missing or too short: the start cannot complete.
struct StartupFailure {
    QString file;
    QString problem;
    [[nodiscard]] QString message() const;
};

inline const QString kAgreementFile = QStringLiteral("agree.dat");
inline const QString kLicenseFile = QStringLiteral("license.txt");

// The agreement flag: the first field of the agreement file.
[[nodiscard]] std::optional<StartupFailure> readAgreementFlag(const QDir& folder, QString& flag);
// The licence, each line followed by CR LF.
[[nodiscard]] std::optional<StartupFailure> readLicenseText(const QDir& folder, QString& text);
// Records the acceptance as the single line "yes". Returns what went wrong, or empty.
[[nodiscard]] QString writeAcceptance(const QDir& folder);
// The main window's load: title aside, the tables, the drill's start values and the player path.
[[nodiscard]] std::optional<StartupFailure> loadSharedState(Module1& module);

// The program's way in: the agreement screen, then the main window with its welcome screen.
class Program final : public QObject {
    Q_OBJECT
public:
    using ScreenRegistration = std::function<void(MainWindow&)>;

    Program(Module1& module, Prompts& prompts, ScreenRegistration registerScreens);
    ~Program() override;

    // Runs the start-up up to the point where the program waits for the user.
    // Returns the exit status when the program has already ended, else nothing.
    [[nodiscard]] std::optional<int> start();

    [[nodiscard]] AgreeScreen* agreeScreen() const { return m_agree; }
    [[nodiscard]] MainWindow* mainWindow() const { return m_main.get(); }

private:
    [[nodiscard]] bool openMainWindow();
    void onAccepted();

    Module1& m_module;
    Prompts& m_prompts;
    ScreenRegistration m_registerScreens;
    QPointer<AgreeScreen> m_agree;
    std::unique_ptr<MainWindow> m_main;
};
