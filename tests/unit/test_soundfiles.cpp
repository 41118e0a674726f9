// What the build puts in the program folder for sound: the spoken numbers and the
// player script that finds a working player at run time.
#include "drill/numberslanguage.h"
#include "support/skiporfail.h"
#include "support/testfiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {
// The folder the build writes the spoken numbers and the tallybird-play script into, with its path
// fixed at compile time by TALLYBIRD_PROGRAM_DIR; every test in this file reads from it or runs
// something in it.
const QDir kProgramDir(QStringLiteral(TALLYBIRD_PROGRAM_DIR));

// Format fields and raw sample bytes of one PCM WAV file as readWave leaves them. The methods read
// the samples as little-endian signed 16-bit values, which readWave guarantees. peak and audible
// look at every channel of a frame, while speechLevel reads only the first channel.
struct Wave {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray samples;
    [[nodiscard]] double seconds() const
    {
        // The divisor is bytes per second. For example, 44100 bytes at 22050 Hz, mono and 16-bit
        // give 44100 / (22050 * 1 * 2) = 1.0 s.
        return double(samples.size()) / (sampleRate * channels * (bitsPerSample / 8));
    }
    // A frame holds one two-byte sample per channel, so a stereo frame is 4 bytes. Integer
    // division drops a trailing partial frame.
    [[nodiscard]] qsizetype frames() const { return samples.size() / (channels * 2); }
    // Converts a frame count to time at the file's rate; for example, 441 frames at 22050 Hz are
    // 20 ms.
    [[nodiscard]] double milliseconds(qsizetype frameCount) const { return 1000.0 * double(frameCount) / sampleRate; }
    // Takes the largest absolute sample over all channels of frameCount frames starting at
    // fromFrame, stepping two bytes at a time. A sample of -32768 counts as 32768. Callers keep
    // the range within frames().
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
        // 32768 / 256 = 128, one 256th of full scale; 20 * log10(1/256) is about -48.2 dB.
        constexpr int kAudible = 32768 / 256;
        qsizetype first = -1;
        qsizetype last = -1;
        // Checks each frame on its own with peak(f, 1). first is set only once, and last moves to
        // every loud frame, so a silent file leaves both at -1.
        for (qsizetype f = 0; f < frames(); ++f) {
            if (peak(f, 1) >= kAudible) {
                if (first < 0)
                    first = f;
                last = f;
            }
        }
        return {first, last};
    }
    // The speech level in dBFS as the build levels it (assets/voice.sh): the mean power
    // of the 20 ms frames within 30 dB of the loudest, so pauses between words do not count.
    [[nodiscard]] double speechLevel() const
    {
        // The frame is 20 ms long; at 22050 Hz that is 22050 / 50 = 441 samples.
        const qsizetype frame = sampleRate / 50;
        std::vector<double> power;
        // Only whole 20 ms frames count. A shorter tail is left out, and a file shorter than one
        // frame yields no power values.
        for (qsizetype from = 0; from + frame <= frames(); from += frame) {
            double sum = 0;
            for (qsizetype f = from; f < from + frame; ++f) {
                // Reads only the first channel's sample of each audio frame and scales it to the
                // range -1 to 1.
                const double v = qFromLittleEndian<qint16>(samples.constData() + f * channels * 2) / 32768.0;
                sum += v * v;
            }
            // Stores the mean square of the frame, its power relative to full scale.
            power.push_back(sum / double(frame));
        }
        // Without even one whole frame there is nothing to average, so the level is reported as
        // -120 dBFS.
        if (power.empty())
            return -120;
        const double loudest = *std::max_element(power.begin(), power.end());
        double sum = 0;
        int count = 0;
        for (double p : power) {
            // loudest / 1000 lies 30 dB below the loudest frame. The loudest frame always passes,
            // so count is at least 1.
            if (p >= loudest / 1000) {
                sum += p;
                ++count;
            }
        }
        // The 1e-12 floor keeps log10 away from zero: an all-silent file gives -120 dBFS, the same
        // as an empty one. A mean power of 0.01 gives -20 dBFS.
        return 10 * std::log10(std::max(sum / count, 1e-12));
    }
};

// Takes the vector by value, so sorting never reorders the caller's values. With an even count it
// averages the two middle values, so {1, 3, 5, 7} gives 4. The callers here pass 101 values, which
// picks index 50.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Reads a PCM WAV file by its RIFF chunks; nothing when it is not one.
std::optional<Wave> readWave(const QString& path)
{
    const QByteArray data = readFileBytes(path);
    // A WAVE file opens with 12 bytes: "RIFF", a 4-byte size that is not checked here, then
    // "WAVE".
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE")
        return std::nullopt;
    Wave wave;
    bool haveFormat = false;
    // Each chunk is an 8-byte header, a 4-byte id and a little-endian 32-bit body size, followed
    // by the body. The walk stops when fewer than 8 bytes remain.
    for (qsizetype pos = 12; pos + 8 <= data.size();) {
        const QByteArray id = data.mid(pos, 4);
        const qsizetype size = qFromLittleEndian<quint32>(data.constData() + pos + 4);
        const qsizetype body = pos + 8;
        // A chunk that claims more bytes than the file holds makes the whole file unreadable,
        // rather than being cut short.
        if (body + size > data.size())
            return std::nullopt;
        // Layout of the fmt body: the format tag is at offset 0 (1 means PCM), channels at 2,
        // sample rate at 4 and bits per sample at 14. A later fmt chunk overwrites an earlier one.
        if (id == "fmt " && size >= 16) {
            if (qFromLittleEndian<quint16>(data.constData() + body) != 1)
                return std::nullopt;  // not PCM
            wave.channels = qFromLittleEndian<quint16>(data.constData() + body + 2);
            wave.sampleRate = int(qFromLittleEndian<quint32>(data.constData() + body + 4));
            wave.bitsPerSample = qFromLittleEndian<quint16>(data.constData() + body + 14);
            haveFormat = true;
        } else if (id == "data") {
            // If there are several data chunks, only the last one is kept.
            wave.samples = data.mid(body, size);
        }
        // Odd-sized bodies carry one pad byte. A 5-byte body starting at 20 puts the next chunk at
        // 20 + 5 + 1 = 26.
        pos = body + size + (size % 2);
    }
    // Wave's methods assume two-byte samples, so anything but 16 bits is rejected here, along with
    // zero channels, rates under 8 kHz and an empty data chunk.
    if (!haveFormat || wave.channels < 1 || wave.sampleRate < 8000 || wave.bitsPerSample != 16 ||
        wave.samples.isEmpty())
        return std::nullopt;
    return wave;
}
}  // namespace

// Checks the generated sound files directly. It checks the voice script and tallybird-play by
// running them with fake programs placed on PATH.
class TestSoundFiles : public QObject {
    Q_OBJECT
private slots:
    void spokenNumbers();
    void spokenNumbersInEachLanguage_data();
    void spokenNumbersInEachLanguage();
    void engineWarningFailsTheVoice();
    void playerScriptTriesPlayersInTurn_data();
    void playerScriptTriesPlayersInTurn();
};

// 0.wav to 100.wav and soundok.wav must each be readable, between 0.2 and 5 s long, clearly
// audible, start quickly and end cleanly. Without TALLYBIRD_VOICES_MADE the skip macro is reached
// first.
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
        // The peak is on a 32767 scale. Passing this check also guarantees at least one frame
        // above the -48 dBFS mark, so first and last from audible are never -1 below.
        QVERIFY2(wave->peak(0, wave->frames()) > 1000, qPrintable(name + QStringLiteral(": nothing spoken")));
        const auto [first, last] = wave->audible();
        // Heard at once after a click, yet with a lead-in: a file that starts loud
        // has lost the start of its first sound.
        const double onset = wave->milliseconds(first);
        // Onset must fall between 5 and 30 ms. At 22050 Hz, a first loud frame of 220 is about 10
        // ms and passes, while frame 0 is 0 ms and fails the next check.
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

// Makes one row per numbers language except English, named and keyed by its language code. The
// English files sit in the program folder itself, and each other language sits in a subfolder
// named by its code.
void TestSoundFiles::spokenNumbersInEachLanguage_data()
{
    QTest::addColumn<QString>("code");
    for (NumbersLanguage language : kNumbersLanguages) {
        if (language != NumbersLanguage::English)
            QTest::newRow(qPrintable(languageCode(language))) << languageCode(language);
    }
}

// Each language's voice as a child hears it after a click: all 101 numbers there,
// spoken, starting at once, in the English voice's format and about as loud, so a
// change of language needs no change of the volume.
void TestSoundFiles::spokenNumbersInEachLanguage()
{
    QFETCH(QString, code);
    std::vector<double> englishLevels;
    // 0.wav decides whether the test can run and sets the channel count and rate every file of the
    // language must match.
    const std::optional<Wave> english = readWave(kProgramDir.filePath(QStringLiteral("0.wav")));
#ifdef TALLYBIRD_VOICES_MADE
    // When the build says voices were made, a missing English file is a failure rather than a
    // skip.
    QVERIFY2(english, "0.wav is not a readable PCM WAV file");
#else
    if (!english)
        SKIP_OR_FAIL_UNDER_CI("no English spoken numbers were made, so there is no level to compare with");
#endif
    // Levels are taken for all 101 English numbers, so the comparison below is median against
    // median.
    for (int n = 0; n <= 100; ++n) {
        const std::optional<Wave> wave = readWave(kProgramDir.filePath(QStringLiteral("%1.wav").arg(n)));
        QVERIFY(wave);
        englishLevels.push_back(wave->speechLevel());
    }
    const QDir folder(kProgramDir.filePath(code));
    std::vector<double> levels;
    double latestOnset = 0;
    for (int n = 0; n <= 100; ++n) {
        const QString name = code + QStringLiteral("/%1.wav").arg(n);
        const std::optional<Wave> wave = readWave(folder.filePath(QStringLiteral("%1.wav").arg(n)));
        QVERIFY2(wave, qPrintable(name + QStringLiteral(" is missing or not a readable PCM WAV file")));
        // Bits per sample need no check, because readWave accepts only 16.
        QCOMPARE(wave->channels, english->channels);
        QCOMPARE(wave->sampleRate, english->sampleRate);
        QVERIFY2(wave->seconds() > 0.2 && wave->seconds() < 5.0, qPrintable(name));
        QVERIFY2(wave->peak(0, wave->frames()) > 1000, qPrintable(name + QStringLiteral(": nothing spoken")));
        // Only the upper bound on the onset applies here; latestOnset is only reported in the log
        // line below.
        const double onset = wave->milliseconds(wave->audible().first);
        QVERIFY2(onset <= 30, qPrintable(name + QStringLiteral(": speech starts %1 ms in").arg(onset)));
        latestOnset = std::max(latestOnset, onset);
        levels.push_back(wave->speechLevel());
    }
    // Medians keep a few unusually loud or quiet files from moving the comparison.
    const double level = median(levels);
    const double englishLevel = median(englishLevels);
    qInfo(
        "%s: speech starts at most %.1f ms in; speech level median %.1f dBFS (files %.1f to %.1f), "
        "English %.1f dBFS",
        qPrintable(code), latestOnset, level, *std::min_element(levels.begin(), levels.end()),
        *std::max_element(levels.begin(), levels.end()), englishLevel);
    // For example, a language at -20.4 dBFS against English at -18.9 is 1.5 dB off and passes.
    QVERIFY2(std::abs(level - englishLevel) <= 3.0,
             qPrintable(QStringLiteral("%1 is %2 dB away from the English voice's level")
                            .arg(code)
                            .arg(level - englishLevel, 0, 'f', 1)));
}

// A warning of the engine (a phoneme it does not know, a missing sound) fails the
// voice file, and no file is left for a rebuild to keep.
void TestSoundFiles::engineWarningFailsTheVoice()
{
    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    // An engine that speaks (a real second of tone, made by sox) yet warns.
    QVERIFY(writeExecutable(bin + QStringLiteral("/espeak-ng"),
                            "#!/bin/sh\n"
                            "while [ $# -gt 0 ]; do [ \"$1\" = -w ] && out=$2; shift; done\n"
                            "sox -n -r 22050 -b 16 -c 1 \"$out\" synth 1 sine 440\n"
                            "echo 'unknown diphone: a-x' >&2\n"));
    // The text file given to the voice script as the number to speak.
    QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("7.txt")), "7\n"));
    const QString out = dir.filePath(QStringLiteral("voices/7.wav"));
    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // bin is put first so the fake espeak-ng is found before any installed one, while sox is still
    // found on the rest of the system PATH.
    environment.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    script.setProcessEnvironment(environment);
    // The script is run through sh with the engine name, the output file, the text file, a voice
    // name and a level, in that order.
    script.start(QStringLiteral("sh"),
                 {QStringLiteral(TALLYBIRD_VOICE_SCRIPT), QStringLiteral("espeak-ng"), out,
                  dir.filePath(QStringLiteral("7.txt")), QStringLiteral("fr-fr"), QStringLiteral("-14")});
    QVERIFY(script.waitForFinished(30000));
    const QString errors = QString::fromUtf8(script.readAllStandardError());
    // When sox is missing, the fake engine's sox call fails with this shell message, and the test
    // skips instead of failing for the wrong reason.
    if (errors.contains(QLatin1String("sox: not found")))
        SKIP_OR_FAIL_UNDER_CI("sox is not installed");
    // Exit status 1 exactly, with the engine's warning passed through on standard error and no
    // output file left behind.
    QCOMPARE(script.exitCode(), 1);
    QVERIFY2(errors.contains(QLatin1String("unknown diphone")), qPrintable(errors));
    QVERIFY(!QFileInfo::exists(out));
}

void TestSoundFiles::playerScriptTriesPlayersInTurn_data()
{
    QTest::addColumn<QStringList>("players");  // installed players as name=exit status
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QStringList>("tried");  // the calls, in order
    QTest::addColumn<int>("status");

    // Each row lists only the players that exist. The expected order is paplay, then pw-play, then
    // aplay with -q, and the first one that exits 0 ends the search.
    QTest::newRow("PulseAudio") << QStringList{"paplay=0", "pw-play=0", "aplay=0"} << true << QStringList{"paplay F"}
                                << 0;
    QTest::newRow("PipeWire without its PulseAudio server")
        << QStringList{"paplay=1", "pw-play=0", "aplay=0"} << true << QStringList{"paplay F", "pw-play F"} << 0;
    QTest::newRow("plain ALSA with paplay installed")
        << QStringList{"paplay=1", "aplay=0"} << true << QStringList{"paplay F", "aplay -q F"} << 0;
    QTest::newRow("only aplay installed") << QStringList{"aplay=0"} << true << QStringList{"aplay -q F"} << 0;
    QTest::newRow("no player can play") << QStringList{"paplay=1", "pw-play=1", "aplay=1"} << true
                                        << QStringList{"paplay F", "pw-play F", "aplay -q F"} << 1;
    // When the sound file is absent, the script exits 2 without calling any player.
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
    // Each fake player appends its name and arguments to calls.log and exits with the status given
    // in its row.
    for (const QString& player : players) {
        const QStringList parts = player.split(QLatin1Char('='));
        QVERIFY(writeExecutable(
            bin + QLatin1Char('/') + parts[0],
            QStringLiteral("#!/bin/sh\necho \"%1 $*\" >> '%2'\nexit %3\n").arg(parts[0], log, parts[1]).toUtf8()));
    }
    const QString sound = dir.filePath(QStringLiteral("my sounds/7.wav"));
    if (fileExists) {
        QVERIFY(QDir().mkpath(QFileInfo(sound).path()));
        // Only the file's existence matters, because the fake players never open it.
        QVERIFY(writeFileBytes(sound, "RIFF"));
    }

    QProcess script;
    // The environment starts empty and holds only PATH, so the script can find no player but the
    // fakes in bin.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), bin);
    script.setProcessEnvironment(environment);
    // tallybird-play is started directly, so it must be executable and carry its own interpreter
    // line.
    script.start(kProgramDir.filePath(QStringLiteral("tallybird-play")), {sound});
    QVERIFY(script.waitForFinished(10000));
    QCOMPARE(script.exitStatus(), QProcess::NormalExit);
    QCOMPARE(script.exitCode(), status);

    // When no player ran, the expected list of calls is empty.
    QStringList calls = QString::fromUtf8(readFileBytes(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Replacing the sound's full path with F makes the expected calls independent of the temporary
    // folder.
    calls.replaceInStrings(sound, QStringLiteral("F"));
    QCOMPARE(calls, tried);
}

QTEST_GUILESS_MAIN(TestSoundFiles)
#include "test_soundfiles.moc"
