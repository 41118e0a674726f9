#pragma once

#include <QString>
#include <QStringList>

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

// Installs the program's translation for `language`, and Qt's own for its dialog
// buttons where the system has them; the translations stay in force as long as
// `owner` lives. False when the program's translation could not be loaded.
bool installTranslations(const QString& language, QObject* owner);
