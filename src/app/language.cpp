/*
 * Picks the shipped translation that fits the desktop's preferred languages and installs it.
 * shippedLanguages lists the translation files under :/i18n. desktopLanguages drops the preferred
 * languages when the messages locale is C, POSIX or unset. chooseLanguage matches what remains
 * against the shipped list. installDesktopLanguage chains these three, then installTranslations
 * loads the program's translator and Qt's, both parented to the owner.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {
const QString kTranslationFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("tallybird_");
}  // namespace

QStringList shippedLanguages()
{
    QStringList languages;
    const QStringList files = QDir(kTranslationFolder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files)
        languages.append(file.sliced(kPrefix.size()).chopped(3));
    return languages;
}

QString chooseLanguage(const QStringList& uiLanguages, const QStringList& shipped)
{
    for (QString wanted : uiLanguages) {
        // Shipped names use underscores, so "de-CH" becomes "de_CH", whose language part is "de".
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = wanted.section(QLatin1Char('_'), 0, 0).toLower();
        // English ends the search even when a later language is shipped: "en-US", "fr" gives
        // English.
        if (language == QLatin1String("en"))
            return {};
        // "de_Latn_CH" -> "de_CH": the script part names no translation.
        const QStringList parts = wanted.split(QLatin1Char('_'));
        const QString region = parts.size() > 1 ? language + QLatin1Char('_') + parts.last() : QString();
        if (!region.isEmpty() && shipped.contains(region))
            return region;
        if (shipped.contains(language))
            return language;
        // A language shipped only for a region: "pt" with only "pt_BR" shipped matches neither
        // "pt" nor a region, so the first "pt_" file wins.
        for (const QString& candidate : shipped) {
            if (candidate.startsWith(language + QLatin1Char('_')))
                return candidate;
        }
    }
    return {};
}

QStringList desktopLanguages(const QStringList& uiLanguages, const std::function<QString(const char*)>& variable)
{
    QString messages;
    // The first non-empty variable decides: LC_ALL unset, LC_MESSAGES empty and LANG "C" give an
    // empty list.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = variable(name);
        if (!messages.isEmpty())
            break;
    }
    if (messages.isEmpty() || messages == QLatin1String("C") || messages == QLatin1String("POSIX"))
        return {};
    return uiLanguages;
}

QString installDesktopLanguage(QObject* owner)
{
    const QStringList wanted =
        desktopLanguages(QLocale::system().uiLanguages(), [](const char* name) { return qEnvironmentVariable(name); });
    const QString language = chooseLanguage(wanted, shippedLanguages());
    if (language.isEmpty())
        return {};
    if (!installTranslations(language, owner)) {
        qWarning("Tallybird: the translation \"%s\" could not be loaded; the texts stay English",
                 qUtf8Printable(language));
        return {};
    }
    return language;
}

bool installTranslations(const QString& language, QObject* owner)
{
    // A translator leaves the application again when it is destroyed with its owner.
    const auto install = [owner](std::unique_ptr<QTranslator> translator) {
        translator->setParent(owner);
        QCoreApplication::installTranslator(translator.release());
    };
    auto own = std::make_unique<QTranslator>();
    // Nothing is installed when the program's own file fails, so Qt's translator is not tried
    // either.
    if (!own->load(kPrefix + language, kTranslationFolder))
        return false;
    install(std::move(own));
    // Qt's dialog buttons (Yes, No, Cancel, OK); English ones where the system has none.
    auto qt = std::make_unique<QTranslator>();
    // Qt's translator failing leaves the result true.
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(std::move(qt));
    return true;
}
