#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// The languages the program ships besides English, as its translation files name
// them ("fr", "pt_BR", ...), in the order of those files.
[[nodiscard]] QStringList shippedLanguages();

// The language to show for the desktop's preferred UI languages, best first
// (QLocale::uiLanguages(): "de-CH", "pt", "en-US", ...): the first of them that is
// English or shipped. A regional variant takes its language's translation, and a
// language shipped only for one region ("pt" as "pt_BR") takes that one. Empty:
// English, which needs no translation.
[[nodiscard]] QString chooseLanguage(const QStringList& uiLanguages, const QStringList& shipped);

// The desktop's preferred UI languages by gettext's rule, best first: `uiLanguages`
// (what the locale and LANGUAGE ask for) unless the messages locale (LC_ALL, else
// LC_MESSAGES, else LANG) is C or POSIX or unset, where programs speak English and
// LANGUAGE is not heard. `variable` reads an environment variable.
[[nodiscard]] QStringList desktopLanguages(const QStringList& uiLanguages,
                                           const std::function<QString(const char*)>& variable);

// Installs the translation of the desktop's language, if one is shipped, for as long
// as `owner` lives (see installTranslations). Says on standard error when it cannot.
// Returns the language the screens now speak ("fr", "pt_BR"); empty for English,
// which is also what they speak when the translation could not be loaded.
QString installDesktopLanguage(QObject* owner);

// Installs the program's translation for `language`, and Qt's own for its dialog
// buttons where the system has them; the translations stay in force as long as
// `owner` lives. False when the program's translation could not be loaded.
bool installTranslations(const QString& language, QObject* owner);
