/*
 * Gives each number language its names for 0 up to kHighestNumber: English from the built-in list,
 * the others decoded from UTF-8 strings compiled into a table. English is built at its first
 * request, and every other language together at the first request for any of them, in
 * function-local statics.
 */
#include "data/spellednames.h"

#include "data/builtins.h"

#include <array>
#include <cstddef>

namespace {
constexpr std::size_t kNumbers = kHighestNumber + 1;
constexpr std::size_t kSpelledLanguages = kNumbersLanguages.size() - 1;  // all but English

// In the order of NumbersLanguage after English.
constexpr std::array<std::array<const char*, kNumbers>, kSpelledLanguages> kSpelled =
#include "spellednames_table.inc"
    ;

using Table = std::array<QString, kNumbers>;

Table decoded(std::size_t row)
{
    Table names;
    for (std::size_t n = 0; n < kNumbers; ++n)
        names[n] = QString::fromUtf8(kSpelled[row][n]);
    return names;
}
}  // namespace

NumberNames spelledNames(NumbersLanguage language)
{
    if (language == NumbersLanguage::English) {
        // The built-in list always holds exactly the 101 names (the start checks it).
        static const Table english = [] {
            Table names;
            for (std::size_t n = 0; n < kNumbers; ++n)
                names[n] = builtinNames().at(static_cast<qsizetype>(n));
            return names;
        }();
        return NumberNames(english);
    }
    static const std::array<Table, kSpelledLanguages> tables = [] {
        std::array<Table, kSpelledLanguages> all;
        for (std::size_t row = 0; row < kSpelledLanguages; ++row)
            all[row] = decoded(row);
        return all;
    }();
    // Row 0 of the table is the first language after English, so the enum value is shifted down by
    // one.
    return NumberNames(tables.at(static_cast<std::size_t>(language) - 1));
}

NamesOf namesWithEnglish(const NameTable& english)
{
    // The lambda keeps a reference to english, so that NameTable must outlive the returned value.
    return [&english](NumbersLanguage language) {
        return language == NumbersLanguage::English ? NumberNames(english) : spelledNames(language);
    };
}
