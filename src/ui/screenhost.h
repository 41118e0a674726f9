#pragma once

#include <QString>

class QWidget;

// The name of every screen: its object name, by which the main menu and the screens
// open one another. The main window registers a factory under each name it can open.
namespace ScreenName {
inline constexpr char frmAgree[] = "frmAgree";
inline constexpr char frmWelcome[] = "frmWelcome";
inline constexpr char frmLearn[] = "frmLearn";
inline constexpr char frmLearnName[] = "frmLearnName";
inline constexpr char frmLearnNumber[] = "frmLearnNumber";
inline constexpr char frmTestName[] = "frmTestName";
inline constexpr char frmTestNumber[] = "frmTestNumber";
inline constexpr char frmSetUp[] = "frmSetUp";
inline constexpr char frmhelp[] = "frmhelp";  // the general help, lower case as designed
inline constexpr char frmHelp2[] = "frmHelp2";
inline constexpr char frmHelp3[] = "frmHelp3";
inline constexpr char frmHelp4[] = "frmHelp4";
inline constexpr char frmHelp5[] = "frmHelp5";
inline constexpr char frmHelp6[] = "frmHelp6";
inline constexpr char frmAbout[] = "frmAbout";
inline constexpr char frmProgress[] = "frmProgress";
inline constexpr char frmHelp7[] = "frmHelp7";  // the Progress screen's help
}  // namespace ScreenName

// The main window as the screens see it: screens open and close one another by
// name, and no screen is ever open twice.
class ScreenHost {
public:
    virtual ~ScreenHost() = default;
    // Opens the named screen, or brings it to the front when it is already open.
    // Returns the screen, or nullptr (with a warning) when no screen of that name is registered.
    virtual QWidget* openOrActivate(const QString& name) = 0;
    // Closes the named screen if it is open.
    virtual void closeScreen(const QString& name) = 0;
    [[nodiscard]] virtual QWidget* findScreen(const QString& name) const = 0;
};
