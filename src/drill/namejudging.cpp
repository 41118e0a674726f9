#include "drill/namejudging.h"

#include <array>

namespace {
// Each entry is a spelling an examiner of the language marks right; the table's own
// spelling (from the language's counting rules) is always right as well.
constexpr std::array kAcceptedSpellings{
    // The 1990 rectifications of French spelling (Conseil supérieur de la langue française,
    // Journal officiel, 6 December 1990) join every compound numeral with hyphens; the
    // traditional spelling, still taught and never marked wrong, writes "et" between spaces.
    AcceptedSpelling{NumbersLanguage::French, "-et-", " et ",
                     "1990 rectifications of French spelling against the traditional spelling"},
    // Swiss Standard German writes ss for ß (official German spelling rules, section 25, E2).
    AcceptedSpelling{NumbersLanguage::German, "ß", "ss", "Swiss Standard German, which has no ß"},
    // Both are standard German for 100 (Duden, "hundert").
    AcceptedSpelling{NumbersLanguage::German, "einhundert", "hundert", "Duden: hundert, einhundert"},
    // Both are in the Brazilian spelling vocabulary (VOLP, Academia Brasileira de Letras).
    AcceptedSpelling{NumbersLanguage::PortugueseBrazil, "catorze", "quatorze",
                     "VOLP (Academia Brasileira de Letras): catorze, quatorze"},
    // Both are standard Dutch for 100 (Taalunie, taaladvies "honderd / eenhonderd").
    AcceptedSpelling{NumbersLanguage::Dutch, "honderd", "eenhonderd", "Taalunie: honderd, eenhonderd"},
};

// The letters a child may lack on the keyboard, as the plain letters: what is left when
// judging whether only the accents differ. Letters whose stroke is not a combining mark
// in Unicode (ł, ø, đ) are listed; ß is a letter of its own and is left as it is.
QString withoutAccents(const QString& text)
{
    const QString split = text.normalized(QString::NormalizationForm_D);
    QString plain;
    plain.reserve(split.size());
    for (QChar c : split) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        switch (c.unicode()) {
        case u'ł':
            plain += QLatin1Char('l');
            break;
        case u'Ł':
            plain += QLatin1Char('L');
            break;
        default:
            plain += c;
        }
    }
    return plain;
}

// The name with each `from` written as `to`. Where `to` holds `from` (hundert in
// einhundert), a name that already has `to` is left alone, never given it twice.
QString replacedPart(const QString& name, const char* from, const char* to)
{
    const QString source = QString::fromUtf8(from);
    const QString target = QString::fromUtf8(to);
    if (target.contains(source) && name.contains(target))
        return name;
    QString result = name;
    return result.replace(source, target);
}
}  // namespace

std::span<const AcceptedSpelling> acceptedSpellings()
{
    return kAcceptedSpellings;
}

QStringList accentedLetters(NumbersLanguage language)
{
    const char16_t* letters = u"";
    switch (language) {
    case NumbersLanguage::English:
        break;
    case NumbersLanguage::French:
        letters = u"éèêàâçîïôùûëœ";
        break;
    case NumbersLanguage::German:
        letters = u"äöüß";
        break;
    case NumbersLanguage::Spanish:
        letters = u"áéíóúñü";
        break;
    case NumbersLanguage::PortugueseBrazil:
        letters = u"áâãàçéêíóôõú";
        break;
    case NumbersLanguage::Italian:
        letters = u"àèéìòù";
        break;
    case NumbersLanguage::Dutch:
        letters = u"ëïéèó";
        break;
    case NumbersLanguage::Polish:
        letters = u"ąćęłńóśźż";
        break;
    }
    QStringList result;
    for (const QChar letter : QString::fromUtf16(letters))
        result.append(letter);
    return result;
}

QString comparableName(const QString& typed)
{
    QString text = typed.normalized(QString::NormalizationForm_C);
    text.replace(QChar(0x2019), QLatin1Char('\''));  // right single quotation mark
    text.replace(QChar(0x02BC), QLatin1Char('\''));  // modifier letter apostrophe
    return text.simplified();
}

QStringList acceptedNames(NumbersLanguage language, const QString& name)
{
    QStringList accepted = {comparableName(name)};
    // Each variant applies on top of the others (a Swiss "einhundertdreissig" would
    // need both German rules), in either direction.
    for (const AcceptedSpelling& spelling : kAcceptedSpellings) {
        if (spelling.language != language)
            continue;
        const QStringList sofar = accepted;
        for (const QString& known : sofar) {
            for (const QString& variant : {replacedPart(known, spelling.written, spelling.alsoAccepted),
                                           replacedPart(known, spelling.alsoAccepted, spelling.written)}) {
                if (!accepted.contains(variant))
                    accepted.append(variant);
            }
        }
    }
    return accepted;
}

NameMatch judgeName(NumbersLanguage language, const QString& name, const QString& typed)
{
    if (language == NumbersLanguage::English)
        return typed == name ? NameMatch::Right : NameMatch::Wrong;
    const QString compared = comparableName(typed);
    const QStringList accepted = acceptedNames(language, name);
    if (accepted.contains(compared))
        return NameMatch::Right;
    const QString plain = withoutAccents(compared);
    for (const QString& spelling : accepted) {
        if (withoutAccents(spelling) == plain)
            return NameMatch::AccentsOnly;
    }
    return NameMatch::Wrong;
}
