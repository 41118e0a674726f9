// Judging a typed name: exact in English; in the other numbers languages after
// normalising what a keyboard varies, against the spellings a teacher accepts.
#include "data/spellednames.h"
#include "drill/namejudging.h"

#include <QSet>
#include <QtTest>

#include <algorithm>

// Judges a typed answer against each language's table of spelled names, with one row per case.
class TestNameJudging : public QObject {
    Q_OBJECT
private slots:
    void judged_data();
    void judged();
    void everyNameIsRightAndNoTwoNumbersMeet();
    void everyAcceptedSpellingHasASourceAndIsUsed();
    void accentedLetters_data();
    void accentedLetters();
};

void TestNameJudging::judged_data()
{
    QTest::addColumn<NumbersLanguage>("language");
    QTest::addColumn<QString>("name");  // as the names table holds it
    QTest::addColumn<QString>("typed");
    QTest::addColumn<NameMatch>("match");
    const auto en = NumbersLanguage::English;
    const auto fr = NumbersLanguage::French;
    const auto de = NumbersLanguage::German;
    // English rows: any difference from the table's text, even a blank, a capital or a curly
    // apostrophe, is Wrong.
    QTest::newRow("en exact") << en << "seventy-one"
                              << "seventy-one" << NameMatch::Right;
    QTest::newRow("en a space is not a hyphen") << en << "seventy-one"
                                                << "seventy one" << NameMatch::Wrong;
    QTest::newRow("en no spaces collapsed") << en << "one hundred"
                                            << "one  hundred" << NameMatch::Wrong;
    QTest::newRow("en trailing blank") << en << "five"
                                       << "five " << NameMatch::Wrong;
    QTest::newRow("en capital") << en << "five"
                                << "Five" << NameMatch::Wrong;
    QTest::newRow("en curly apostrophe is not normalised")
        << en << "o'clock" << QStringLiteral("o\u2019clock") << NameMatch::Wrong;

    // French accepts either the all-hyphen spelling or the traditional spaced one, but only as a
    // whole: mixing the two forms, as in "soixante-et onze", is Wrong.
    QTest::newRow("fr 71 as the table") << fr << "soixante-et-onze"
                                        << "soixante-et-onze" << NameMatch::Right;
    QTest::newRow("fr 71 traditional") << fr << "soixante-et-onze"
                                       << "soixante et onze" << NameMatch::Right;
    QTest::newRow("fr 71 without et") << fr << "soixante-et-onze"
                                      << "soixante onze" << NameMatch::Wrong;
    QTest::newRow("fr 71 half hyphenated") << fr << "soixante-et-onze"
                                           << "soixante-et onze" << NameMatch::Wrong;
    QTest::newRow("fr 21 traditional") << fr << "vingt-et-un"
                                       << "vingt et un" << NameMatch::Right;
    QTest::newRow("fr 97") << fr << "quatre-vingt-dix-sept"
                           << "quatre-vingt-dix-sept" << NameMatch::Right;
    QTest::newRow("fr 97 without hyphens") << fr << "quatre-vingt-dix-sept"
                                           << "quatre vingt dix sept" << NameMatch::Wrong;
    // Outside English, runs of blanks collapse to one and blanks at the ends are dropped.
    QTest::newRow("fr spaces collapsed and trimmed") << fr << "soixante-et-onze"
                                                     << "  soixante   et  onze " << NameMatch::Right;
    // A decomposed e with a combining acute matches the precomposed é.
    QTest::newRow("fr decomposed accent")
        << fr << QStringLiteral("z\u00e9ro") << QStringLiteral("ze\u0301ro") << NameMatch::Right;
    // A missing or different accent on otherwise right letters gives AccentsOnly, but any wrong
    // letter as well makes the answer Wrong.
    QTest::newRow("fr missing accent") << fr << QStringLiteral("z\u00e9ro") << "zero" << NameMatch::AccentsOnly;
    QTest::newRow("fr wrong accent") << fr << QStringLiteral("z\u00e9ro") << QStringLiteral("z\u00e8ro")
                                     << NameMatch::AccentsOnly;
    QTest::newRow("fr wrong letter and no accent") << fr << QStringLiteral("z\u00e9ro") << "sero" << NameMatch::Wrong;
    // The right single quotation mark and the modifier letter apostrophe both count as the plain
    // apostrophe.
    QTest::newRow("fr apostrophes alike") << fr << "l'un" << QStringLiteral("l\u2019un") << NameMatch::Right;
    QTest::newRow("fr modifier apostrophe") << fr << "l'un" << QStringLiteral("l\u02bcun") << NameMatch::Right;
    // Case still matters in languages other than English.
    QTest::newRow("fr capital") << fr << "cent"
                                << "Cent" << NameMatch::Wrong;

    // ss typed for ß counts as Right, not as an accent slip, but a single s does not.
    QTest::newRow("de ss for sharp s") << de << QStringLiteral("drei\u00dfig") << "dreissig" << NameMatch::Right;
    QTest::newRow("de ss inside") << de << QStringLiteral("einunddrei\u00dfig") << "einunddreissig" << NameMatch::Right;
    QTest::newRow("de one s") << de << QStringLiteral("drei\u00dfig") << "dreisig" << NameMatch::Wrong;
    // German accepts "hundert" and "einhundert" for one another, but never "ein" written twice.
    QTest::newRow("de hundert") << de << "einhundert"
                                << "hundert" << NameMatch::Right;
    QTest::newRow("de einhundert") << de << "einhundert"
                                   << "einhundert" << NameMatch::Right;
    QTest::newRow("de never twice ein") << de << "einhundert"
                                        << "eineinhundert" << NameMatch::Wrong;
    QTest::newRow("de missing umlaut") << de << QStringLiteral("f\u00fcnf") << "funf" << NameMatch::AccentsOnly;
    // The swap goes one way only: ß typed where the table has ss is Wrong.
    QTest::newRow("de ss is not an accent elsewhere")
        << de << "sechs" << QStringLiteral("sech\u00df") << NameMatch::Wrong;
    QTest::newRow("es missing accent") << NumbersLanguage::Spanish << QStringLiteral("diecis\u00e9is") << "dieciseis"
                                       << NameMatch::AccentsOnly;
    // Accepted regional spellings count as fully right: "quatorze" for "catorze", and Dutch
    // "eenhonderd" for "honderd".
    QTest::newRow("pt_BR quatorze") << NumbersLanguage::PortugueseBrazil << "catorze"
                                    << "quatorze" << NameMatch::Right;
    QTest::newRow("nl eenhonderd") << NumbersLanguage::Dutch << "honderd"
                                   << "eenhonderd" << NameMatch::Right;
    QTest::newRow("nl missing trema") << NumbersLanguage::Dutch << QStringLiteral("twee\u00ebntwintig")
                                      << "tweeentwintig" << NameMatch::AccentsOnly;
    // A grave accent in place of an acute is an accent slip, not a wrong letter.
    QTest::newRow("it grave for acute") << NumbersLanguage::Italian << QStringLiteral("ventitr\u00e9")
                                        << QStringLiteral("ventitr\u00e8") << NameMatch::AccentsOnly;
    // A doubled blank inside a Polish name is still Right, because blanks collapse.
    QTest::newRow("pl right") << NumbersLanguage::Polish << QStringLiteral("siedemdziesi\u0105t siedem")
                              << QStringLiteral("siedemdziesi\u0105t  siedem") << NameMatch::Right;
    QTest::newRow("pl missing ogonek") << NumbersLanguage::Polish << QStringLiteral("siedemdziesi\u0105t siedem")
                                       << "siedemdziesiat siedem" << NameMatch::AccentsOnly;
    // ł typed as l gives AccentsOnly, even though ł has no Unicode decomposition into l plus a
    // mark.
    QTest::newRow("pl l for stroked l") << NumbersLanguage::Polish << QStringLiteral("\u0142za") << "lza"
                                        << NameMatch::AccentsOnly;
}

void TestNameJudging::judged()
{
    QFETCH(NumbersLanguage, language);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(NameMatch, match);
    QCOMPARE(judgeName(language, name, typed), match);
}

// Each language's own table: every name is right as written, and no accepted spelling
// of one number is an accepted spelling of another.
void TestNameJudging::everyNameIsRightAndNoTwoNumbersMeet()
{
    for (NumbersLanguage language : kNumbersLanguages) {
        const NumberNames names = spelledNames(language);
        // Maps each accepted spelling seen so far in this language to the number it was first
        // accepted for.
        QHash<QString, int> numberOf;
        // Covers every number from 0 up to and including kHighestNumber.
        for (int n = 0; n <= kHighestNumber; ++n) {
            const QString& name = names[static_cast<std::size_t>(n)];
            QVERIFY2(judgeName(language, name, name) == NameMatch::Right, qPrintable(name));
            for (const QString& spelling : acceptedNames(language, name)) {
                // One number may yield the same spelling more than once, but a spelling already
                // owned by another number fails, and the message prints it as "spelling: earlier
                // and n".
                QVERIFY2(
                    !numberOf.contains(spelling) || numberOf.value(spelling) == n,
                    qPrintable(QStringLiteral("%1: %2 and %3").arg(spelling).arg(numberOf.value(spelling)).arg(n)));
                numberOf.insert(spelling, n);
            }
        }
    }
}

// A variant whose part no name holds any more (after an update of the names) is dead,
// and accepts nothing: it is found here, not by a child.
void TestNameJudging::everyAcceptedSpellingHasASourceAndIsUsed()
{
    // Each variant must name its source and must not be English, whose names are judged exactly.
    for (const AcceptedSpelling& spelling : acceptedSpellings()) {
        QVERIFY(qstrlen(spelling.source) > 0);
        QVERIFY(spelling.language != NumbersLanguage::English);
        const NumberNames names = spelledNames(spelling.language);
        // A variant counts as used only when some name has more than one accepted spelling and
        // holds either the written part or its alternative.
        const bool used = std::any_of(names.begin(), names.end(), [&spelling](const QString& name) {
            return acceptedNames(spelling.language, name).size() > 1 &&
                   (name.contains(QString::fromUtf8(spelling.written)) ||
                    name.contains(QString::fromUtf8(spelling.alsoAccepted)));
        });
        QVERIFY2(used, spelling.written);
    }
}

void TestNameJudging::accentedLetters_data()
{
    QTest::addColumn<NumbersLanguage>("language");
    // Each row is named by the language's code.
    for (NumbersLanguage language : kNumbersLanguages)
        QTest::newRow(qPrintable(languageCode(language))) << language;
}

// The row beside the answer box offers every letter the language's names need that a
// plain keyboard lacks, each once.
void TestNameJudging::accentedLetters()
{
    QFETCH(NumbersLanguage, language);
    // The call is qualified with :: because this slot has the same name as the function.
    const QStringList letters = ::accentedLetters(language);
    // Turning the list into a set and comparing sizes shows that no letter is offered twice.
    QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
    const NumberNames names = spelledNames(language);
    for (const QString& name : names) {
        for (QChar c : name) {
            // Every character at or above 0x80 in any name must be offered in the row.
            if (c.unicode() >= 0x80)
                QVERIFY2(letters.contains(QString(c)), qPrintable(name + QStringLiteral(": ") + c));
        }
    }
    // English alone gets an empty row, and every other language has at least one letter.
    QCOMPARE(letters.isEmpty(), language == NumbersLanguage::English);
}

QTEST_GUILESS_MAIN(TestNameJudging)
#include "test_namejudging.moc"
