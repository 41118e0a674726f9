// The learner's language: which translation the desktop's languages choose, and on
// every screen every text a person reads in that language, English exactly as before.
#include "everyscreen.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

namespace {
// Texts that stay as written in every language: the numbers and their English names
// (the Progress screen's squares too, and the example the Learn screen says), the number ranges, the score values, the
// players' names, the product's and the maker's names and addresses.
bool keptAsWritten(const QString& where)
{
    // The pattern is anchored only at the start, so it tests a prefix of "screen/control what".
    // Example: "frmTestNumber/Option3 text" is kept, "frmTestNumber/Option5 text" is not, and
    // "Label1[3457]" covers Label13, Label14, Label15 and Label17. The expression is static, so it
    // is compiled once for every call.
    static const QRegularExpression kept(QStringLiteral(
        "^(frm(Learn|LearnName|LearnNumber|TestName|TestNumber)/(Label1|Label2|Option[1-4]|Label1[3457]) "
        "|frmSetUp/Option(1|2|19|21) text|frmhelp/Label[6-9] text|[^/]+/lblLink (text|accessible name)"
        "|frmAbout/lblTitle text|frmWelcome/Label[13] text|frmProgress/grd(Names|Numbers)[0-9]+ text"
        "|frmLearn/(cmdNext accessible description|annSpoken accessible name))"));
    return kept.match(where).hasMatch();
}

// Words that are the same in the language as in English.
QStringList sameAsEnglish(const QString& language)
{
    // Both spellings of the version are listed, so either form counts as the same in French and
    // German.
    const QStringList versions = {QStringLiteral("Version 2.0"), QStringLiteral("Version 2.0.0")};
    if (language == QLatin1String("fr"))
        return QStringList{QStringLiteral("OK")} + versions;
    if (language == QLatin1String("de"))
        return QStringList{QStringLiteral("OK")} + versions;
    // Spanish returns an empty list, so in Spanish even "OK" and the version lines must differ
    // from English.
    if (language == QLatin1String("es"))
        return {};
    // Any other language (it, nl, pl, pt_BR) may keep only "OK".
    return {QStringLiteral("OK")};
}

// Gathers every screen's texts in the order every.all() gives, then the main menu's actions. The
// tests compare these lists index by index, so the order must be the same for every language.
QList<ShownText> everyText(const EveryScreen& every)
{
    QList<ShownText> texts;
    for (const auto& [name, screen] : every.all())
        texts += shownTexts(name, screen);
    for (const QAction* action : every.host->window.mainActions())
        texts.append({QStringLiteral("main menu/") + action->objectName(), action->text()});
    return texts;
}

// What the prompts said on the way: the sound switched off, a sound test's question,
// the missing system-information tool.
QList<ShownText> promptTexts(EveryScreen& every)
{
    // The clicks run in this order, and each may raise a prompt that the fake prompts record. The
    // texts come out in the order the prompts were shown.
    QWidget* setUp = every.host->window.openOrActivate(QStringLiteral("frmSetUp"));
    setUp->findChild<QAbstractButton*>(QStringLiteral("Option20"))->click();
    setUp->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
    setUp->findChild<QAbstractButton*>(QStringLiteral("Option22"))->click();
    QWidget* about = every.host->window.openOrActivate(QStringLiteral("frmAbout"));
    about->findChild<QAbstractButton*>(QStringLiteral("cmdSysInfo"))->click();
    QList<ShownText> texts;
    // Every prompt gets the same location "prompt", so prompts are matched only by their position
    // in the list.
    for (const FakePrompts::Shown& shown : std::as_const(every.host->prompts.shown))
        texts.append({QStringLiteral("prompt"), shown.text});
    return texts;
}

// Produces "where<TAB>text" as one line of the expected file. Backslashes are doubled before
// newlines become "\n", so a real newline and a typed backslash-n stay apart: the newline becomes
// "\n", and the typed pair becomes "\\n".
QString line(const ShownText& text)
{
    QString escaped = text.text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    escaped.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return text.where + QLatin1Char('\t') + escaped;
}
}  // namespace

class TestLanguageTexts : public QObject {
    Q_OBJECT
private slots:
    void desktopLanguagesChooseATranslation_data();
    void desktopLanguagesChooseATranslation();
    void theSevenLanguagesAreBuiltIn();
    void englishTextsAreTodays();
    void everyTextIsTheLanguagesOwn_data();
    void everyTextIsTheLanguagesOwn();
};

void TestLanguageTexts::desktopLanguagesChooseATranslation_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    // Each row lists the desktop's languages in preference order, with the code expected. In "the
    // first shipped", ja and ja-JP are not shipped, so fr is chosen. An English entry ends the
    // search even when a shipped language follows it.
    QTest::newRow("the first shipped") << QStringList{"ja", "ja-JP", "fr", "fr-FR"} << "fr";
    QTest::newRow("a region takes its language") << QStringList{"de-CH", "de-Latn-CH", "de"} << "de";
    QTest::newRow("Portuguese is Brazilian") << QStringList{"pt", "pt-Latn-BR", "pt-BR"} << "pt_BR";
    QTest::newRow("Portugal's Portuguese too") << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("English before a shipped one") << QStringList{"en", "en-US", "fr"} << "";
    QTest::newRow("English of a region") << QStringList{"en-GB", "nl"} << "";
    QTest::newRow("none shipped") << QStringList{"ja", "sv-SE"} << "";
    QTest::newRow("the C locale") << QStringList{"C"} << "";
    QTest::newRow("nothing") << QStringList{} << "";
}

void TestLanguageTexts::desktopLanguagesChooseATranslation()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(chooseLanguage(uiLanguages, shippedLanguages()), chosen);
}

void TestLanguageTexts::theSevenLanguagesAreBuiltIn()
{
    QStringList shipped = shippedLanguages();
    shipped.sort();
    // Both lists are sorted, so the order in which shippedLanguages() lists them does not matter.
    QCOMPARE(shipped, (QStringList{"de", "es", "fr", "it", "nl", "pl", "pt_BR"}));
}

void TestLanguageTexts::englishTextsAreTodays()
{
    EveryScreen every{QString()};
    QStringList lines;
    for (const ShownText& text : everyText(every) + promptTexts(every))
        lines.append(line(text));

    QFile expected(QStringLiteral(TALLYBIRD_ENGLISH_TEXTS));
    QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(expected.fileName()));
    // SkipEmptyParts drops the empty piece after the final newline. A line with empty text still
    // holds "where<TAB>", so it is not dropped.
    const QStringList wanted = QString::fromUtf8(expected.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < qMax(lines.size(), wanted.size()); ++i) {
        const QString got = lines.value(i, QStringLiteral("(none)"));
        const QString want = wanted.value(i, QStringLiteral("(none)"));
        QVERIFY2(got == want,
                 qUtf8Printable(QStringLiteral("line %1:\n  got  %2\n  want %3").arg(i + 1).arg(got, want)));
    }
}

void TestLanguageTexts::everyTextIsTheLanguagesOwn_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("checkAnswer");  // Test Name's Check Answer button
    QTest::addColumn<QString>("qtYes");        // Qt's own Yes button, mnemonic and all
    QTest::newRow("fr") << "fr"
                        << "Vérifier"
                        << "&Oui";
    QTest::newRow("de") << "de"
                        << "Prüfen"
                        << "&Ja";
    QTest::newRow("es") << "es"
                        << "Comprobar"
                        << "&Sí";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "Conferir"
                           << "&Sim";
    QTest::newRow("it") << "it"
                        << "Controlla"
                        << "&Sì";
    QTest::newRow("nl") << "nl"
                        << "Nakijken"
                        << "&Ja";
    QTest::newRow("pl") << "pl"
                        << "Sprawdź"
                        << "&Tak";
}

void TestLanguageTexts::everyTextIsTheLanguagesOwn()
{
    QFETCH(QString, language);
    QFETCH(QString, checkAnswer);
    QFETCH(QString, qtYes);

    // The English screens live only inside this block, so they are gone before the translated ones
    // are built and the two sets never exist at once.
    QList<ShownText> english;
    {
        EveryScreen every{QString()};
        english = everyText(every) + promptTexts(every);
    }
    EveryScreen every(language);
    QVERIFY(every.translated);
    const QList<ShownText> translated = everyText(every) + promptTexts(every);

    QStringList leftInEnglish;
    // The counts and each location must match, so every text comparison pairs the same control in
    // both languages.
    QCOMPARE(translated.size(), english.size());
    for (qsizetype i = 0; i < translated.size(); ++i) {
        QCOMPARE(translated[i].where, english[i].where);
        // A text counts as left in English only when it is identical, not kept as written, and not
        // in the language's list. Example: German "OK" passes, but Spanish "OK" is flagged.
        if (translated[i].text == english[i].text && !keptAsWritten(translated[i].where) &&
            !sameAsEnglish(language).contains(translated[i].text))
            leftInEnglish.append(line(translated[i]));
    }
    // All leftovers are reported together, one escaped line each.
    QVERIFY2(leftInEnglish.isEmpty(), qUtf8Printable(leftInEnglish.join(QLatin1Char('\n'))));

    // And it is this language, not another one.
    const int testName = static_cast<int>(EveryScreen::names().indexOf(QStringLiteral("frmTestName")));
    // One known button must carry this language's word, so a wrong translation catalogue would
    // fail here. The index into every.screens is taken from EveryScreen::names().
    QCOMPARE(every.screens[testName]->findChild<QPushButton*>(QStringLiteral("cmdCheck"))->text(), checkAnswer);
    // A Qt button that the program does not translate itself, so Qt's own translation for the
    // language must be loaded too.
    QDialogButtonBox buttons(QDialogButtonBox::Yes);
    QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text(), qtYes);
}

QTEST_MAIN(TestLanguageTexts)
#include "test_languagetexts.moc"
