// Spells 0..100 in the languages a learner may learn the numbers in, with ICU's
// counting rules (the rule set a number chart uses, not the cardinal ones that give
// "ein" or "un"), soft hyphens removed.
//   tallybird-spellednames OUT          writes the C++ table the data library compiles
//   tallybird-spellednames --list CODE  prints CODE's 101 names, one a line (the tests
//                                       compare them with the reviewed golden files)
// Runs with the ICU of the build machine; the golden files catch an ICU whose output moved.
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {
constexpr int kNumbers = 101;

// In the order of NumbersLanguage after English; the ICU locale of each code.
struct Language {
    const char* code;
    const char* locale;
};
constexpr Language kLanguages[] = {
    {"fr", "fr"}, {"de", "de"}, {"es", "es"}, {"pt_BR", "pt_BR"}, {"it", "it"}, {"nl", "nl"}, {"pl", "pl"},
};

bool spell(const char* locale, std::vector<std::string>& names, std::string& error)
{
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale(locale), status);
    if (U_FAILURE(status)) {
        error = std::string("no spell-out rules for ") + locale + ": " + u_errorName(status);
        return false;
    }
    format->setDefaultRuleSet(icu::UnicodeString(u"%spellout-numbering"), status);
    if (U_FAILURE(status)) {
        error = std::string("no %spellout-numbering rule set for ") + locale + ": " + u_errorName(status);
        return false;
    }
    names.clear();
    for (int n = 0; n < kNumbers; ++n) {
        icu::UnicodeString text;
        format->format(static_cast<int32_t>(n), text);
        text.findAndReplace(icu::UnicodeString(u"\u00AD"), icu::UnicodeString());
        std::string utf8;
        text.toUTF8String(utf8);
        if (utf8.empty()) {
            error = std::string("ICU spelled ") + std::to_string(n) + " as nothing in " + locale;
            return false;
        }
        names.push_back(utf8);
    }
    return true;
}

// A C string literal of UTF-8 text, every byte outside printable ASCII escaped, so
// the generated source reads the same under any source encoding.
std::string literal(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

int writeTable(const char* path)
{
    std::ostringstream out;
    out << "// Written by tallybird-spellednames at build time; edits are lost.\n"
           "// The names of 0..100 per language, UTF-8, in the order of NumbersLanguage after English.\n"
           "{{\n";
    for (const Language& language : kLanguages) {
        std::vector<std::string> names;
        std::string error;
        if (!spell(language.locale, names, error)) {
            std::fprintf(stderr, "tallybird-spellednames: %s\n", error.c_str());
            return 1;
        }
        out << "    {{ // " << language.code << '\n';
        for (const std::string& name : names)
            out << "        " << literal(name) << ",\n";
        out << "    }},\n";
    }
    out << "}}\n";
    // Written only when it changed, so the data library is not rebuilt for nothing.
    {
        std::ifstream existing(path, std::ios::binary);
        std::ostringstream old;
        old << existing.rdbuf();
        if (existing && old.str() == out.str())
            return 0;
    }
    const std::string temporary = std::string(path) + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << out.str();
        file.close();
        if (!file) {
            std::fprintf(stderr, "tallybird-spellednames: cannot write %s\n", temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), path) != 0) {
        std::fprintf(stderr, "tallybird-spellednames: cannot replace %s\n", path);
        return 1;
    }
    return 0;
}

int list(const std::string& code)
{
    for (const Language& language : kLanguages) {
        if (code != language.code)
            continue;
        std::vector<std::string> names;
        std::string error;
        if (!spell(language.locale, names, error)) {
            std::fprintf(stderr, "tallybird-spellednames: %s\n", error.c_str());
            return 1;
        }
        for (const std::string& name : names)
            std::printf("%s\n", name.c_str());
        return 0;
    }
    std::fprintf(stderr, "tallybird-spellednames: no language with the code '%s'\n", code.c_str());
    return 2;
}
}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && std::string(argv[1]) == "--list")
        return list(argv[2]);
    if (argc == 2 && argv[1][0] != '-')
        return writeTable(argv[1]);
    std::fprintf(stderr, "usage: tallybird-spellednames OUT | --list CODE\n");
    return 2;
}
