#pragma once

#include <QString>

class QWidget;

// The main window as the screens see it: screens open and close one another by
// name, and no screen is ever open twice.
class ScreenHost {
public:
    virtual ~ScreenHost() = default;
    // Opens the named screen, or brings it to the front when it is already open.
    // Returns the screen, or nullptr when no screen of that name exists.
    virtual QWidget* openOrActivate(const QString& name) = 0;
    // Closes the named screen if it is open.
    virtual void closeScreen(const QString& name) = 0;
    [[nodiscard]] virtual QWidget* findScreen(const QString& name) const = 0;
};
