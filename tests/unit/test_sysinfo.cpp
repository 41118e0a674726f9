/*
 * Tests the system-information launcher against a FakePlatform. The fake serves registry-style
 * settings, records which settings were read and which programs were started, and can be told
 * whether a start succeeds. ampersandHex checks how a 32-bit value, stored little-endian in a
 * zero-padded buffer and cut at its first zero byte, is written as "&h" hex. getKeyValue checks
 * how GetKeyValue turns one setting into text by its type and size, and which KeyLookup it
 * reports. startSysInfo checks the order in which StartSysInfo tries the path setting and then the
 * folder setting, and when FakePrompts shows the unavailable message.
 */
#include "fakes/fakeplatform.h"
#include "fakes/fakeprompts.h"
#include "info/sysinfo.h"

#include <QTest>
#include <QtEndian>

using Setting = Platform::Setting;
using Type = Setting::Type;

namespace {
// Setting names take the form the fake records reads in, key path and value name joined by "|",
// like the "A\\B|V" checked in getKeyValue.
const QString kPathKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO|PATH");
const QString kFolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location|MSINFO");
// This is the exact text startSysInfo expects in the one prompt shown when nothing could be
// started.
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Gives the four bytes of number lowest first, the layout the settings use for a 32-bit value.
QByteArray littleEndian(quint32 number)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(number, bytes.data());
    return bytes;
}

// A text as the registry stores it, with its terminating zero byte.
Setting text(const QString& value)
{
    return {Type::Text, value.toUtf8() + QByteArray(1, '\0')};
}

using Settings = QHash<QString, Setting>;
}  // namespace

// Registers Setting, an optional Setting and KeyLookup so they can be carried in QTest data
// columns.
Q_DECLARE_METATYPE(Setting)
Q_DECLARE_METATYPE(std::optional<Setting>)
Q_DECLARE_METATYPE(KeyLookup)

class TestSysInfo : public QObject {
    Q_OBJECT
private slots:
    void ampersandHex_data();
    void ampersandHex();
    void getKeyValue_data();
    void getKeyValue();
    void startSysInfo_data();
    void startSysInfo();
};

void TestSysInfo::ampersandHex_data()
{
    QTest::addColumn<quint32>("number");
    QTest::addColumn<QString>("expected");
    // Bytes are written highest first, each in hex without a leading zero, after the value is cut
    // at its first zero byte in memory order. For example, 0x80000001 is stored as 01 00 00 80, so
    // only 01 survives and the result is "&h1"; 0x100 is stored as 00 01 00 00, which is cut to
    // nothing and gives "&h".
    QTest::newRow("four bytes, highest first") << 0x1A2B3C4Du << "&h1A2B3C4D";
    QTest::newRow("one digit per small byte") << 0x102u << "&h12";
    QTest::newRow("lowest byte zero cuts everything") << 0x100u << "&h";
    QTest::newRow("zero") << 0u << "&h";
    QTest::newRow("one byte") << 0xFFu << "&hFF";
    QTest::newRow("no leading zeros within bytes") << 0x0A0B0C0Du << "&hABCD";
    QTest::newRow("cut at the first zero byte") << 0x80000001u << "&h1";
    QTest::newRow("all bits") << 0xFFFFFFFFu << "&hFFFFFFFF";
}

void TestSysInfo::ampersandHex()
{
    QFETCH(quint32, number);
    QFETCH(QString, expected);
    QByteArray buffer = littleEndian(number);
    // Padding to kKeyValueBufferSize places the value as it would sit in the read buffer and
    // always supplies a zero byte, which is why cut is required to be present.
    buffer.append(kKeyValueBufferSize - buffer.size(), '\0');
    const std::optional<QByteArray> cut = cutAtFirstZero(buffer);
    QVERIFY(cut);
    QCOMPARE(::ampersandHex(*cut), expected);
}

void TestSysInfo::getKeyValue_data()
{
    QTest::addColumn<std::optional<Setting>>("stored");
    QTest::addColumn<KeyLookup>("lookup");
    QTest::addColumn<QString>("keyVal");  // passed in as "before"

    // longest plus its zero byte fills the buffer exactly. One more character with no zero fills
    // the buffer without a terminator, and two more characters plus a zero overrun it.
    const QByteArray longest(kKeyValueBufferSize - 1, 'a');
    QTest::newRow("text") << std::optional(text("/usr/bin/sys tool")) << KeyLookup::Found << "/usr/bin/sys tool";
    QTest::newRow("text cut at its first zero byte")
        << std::optional(Setting{Type::Text, QByteArray("abc\0def\0", 8)}) << KeyLookup::Found << "abc";
    QTest::newRow("longest text that fits with its zero byte")
        << std::optional(Setting{Type::Text, longest + '\0'}) << KeyLookup::Found << QString::fromLatin1(longest);
    // An overlong value reports NotFound and empties the text, whereas a full buffer with no zero
    // byte reports Unreadable and leaves the text as it was passed in.
    QTest::newRow("value longer than the buffer is not found")
        << std::optional(Setting{Type::Text, longest + "bc" + '\0'}) << KeyLookup::NotFound << "";
    QTest::newRow("value filling the buffer without a zero byte")
        << std::optional(Setting{Type::Text, longest + 'b'}) << KeyLookup::Unreadable << "before";
    QTest::newRow("32-bit number") << std::optional(Setting{Type::Number32, littleEndian(0x1A2B3C4D)})
                                   << KeyLookup::Found << "&h1A2B3C4D";
    // A setting of another type still counts as Found, but the text keeps its value "before".
    QTest::newRow("other type leaves the text as passed in")
        << std::optional(Setting{Type::Other, QByteArray("\x01\x02", 2)}) << KeyLookup::Found << "before";
    QTest::newRow("missing") << std::optional<Setting>() << KeyLookup::NotFound << "";
}

void TestSysInfo::getKeyValue()
{
    QFETCH(std::optional<Setting>, stored);
    QFETCH(KeyLookup, lookup);
    QFETCH(QString, keyVal);
    FakePlatform platform;
    if (stored)
        platform.setSetting(QStringLiteral("A\\B"), QStringLiteral("V"), *stored);
    const QString keyName = QStringLiteral("A\\B");
    const QString subKeyRef = QStringLiteral("V");
    QString value = QStringLiteral("before");
    QCOMPARE(GetKeyValue(platform, keyName, subKeyRef, value), lookup);
    QCOMPARE(value, keyVal);
    // Each case reads exactly one setting, under the joined name "A\\B|V".
    QCOMPARE(platform.settingReads, QStringList{QStringLiteral("A\\B|V")});
}

void TestSysInfo::startSysInfo_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QStringList>("plainFiles");
    QTest::addColumn<bool>("startSucceeds");
    QTest::addColumn<QStringList>("started");
    QTest::addColumn<bool>("unavailable");
    QTest::addColumn<QStringList>("reads");

    // pathOnly is expected whenever the path setting settles the outcome; both is expected when
    // the lookup falls back to the folder setting.
    const QStringList pathOnly{kPathKey};
    const QStringList both{kPathKey, kFolderKey};
    const Setting folder = text(QStringLiteral("/opt/sys info"));
    const QString program = QStringLiteral("/opt/sys info/MSINFO32.EXE");

    // A path setting that yields text is started whole, arguments included, with no file check.
    // The folder's MSINFO32.EXE is started only when the fake lists it as a plain file. Any failed
    // or skipped start ends with the unavailable message.
    QTest::newRow("path setting started whole, without a file test")
        << Settings{{kPathKey, text(QStringLiteral("/nowhere/sys tool -x"))}} << QStringList() << true
        << QStringList{"/nowhere/sys tool -x"} << false << pathOnly;
    QTest::newRow("path setting that fails to start; folder setting not tried")
        << Settings{{kPathKey, text(QStringLiteral("/nowhere/tool"))}, {kFolderKey, folder}} << QStringList{program}
        << false << QStringList{"/nowhere/tool"} << true << pathOnly;
    QTest::newRow("no path setting: folder holding the program")
        << Settings{{kFolderKey, folder}} << QStringList{program} << true << QStringList{program} << false << both;
    QTest::newRow("folder without the program")
        << Settings{{kFolderKey, folder}} << QStringList() << true << QStringList() << true << both;
    QTest::newRow("program in the folder fails to start")
        << Settings{{kFolderKey, folder}} << QStringList{program} << false << QStringList{program} << true << both;
    QTest::newRow("neither setting") << Settings() << QStringList() << true << QStringList() << true << both;
    // A path setting that is found but has another type leaves the path empty: nothing is started,
    // the folder setting is not read, and the message is shown.
    QTest::newRow("path setting of another type: empty path")
        << Settings{{kPathKey, Setting{Type::Other, "\x01\x02"}}, {kFolderKey, folder}} << QStringList{program} << true
        << QStringList() << true << pathOnly;
    QTest::newRow("path setting as a 32-bit number is tried as its text")
        << Settings{{kPathKey, Setting{Type::Number32, littleEndian(0x1A2B3C4D)}}} << QStringList() << false
        << QStringList{"&h1A2B3C4D"} << true << pathOnly;
    // An Unreadable path setting also stops without reading the folder. Only the overlong case,
    // which reports NotFound, falls back to the folder setting.
    QTest::newRow("path setting filling the buffer without a zero byte")
        << Settings{{kPathKey, Setting{Type::Text, QByteArray(kKeyValueBufferSize, 'a')}}, {kFolderKey, folder}}
        << QStringList{program} << true << QStringList() << true << pathOnly;
    QTest::newRow("path setting longer than the buffer: the folder is tried")
        << Settings{{kPathKey, text(QString(kKeyValueBufferSize, QLatin1Char('a')))}, {kFolderKey, folder}}
        << QStringList{program} << true << QStringList{program} << false << both;
    QTest::newRow("folder setting of another type") << Settings{{kFolderKey, Setting{Type::Other, "\x01"}}}
                                                    << QStringList() << true << QStringList() << true << both;
}

void TestSysInfo::startSysInfo()
{
    QFETCH(Settings, settings);
    QFETCH(QStringList, plainFiles);
    QFETCH(bool, startSucceeds);
    QFETCH(QStringList, started);
    QFETCH(bool, unavailable);
    QFETCH(QStringList, reads);
    FakePlatform platform;
    platform.settings = settings;
    // Only these paths count as existing files for the fake.
    platform.plainFiles = QSet<QString>(plainFiles.cbegin(), plainFiles.cend());
    platform.startSucceeds = startSucceeds;
    FakePrompts prompts;

    StartSysInfo(platform, prompts);

    QStringList programs;
    // Every start must pass no arguments and use the NormalFocused style; the whole path text,
    // spaces included, is passed as the program.
    for (const FakePlatform::Start& start : platform.starts) {
        programs.append(start.program);
        QCOMPARE(start.arguments, QStringList());
        QCOMPARE(start.style, Platform::WindowStyle::NormalFocused);
    }
    QCOMPARE(programs, started);
    QCOMPARE(platform.settingReads, reads);
    // Exactly one message prompt titled "Tallybird" is shown when nothing started successfully;
    // otherwise no prompt is shown at all.
    if (unavailable) {
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown.front().kind, FakePrompts::Shown::Kind::Message);
        QCOMPARE(prompts.shown.front().text, kUnavailable);
        QCOMPARE(prompts.shown.front().title, QStringLiteral("Tallybird"));
    } else {
        QVERIFY(prompts.shown.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestSysInfo)
#include "test_sysinfo.moc"
