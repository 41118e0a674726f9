// Every spoken number says its own number: a speech recogniser, restricted to the
// 101 names, takes each built N.wav for N. This catches a wrong text, a shifted
// order, and a silent or cut file, which no look at the samples alone would.
#include "data/builtins.h"
#include "support/skiporfail.h"

#include <QDir>
#include <QHash>
#include <QProcess>
#include <QtTest>

namespace {
const QDir kProgramDir(QStringLiteral(TALLYBIRD_PROGRAM_DIR));
}  // namespace

class TestVoicesRecognised : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void eachFileIsTakenForItsNumber_data();
    void eachFileIsTakenForItsNumber();

private:
    QHash<int, QString> m_heard;  // number -> what the recogniser took its file for
};

void TestVoicesRecognised::initTestCase()
{
    if (QStringLiteral(TALLYBIRD_VOICE_ENGINE) != QLatin1String("flite"))
        SKIP_OR_FAIL_UNDER_CI(
            "the voices were not made with flite (see the build's warning); the "
            "fallback is known to be understood far less well");

    QProcess recogniser;
    recogniser.start(QStringLiteral("sh"), {QStringLiteral(TALLYBIRD_RECOGNISER), kProgramDir.path()});
    QVERIFY(recogniser.waitForStarted());
    recogniser.write(builtinNames().join(QLatin1Char('\n')).toUtf8() + '\n');
    recogniser.closeWriteChannel();
    QVERIFY(recogniser.waitForFinished(120000));
    const QString errors = QString::fromUtf8(recogniser.readAllStandardError());
    if (recogniser.exitCode() == 3)
        SKIP_OR_FAIL_UNDER_CI(qPrintable(errors.trimmed()));
    QVERIFY2(recogniser.exitStatus() == QProcess::NormalExit && recogniser.exitCode() == 0, qPrintable(errors));

    const QStringList lines =
        QString::fromUtf8(recogniser.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        bool isNumber = false;
        const int number = parts.value(0).toInt(&isNumber);
        QVERIFY2(isNumber && parts.size() == 2, qPrintable(QStringLiteral("unreadable line: ") + line));
        m_heard.insert(number, parts[1]);
    }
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

QTEST_GUILESS_MAIN(TestVoicesRecognised)
#include "test_voicesrecognised.moc"
