/*
 * Checks each language's number-name table three ways. The table built by spelledNames must match
 * a golden text file line for line, and the spelling tool, run against the ICU installed now, must
 * print those same lines. Every language's names from 0 to kHighestNumber must also be non-empty,
 * free of soft hyphens and distinct. The data slots get their rows from addLanguageRows, which
 * includes English only for the distinctness check. Both golden comparisons report through
 * differences, and a last test expects the tool to refuse an unknown code.
 */
#include "data/spellednames.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTest>

// The names a child is taught in each language are pinned by reviewed golden files:
// an ICU update that spells a number differently fails here, showing the difference,
// instead of changing a child's chart unnoticed.
class TestSpelledNames : public QObject {
    Q_OBJECT
private slots:
    void builtTableMatchesGolden_data();
    void builtTableMatchesGolden();
    void icuStillSpellsTheGolden_data();
    void icuStillSpellsTheGolden();
    void namesAreDistinctAndNonEmpty_data();
    void namesAreDistinctAndNonEmpty();
    void unknownCodeIsRefused();

private:
    static void addLanguageRows(bool withEnglish);
    static QStringList golden(const QString& code);
    static QString differences(const QStringList& expected, const QStringList& actual);
};

// Adds one row per entry of kNumbersLanguages, each named by its language code; English is dropped
// unless withEnglish is set, so both golden comparisons cover the other languages only.
void TestSpelledNames::addLanguageRows(bool withEnglish)
{
    QTest::addColumn<NumbersLanguage>("language");
    for (NumbersLanguage language : kNumbersLanguages) {
        if (withEnglish || language != NumbersLanguage::English)
            QTest::newRow(qPrintable(languageCode(language))) << language;
    }
}

// Reads TALLYBIRD_GOLDEN_DIR/<code>.txt as UTF-8, one name per line; a missing or unreadable file
// yields an empty list, which builtTableMatchesGolden then rejects through its size check.
QStringList TestSpelledNames::golden(const QString& code)
{
    QFile file(QStringLiteral(TALLYBIRD_GOLDEN_DIR "/%1.txt").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // A file ending in a newline splits into one extra empty string; dropping it keeps the name
    // for number n at index n.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// One line per number whose name differs, "N: golden -> now", for the reviewer.
QString TestSpelledNames::differences(const QStringList& expected, const QStringList& actual)
{
    QString report;
    // Walks the longer list so that a missing or extra line is shown as "(none)" rather than
    // skipped: 100 golden lines against 101 built ones give the entry "100: (none) -> name".
    const qsizetype count = std::max(expected.size(), actual.size());
    for (qsizetype n = 0; n < count; ++n) {
        const QString was = n < expected.size() ? expected[n] : QStringLiteral("(none)");
        const QString now = n < actual.size() ? actual[n] : QStringLiteral("(none)");
        if (was != now)
            report += QStringLiteral("\n  %1: %2 -> %3").arg(n).arg(was, now);
    }
    return report;
}

void TestSpelledNames::builtTableMatchesGolden_data()
{
    addLanguageRows(false);
}

void TestSpelledNames::builtTableMatchesGolden()
{
    QFETCH(NumbersLanguage, language);
    const QStringList expected = golden(languageCode(language));
    // The golden file must hold exactly kHighestNumber + 1 lines, one for each number from 0,
    // before any name is compared.
    QCOMPARE(expected.size(), kHighestNumber + 1);
    const NumberNames names = spelledNames(language);
    const QStringList built(names.begin(), names.end());
    const QString diff = differences(expected, built);
    QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("the built names differ from the golden file:") + diff));
}

void TestSpelledNames::icuStillSpellsTheGolden_data()
{
    addLanguageRows(false);
}

// The ICU installed now, not only the one the table was built with.
void TestSpelledNames::icuStillSpellsTheGolden()
{
    QFETCH(NumbersLanguage, language);
    const QString code = languageCode(language);
    QProcess tool;
    // The tool's standard output is read as one name per line in number order; it is split and
    // stripped of its trailing empty line the same way golden does.
    tool.start(QStringLiteral(TALLYBIRD_SPELLED_NAMES_TOOL), {QStringLiteral("--list"), code});
    QVERIFY2(tool.waitForFinished(30000), "the spelling tool did not finish");
    // A crash or a non-zero exit fails the row, with the tool's standard error as the message.
    QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0,
             tool.readAllStandardError().constData());
    QStringList spelled = QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n');
    if (!spelled.isEmpty() && spelled.last().isEmpty())
        spelled.removeLast();
    const QString diff = differences(golden(code), spelled);
    QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("ICU now spells differently from the golden file "
                                                       "(review, then update tests/golden/numbernames):") +
                                        diff));
}

void TestSpelledNames::namesAreDistinctAndNonEmpty_data()
{
    addLanguageRows(true);
}

void TestSpelledNames::namesAreDistinctAndNonEmpty()
{
    QFETCH(NumbersLanguage, language);
    const NumberNames names = spelledNames(language);
    QSet<QString> seen;
    for (int n = 0; n <= kHighestNumber; ++n) {
        const QString& name = names[static_cast<std::size_t>(n)];
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(QStringLiteral("%1 has no name").arg(n)));
        // U+00AD is the soft hyphen; a name that still holds one fails.
        QVERIFY2(!name.contains(QChar(0x00AD)), qPrintable(QStringLiteral("%1 keeps a soft hyphen").arg(n)));
        // Names are compared exactly, so two numbers whose names differ only in letter case would
        // both pass.
        QVERIFY2(!seen.contains(name), qPrintable(QStringLiteral("%1 shares the name \"%2\"").arg(n).arg(name)));
        seen.insert(name);
    }
}

void TestSpelledNames::unknownCodeIsRefused()
{
    QProcess tool;
    tool.start(QStringLiteral(TALLYBIRD_SPELLED_NAMES_TOOL), {QStringLiteral("--list"), QStringLiteral("xx")});
    QVERIFY(tool.waitForFinished(30000));
    // An unknown code must give exit code 2, print nothing on standard output, and name the code
    // on standard error.
    QCOMPARE(tool.exitCode(), 2);
    QVERIFY(tool.readAllStandardOutput().isEmpty());
    QVERIFY(tool.readAllStandardError().contains("xx"));
}

QTEST_GUILESS_MAIN(TestSpelledNames)
#include "test_spellednames.moc"
