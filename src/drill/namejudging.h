#pragma once

#include "drill/numberslanguage.h"

#include <QString>
#include <QStringList>

#include <span>

// How a typed name compares with the name asked for.
enum class NameMatch {
    Right,
    AccentsOnly,  // wrong, but right apart from accents (é for e, ł for l, ß against ss aside)
    Wrong,
};

// A spelling a teacher accepts beside the one the names table holds, and where it comes
// from. `written` and `alsoAccepted` are parts of a name: wherever a name holds one, the
// name with the other in its place is accepted too.
struct AcceptedSpelling {
    NumbersLanguage language;
    const char* written;
    const char* alsoAccepted;
    const char* source;
};

// Every accepted spelling beside the table's, by language.
[[nodiscard]] std::span<const AcceptedSpelling> acceptedSpellings();

// The spellings of a name that are judged right: the name itself and each variant the
// table above allows, each written as judging compares it.
[[nodiscard]] QStringList acceptedNames(NumbersLanguage language, const QString& name);

// The typed text as judging compares it outside English: Unicode NFC, runs of spaces as
// one with none at the ends, and the apostrophes ’ and ʼ as '.
[[nodiscard]] QString comparableName(const QString& typed);

// The lower-case letters with accents (or of their own, as ß and ł) that the language's
// words use, in the order a child of the language learns them; none for English.
[[nodiscard]] QStringList accentedLetters(NumbersLanguage language);

// English names are judged exactly, text for text. Other languages are judged after
// comparableName(), against acceptedNames(); letters and accents must still be right.
[[nodiscard]] NameMatch judgeName(NumbersLanguage language, const QString& name, const QString& typed);
