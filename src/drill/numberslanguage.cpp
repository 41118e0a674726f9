/*
 * Maps each NumbersLanguage to its stored code and its own name through one table indexed by the
 * enum's value. languageFromCode inverts the code lookup by walking kNumbersLanguages and
 * comparing each language's code.
 */
#include "drill/numberslanguage.h"

namespace {
struct LanguageNames {
    const char* code;
    const char* endonym;
};

// In the order of NumbersLanguage.
constexpr std::array<LanguageNames, kNumbersLanguages.size()> kNames{{
    {"en", "English"},
    {"fr", "Français"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"pt_BR", "Português (Brasil)"},
    {"it", "Italiano"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
}};

const LanguageNames& namesOf(NumbersLanguage language)
{
    // at() throws std::out_of_range for a value outside the table's eight entries instead of
    // reading past the array.
    return kNames.at(static_cast<std::size_t>(language));
}
}  // namespace

QString languageCode(NumbersLanguage language)
{
    return QString::fromLatin1(namesOf(language).code);
}

std::optional<NumbersLanguage> languageFromCode(QStringView code)
{
    for (NumbersLanguage language : kNumbersLanguages) {
        // The comparison is exact and case-sensitive, so "PT_BR" or "pt-BR" finds no language and
        // gives nullopt.
        if (code == QLatin1StringView(namesOf(language).code))
            return language;
    }
    return std::nullopt;
}

QString endonym(NumbersLanguage language)
{
    return QString::fromUtf8(namesOf(language).endonym);
}
