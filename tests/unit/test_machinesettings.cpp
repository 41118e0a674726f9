/*
 * Tests that QtPlatform, built on the path of an ini file, answers readMachineSetting by finding
 * the section named by a key path and the value within it, and that StartSysInfo starts the
 * program those settings name or else shows one message. Each row writes its ini text into a
 * temporary folder and builds a fresh QtPlatform on it, so no state carries between rows. For
 * starts, the tool is a shell script that leaves a marker file, so a start is seen from the file
 * system rather than from a process handle.
 */
#include "fakes/fakeprompts.h"
#include "info/sysinfo.h"
#include "platform/qtplatform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Setting = Platform::Setting;
using Type = Setting::Type;

namespace {
// A failed QVERIFY here returns from this helper only; the calling test goes on, but it is already
// marked failed.
void writeFile(const QString& path, const QByteArray& bytes, bool executable = false)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // Sets the owner's execute bit, which the file needs to be started directly through its #!
    // line.
    if (executable)
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
}

// How long a wrongful start is given to show before "nothing started" is concluded. A
// start of the marker program leaves its marker within tens of milliseconds here.
constexpr int kLateStartMs = 2000;

// A program that leaves a marker file beside itself when it runs.
void writeMarkerProgram(const QString& path)
{
    // The marker lands in the script's own folder, whatever the working folder is, and the quotes
    // keep blanks and ";" in that folder's name intact.
    writeFile(path, "#!/bin/sh\ntouch \"$(dirname \"$0\")/marker\"\n", true);
}
}  // namespace

// Lets std::optional<Setting> serve as a QTest column, for addColumn and QFETCH.
Q_DECLARE_METATYPE(std::optional<Setting>)

class TestMachineSettings : public QObject {
    Q_OBJECT
private slots:
    void readsIniFile_data();
    void readsIniFile();
    void missingFileHasNoSettings();
    void startsTheRealTool_data();
    void startsTheRealTool();
};

void TestMachineSettings::readsIniFile_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("keyPath");
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<std::optional<Setting>>("expected");

    const QString msinfo = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
    const QString path = QStringLiteral("PATH");
    // Text settings are expected to carry a terminating zero byte, so "/x" becomes the three bytes
    // '/', 'x', '\0'.
    const auto text = [](const QByteArray& bytes) { return std::optional(Setting{Type::Text, bytes + '\0'}); };
    const QByteArray section = "[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n";

    QTest::newRow("text under a key path with blanks and backslashes") << section + "PATH=/usr/bin/sys tool\n"
                                                                       << msinfo << path << text("/usr/bin/sys tool");
    QTest::newRow("key path written with slashes")
        << QByteArray("[SOFTWARE/Microsoft/Shared Tools/MSINFO]\nPATH=/x\n") << msinfo << path << text("/x");
    QTest::newRow("names match without regard to case")
        << QByteArray("[software\\microsoft\\shared tools\\msinfo]\npath=/x\n") << msinfo << path << text("/x");
    // "Shared Tools Location" starts like "Shared Tools\MSINFO" but is a different section, so
    // nothing is found.
    QTest::newRow("a key whose name starts alike is another key")
        << QByteArray("[SOFTWARE\\Microsoft\\Shared Tools Location]\nPATH=/x\n") << msinfo << path
        << std::optional<Setting>();
    QTest::newRow("value of a parent key is not the key's")
        << QByteArray("[SOFTWARE\\Microsoft\\Shared Tools]\nPATH=/x\n") << msinfo << path << std::optional<Setting>();
    QTest::newRow("missing value") << section + "OTHER=/x\n" << msinfo << path << std::optional<Setting>();
    // A separator inside the value name is not split off into the key path, so the lookup finds
    // nothing.
    QTest::newRow("value name holding a separator")
        << section + "PATH=/x\n"
        << QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools") << "MSINFO\\PATH" << std::optional<Setting>();
    // The hex digits are stored little-endian in four bytes: 1a2b3c4d becomes 4d 3c 2b 1a.
    QTest::newRow("32-bit number") << section + "PATH=dword:1a2b3c4d\n"
                                   << msinfo << path
                                   << std::optional(Setting{Type::Number32, QByteArray("\x4d\x3c\x2b\x1a", 4)});
    // A short number is padded to four bytes: 102 is 0x00000102, stored as 02 01 00 00.
    QTest::newRow("short 32-bit number") << section + "PATH=dword:102\n"
                                         << msinfo << path
                                         << std::optional(Setting{Type::Number32, QByteArray("\x02\x01\0\0", 4)});
    // Trailing text after the digits makes the whole value a text, with "dword:" kept in it.
    QTest::newRow("not a number: a text") << section + "PATH=dword:12345678 9\n"
                                          << msinfo << path << text("dword:12345678 9");
    // hex(7) yields Type::Other with the raw bytes 41 00 00 and no terminator added.
    QTest::newRow("another type") << section + "PATH=hex(7):41,00,00\n"
                                  << msinfo << path << std::optional(Setting{Type::Other, QByteArray("A\0\0", 3)});
    QTest::newRow("commas belong to the text") << section + "PATH=/opt/a,b\n" << msinfo << path << text("/opt/a,b");
    // Surrounding quotes are dropped, and a comma inside them stays.
    QTest::newRow("quoted text") << section + "PATH=\"/opt/a, b\"\n" << msinfo << path << text("/opt/a, b");
    // A doubled backslash in the ini text reads as one backslash.
    QTest::newRow("doubled backslashes") << section + "PATH=C:\\\\Tools\\\\msinfo32.exe\n"
                                         << msinfo << path << text("C:\\Tools\\msinfo32.exe");
}

void TestMachineSettings::readsIniFile()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, keyPath);
    QFETCH(QString, valueName);
    QFETCH(std::optional<Setting>, expected);
    QTemporaryDir dir;
    writeFile(dir.filePath("machine.ini"), ini);
    QtPlatform platform(dir.filePath("machine.ini"));
    const std::optional<Setting> read = platform.readMachineSetting(keyPath, valueName);
    // If this comparison fails the test returns here, so read is only dereferenced below when it
    // holds a value.
    QCOMPARE(read.has_value(), expected.has_value());
    if (expected) {
        QCOMPARE(read->type, expected->type);
        QCOMPARE(read->bytes, expected->bytes);
    }
}

void TestMachineSettings::missingFileHasNoSettings()
{
    QTemporaryDir dir;
    // A missing file gives no setting rather than an error.
    QtPlatform platform(dir.filePath("absent.ini"));
    QVERIFY(!platform.readMachineSetting(QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                                         QStringLiteral("PATH")));
    // A folder given as the settings file also gives no setting.
    QtPlatform onFolder(dir.path());
    QVERIFY(!onFolder.readMachineSetting(QStringLiteral("SOFTWARE"), QStringLiteral("PATH")));
}

void TestMachineSettings::startsTheRealTool_data()
{
    // Rows cover a PATH naming the program itself, a Location folder where MSINFO32.EXE is
    // expected, a folder without that name, and a PATH naming a file that does not exist.
    QTest::addColumn<QString>("settingsLine");  // %1: the folder holding the tool
    QTest::addColumn<QString>("toolName");
    QTest::addColumn<bool>("starts");
    QTest::newRow("path setting naming a program in a folder with blanks")
        << "[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\nPATH=\"%1/sys info tool\"\n"
        << "sys info tool" << true;
    QTest::newRow("folder setting holding the program")
        << "[SOFTWARE\\Microsoft\\Shared Tools Location]\nMSINFO=\"%1\"\n"
        << "MSINFO32.EXE" << true;
    QTest::newRow("folder setting, program under another name")
        << "[SOFTWARE\\Microsoft\\Shared Tools Location]\nMSINFO=\"%1\"\n"
        << "msinfo" << false;
    QTest::newRow("path setting naming nothing") << "[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\nPATH=\"%1/absent\"\n"
                                                 << "sys info tool" << false;
}

void TestMachineSettings::startsTheRealTool()
{
    QFETCH(QString, settingsLine);
    QFETCH(QString, toolName);
    QFETCH(bool, starts);
    QTemporaryDir dir;
    const QString folder = dir.filePath("sys tools; x");  // blanks and a shell character: no shell is involved
    QVERIFY(QDir().mkpath(folder));
    // The program is written under the row's name, so in the "msinfo" row the folder holds a
    // program, but not under the name that is looked for.
    writeMarkerProgram(folder + '/' + toolName);
    writeFile(dir.filePath("machine.ini"), settingsLine.arg(folder).toUtf8());

    QtPlatform platform(dir.filePath("machine.ini"));
    FakePrompts prompts;
    // FakePrompts records messages instead of showing them, so the test can read them back.
    StartSysInfo(platform, prompts);
    if (starts) {
        // The start is asynchronous, so this polls until the marker appears or QTRY_VERIFY's
        // timeout runs out.
        QTRY_VERIFY(QFile::exists(folder + "/marker"));
        QVERIFY(prompts.shown.isEmpty());
    } else {
        // The message is checked first, and then the wait gives a late start time to leave its
        // marker.
        QCOMPARE(prompts.messages(), QStringList{"System Information Is Unavailable At This Time"});
        QTest::qWait(kLateStartMs);
        QVERIFY2(!QFile::exists(folder + "/marker"), "a program was started though the tool is unavailable");
    }
}

QTEST_GUILESS_MAIN(TestMachineSettings)
#include "test_machinesettings.moc"
