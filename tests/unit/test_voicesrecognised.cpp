// Every spoken number says its own number: a speech recogniser, restricted to the
// 101 names, takes each built N.wav for N. This catches a wrong text, a shifted
// order, and a silent or cut file, which no look at the samples alone would.
#include "data/builtins.h"
#include "support/skiporfail.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <optional>
#include <utility>

namespace {
const QDir kProgramDir(QStringLiteral(TALLYBIRD_PROGRAM_DIR));
}  // namespace

class TestVoicesRecognised : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void eachFileIsTakenForItsNumber_data();
    void eachFileIsTakenForItsNumber();
    void otherLanguagesEnginesReadEnglishNumbers_data();
    void otherLanguagesEnginesReadEnglishNumbers();

private:
    // Runs the recogniser over FOLDER's 0.wav ... 100.wav: number -> what it heard;
    // nothing when it failed, with its messages and exit status (3: not installed).
    static std::optional<QHash<int, QString>> recognise(const QString& folder, QString& errors, int& status);

    QHash<int, QString> m_heard;  // number -> what the recogniser took its file for
};

std::optional<QHash<int, QString>> TestVoicesRecognised::recognise(const QString& folder, QString& errors, int& status)
{
    QProcess recogniser;
    recogniser.start(QStringLiteral("sh"), {QStringLiteral(TALLYBIRD_RECOGNISER), folder});
    if (!recogniser.waitForStarted())
        return std::nullopt;
    recogniser.write(builtinNames().join(QLatin1Char('\n')).toUtf8() + '\n');
    recogniser.closeWriteChannel();
    if (!recogniser.waitForFinished(600000)) {
        errors = QStringLiteral("the recogniser did not finish");
        return std::nullopt;
    }
    errors = QString::fromUtf8(recogniser.readAllStandardError()).trimmed();
    status = recogniser.exitStatus() == QProcess::NormalExit ? recogniser.exitCode() : -1;
    if (status != 0)
        return std::nullopt;
    QHash<int, QString> heard;
    const QStringList lines =
        QString::fromUtf8(recogniser.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        bool isNumber = false;
        const int number = parts.value(0).toInt(&isNumber);
        if (!isNumber || parts.size() != 2) {
            errors = QStringLiteral("unreadable line: ") + line;
            return std::nullopt;
        }
        heard.insert(number, parts[1]);
    }
    return heard;
}

void TestVoicesRecognised::initTestCase()
{
    if (QStringLiteral(TALLYBIRD_VOICE_ENGINE) != QLatin1String("flite"))
        SKIP_OR_FAIL_UNDER_CI(
            "the voices were not made with flite (see the build's warning); the "
            "fallback is known to be understood far less well");

    QString errors;
    int status = 0;
    std::optional<QHash<int, QString>> heard = recognise(kProgramDir.path(), errors, status);
    if (status == 3)
        SKIP_OR_FAIL_UNDER_CI(qPrintable(errors));
    QVERIFY2(heard, qPrintable(errors));
    m_heard = std::move(*heard);
}

void TestVoicesRecognised::eachFileIsTakenForItsNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    const QStringList& names = builtinNames();
    for (int n = 0; n < names.size(); ++n)
        QTest::addRow("%d.wav", n) << n << names[n];
}

void TestVoicesRecognised::eachFileIsTakenForItsNumber()
{
    QFETCH(int, number);
    QFETCH(QString, name);
    QVERIFY2(m_heard.contains(number), "the recogniser gave no answer for this file");
    // The recogniser writes a name's words apart: "twenty-one" comes back as "twenty one".
    QCOMPARE(m_heard.value(number), QString(name).replace(QLatin1Char('-'), QLatin1Char(' ')));
}

void TestVoicesRecognised::otherLanguagesEnginesReadEnglishNumbers_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("englishVoice");
    QTest::addColumn<int>("floor");  // files taken for their number, measured 2026-12-13
    // The engines that speak the other languages' numbers (the build's voice table).
    QFile table(QStringLiteral(TALLYBIRD_NUMBER_VOICE_TABLE));
    QVERIFY2(table.open(QIODevice::ReadOnly), qPrintable(table.fileName()));
    QStringList engines;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 3 && !engines.contains(QString::fromLatin1(fields[1])))
            engines.append(QString::fromLatin1(fields[1]));
    }
    QVERIFY(!engines.isEmpty());
    // Spoken from the digits, as the other languages' voices are.
    const QHash<QString, std::pair<QString, int>> english{
        {QStringLiteral("pico"), {QStringLiteral("en-US"), 101}},
        // Measured 81 to 84 over runs on one machine: the floor leaves room for that spread.
        {QStringLiteral("espeak-ng"), {QStringLiteral("en-us"), 78}},
    };
    for (const QString& engine : engines) {
        QVERIFY2(english.contains(engine), qPrintable(engine + QStringLiteral(" has no English voice to judge")));
        QTest::newRow(qPrintable(engine)) << engine << english[engine].first << english[engine].second;
    }
}

// An outside recogniser has models for English only; so the engines chosen for the
// other languages are judged reading the English numbers from the digits, beside the
// English voice, as a proxy for how well they speak. A figure below the measured one
// means the engine or its voice data got worse.
void TestVoicesRecognised::otherLanguagesEnginesReadEnglishNumbers()
{
    QFETCH(QString, engine);
    QFETCH(QString, englishVoice);
    QFETCH(int, floor);
    if (m_heard.isEmpty())
        SKIP_OR_FAIL_UNDER_CI("the English voice was not judged, so there is nothing to compare with");
    QTemporaryDir dir;
    // xargs puts each number where "{}" stands: a letter would also be replaced inside
    // the folder's random name.
    QProcess render;
    render.start(QStringLiteral("xargs"),
                 {QStringLiteral("-P"), QString::number(std::max(1, QThread::idealThreadCount())), QStringLiteral("-I"),
                  QStringLiteral("{}"), QStringLiteral("sh"), QStringLiteral(TALLYBIRD_VOICE_SCRIPT), engine,
                  dir.filePath(QStringLiteral("{}.wav")), QStringLiteral(TALLYBIRD_VOICE_DIGITS "/{}.txt"),
                  englishVoice});
    QVERIFY(render.waitForStarted());
    for (int n = 0; n <= 100; ++n)
        render.write(QByteArray::number(n) + '\n');
    render.closeWriteChannel();
    QVERIFY(render.waitForFinished(900000));
    QVERIFY2(render.exitStatus() == QProcess::NormalExit && render.exitCode() == 0,
             render.readAllStandardError().constData());

    QString errors;
    int status = 0;
    const std::optional<QHash<int, QString>> heard = recognise(dir.path(), errors, status);
    QVERIFY2(heard, qPrintable(errors));
    const QStringList& names = builtinNames();
    int right = 0;
    int englishRight = 0;
    QStringList wrong;
    for (int n = 0; n < names.size(); ++n) {
        const QString said = QString(names[n]).replace(QLatin1Char('-'), QLatin1Char(' '));
        if (heard->value(n) == said)
            ++right;
        else
            wrong.append(QStringLiteral("%1 as \"%2\"").arg(n).arg(heard->value(n)));
        if (m_heard.value(n) == said)
            ++englishRight;
    }
    qInfo("%s (%s): %d of 101 taken for their number; the English voice: %d%s%s", qPrintable(engine),
          qPrintable(englishVoice), right, englishRight,
          wrong.isEmpty() ? "" : "; taken wrongly: ", qPrintable(wrong.join(QStringLiteral(", "))));
    QVERIFY2(right >= floor, qPrintable(QStringLiteral("%1 of 101, fewer than the %2 measured").arg(right).arg(floor)));
}

QTEST_GUILESS_MAIN(TestVoicesRecognised)
#include "test_voicesrecognised.moc"
