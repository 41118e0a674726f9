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
    // A question with the buttons Yes and No, No the default (Enter) and Escape; true
    // for Yes. For what cannot be undone.
    [[nodiscard]] virtual bool confirm(const QString& text, const QString& title) = 0;
    // A file dialog for a file to write, opening at `suggestedPath`; an empty text when
    // the user cancels. `filter` names the files offered, as "CSV files (*.csv)".
    [[nodiscard]] virtual QString saveFileName(const QString& title, const QString& suggestedPath,
                                               const QString& filter) = 0;
};
