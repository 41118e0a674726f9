// What the build puts in the program folder for sound: the spoken numbers and the
// player script that finds a working player at run time.
#include "support/skiporfail.h"
#include "support/testfiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <optional>
#include <utility>

namespace {
const QDir kProgramDir(QStringLiteral(TALLYBIRD_PROGRAM_DIR));

struct Wave {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray samples;
    [[nodiscard]] double seconds() const
    {
        return double(samples.size()) / (sampleRate * channels * (bitsPerSample / 8));
    }
    [[nodiscard]] qsizetype frames() const { return samples.size() / (channels * 2); }
    [[nodiscard]] double milliseconds(qsizetype frameCount) const { return 1000.0 * double(frameCount) / sampleRate; }
    [[nodiscard]] int peak(qsizetype fromFrame, qsizetype frameCount) const
    {
        const qsizetype frameSize = channels * 2;
        int peak = 0;
        for (qsizetype i = fromFrame * frameSize; i < (fromFrame + frameCount) * frameSize; i += 2)
            peak = qMax(peak, qAbs(int(qFromLittleEndian<qint16>(samples.constData() + i))));
        return peak;
    }
    // The first and the last frame louder than -48 dBFS; -1 when there is none.
    [[nodiscard]] std::pair<qsizetype, qsizetype> audible() const
    {
        constexpr int kAudible = 32768 / 256;
        qsizetype first = -1;
        qsizetype last = -1;
        for (qsizetype f = 0; f < frames(); ++f) {
            if (peak(f, 1) >= kAudible) {
                if (first < 0)
                    first = f;
                last = f;
            }
        }
        return {first, last};
    }
};

// Reads a PCM WAV file by its RIFF chunks; nothing when it is not one.
std::optional<Wave> readWave(const QString& path)
{
    const QByteArray data = readFileBytes(path);
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE")
        return std::nullopt;
    Wave wave;
    bool haveFormat = false;
    for (qsizetype pos = 12; pos + 8 <= data.size();) {
        const QByteArray id = data.mid(pos, 4);
        const qsizetype size = qFromLittleEndian<quint32>(data.constData() + pos + 4);
        const qsizetype body = pos + 8;
        if (body + size > data.size())
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            if (qFromLittleEndian<quint16>(data.constData() + body) != 1)
                return std::nullopt;  // not PCM
            wave.channels = qFromLittleEndian<quint16>(data.constData() + body + 2);
            wave.sampleRate = int(qFromLittleEndian<quint32>(data.constData() + body + 4));
            wave.bitsPerSample = qFromLittleEndian<quint16>(data.constData() + body + 14);
            haveFormat = true;
        } else if (id == "data") {
            wave.samples = data.mid(body, size);
        }
        pos = body + size + (size % 2);
    }
    if (!haveFormat || wave.channels < 1 || wave.sampleRate < 8000 || wave.bitsPerSample != 16 ||
        wave.samples.isEmpty())
        return std::nullopt;
    return wave;
}
}  // namespace

class TestSoundFiles : public QObject {
    Q_OBJECT
private slots:
    void spokenNumbers();
    void playerScriptTriesPlayersInTurn_data();
    void playerScriptTriesPlayersInTurn();
};

void TestSoundFiles::spokenNumbers()
{
#ifndef TALLYBIRD_VOICES_MADE
    SKIP_OR_FAIL_UNDER_CI("no speech engine or no sox at build time, so no spoken numbers were made");
#endif
    QStringList names;
    for (int n = 0; n <= 100; ++n)
        names.append(QStringLiteral("%1.wav").arg(n));
    names.append(QStringLiteral("soundok.wav"));

    QHash<QString, double> seconds;
    for (const QString& name : names) {
        const std::optional<Wave> wave = readWave(kProgramDir.filePath(name));
        QVERIFY2(wave, qPrintable(name + QStringLiteral(" is not a readable PCM WAV file")));
        seconds.insert(name, wave->seconds());
        QVERIFY2(wave->seconds() > 0.2 && wave->seconds() < 5.0, qPrintable(name));
        QVERIFY2(wave->peak(0, wave->frames()) > 1000, qPrintable(name + QStringLiteral(": nothing spoken")));
        const auto [first, last] = wave->audible();
        // Heard at once after a click, yet with a lead-in: a file that starts loud
        // has lost the start of its first sound.
        const double onset = wave->milliseconds(first);
        QVERIFY2(onset <= 30, qPrintable(name + QStringLiteral(": speech starts %1 ms in").arg(onset)));
        QVERIFY2(onset >= 5, qPrintable(name + QStringLiteral(": speech starts at once, %1 ms in").arg(onset)));
        // The last syllable whole: the sound dies away before the file ends, and no
        // longer silence follows than that decay.
        const double tail = wave->milliseconds(wave->frames() - 1 - last);
        QVERIFY2(tail >= 20, qPrintable(name + QStringLiteral(": speech cut %1 ms before the end").arg(tail)));
        QVERIFY2(tail <= 100, qPrintable(name + QStringLiteral(": %1 ms of silence at the end").arg(tail)));
    }
    // Each file speaks its own number: longer names take longer to say.
    QVERIFY(seconds.value(QStringLiteral("100.wav")) > seconds.value(QStringLiteral("1.wav")));
    QVERIFY(seconds.value(QStringLiteral("77.wav")) > seconds.value(QStringLiteral("7.wav")));
}

void TestSoundFiles::playerScriptTriesPlayersInTurn_data()
{
    QTest::addColumn<QStringList>("players");  // installed players as name=exit status
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QStringList>("tried");  // the calls, in order
    QTest::addColumn<int>("status");

    QTest::newRow("PulseAudio") << QStringList{"paplay=0", "pw-play=0", "aplay=0"} << true << QStringList{"paplay F"}
                                << 0;
    QTest::newRow("PipeWire without its PulseAudio server")
        << QStringList{"paplay=1", "pw-play=0", "aplay=0"} << true << QStringList{"paplay F", "pw-play F"} << 0;
    QTest::newRow("plain ALSA with paplay installed")
        << QStringList{"paplay=1", "aplay=0"} << true << QStringList{"paplay F", "aplay -q F"} << 0;
    QTest::newRow("only aplay installed") << QStringList{"aplay=0"} << true << QStringList{"aplay -q F"} << 0;
    QTest::newRow("no player can play") << QStringList{"paplay=1", "pw-play=1", "aplay=1"} << true
                                        << QStringList{"paplay F", "pw-play F", "aplay -q F"} << 1;
    QTest::newRow("sound file missing") << QStringList{"paplay=0"} << false << QStringList{} << 2;
}

void TestSoundFiles::playerScriptTriesPlayersInTurn()
{
    QFETCH(QStringList, players);
    QFETCH(bool, fileExists);
    QFETCH(QStringList, tried);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    const QString log = dir.filePath(QStringLiteral("calls.log"));
    for (const QString& player : players) {
        const QStringList parts = player.split(QLatin1Char('='));
        QVERIFY(writeExecutable(
            bin + QLatin1Char('/') + parts[0],
            QStringLiteral("#!/bin/sh\necho \"%1 $*\" >> '%2'\nexit %3\n").arg(parts[0], log, parts[1]).toUtf8()));
    }
    const QString sound = dir.filePath(QStringLiteral("my sounds/7.wav"));
    if (fileExists) {
        QVERIFY(QDir().mkpath(QFileInfo(sound).path()));
        QVERIFY(writeFileBytes(sound, "RIFF"));
    }

    QProcess script;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), bin);
    script.setProcessEnvironment(environment);
    script.start(kProgramDir.filePath(QStringLiteral("tallybird-play")), {sound});
    QVERIFY(script.waitForFinished(10000));
    QCOMPARE(script.exitStatus(), QProcess::NormalExit);
    QCOMPARE(script.exitCode(), status);

    QStringList calls = QString::fromUtf8(readFileBytes(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    calls.replaceInStrings(sound, QStringLiteral("F"));
    QCOMPARE(calls, tried);
}

QTEST_GUILESS_MAIN(TestSoundFiles)
#include "test_soundfiles.moc"
