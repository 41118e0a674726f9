#pragma once

#include <QString>

// Modal questions put to the user. Screens ask through this seam so that tests can
// answer from a script.
class Prompts {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Prompts() = default;
    // A message box with an OK button only.
    virtual void message(const QString& text, const QString& title) = 0;
    // A question with the buttons Yes, No and Cancel.
    [[nodiscard]] virtual Answer question(const QString& text, const QString& title) = 0;
    // A text input box; an empty text when the user cancels.
    [[nodiscard]] virtual QString input(const QString& prompt, const QString& title) = 0;
};
