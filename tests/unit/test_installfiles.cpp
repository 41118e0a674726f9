// The build tool that writes a fresh program folder's installation files, above all
// the first sound settings: written through the set-up screen's store, so that any
// player location the build passes reads back whole.
#include "data/soundsettings.h"
#include "support/testfiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
int runTool(const QString& folder, const QString& player)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(QStringLiteral(TALLYBIRD_INSTALLFILES_TOOL), {folder, QStringLiteral(TALLYBIRD_LICENSE_SOURCE), player});
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    return tool.exitCode();
}
}  // namespace

class InstallFilesTest : public QObject {
    Q_OBJECT
private slots:
    void firstSoundSettingsReadBackWhole_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("expectedPath");
        QTest::addColumn<int>("expectedCode");
        // The desktop player script: the XP choice, which plays through it on this desktop.
        QTest::newRow("found by name") << "tallybird-play"
                                       << "c:\\program files\\windows media player\\wmplayer.exe " << 2;
        QTest::newRow("a comma in the folder") << "/opt/a,b/tallybird-play"
                                               << "/opt/a,b/tallybird-play" << 22;
        QTest::newRow("a folder starting with a blank") << " /media/stick/tallybird-play"
                                                        << " /media/stick/tallybird-play" << 22;
        QTest::newRow("no player installed") << ""
                                             << "None" << 20;
    }
    void firstSoundSettingsReadBackWhole()
    {
        QFETCH(QString, player);
        QFETCH(QString, expectedPath);
        QFETCH(int, expectedCode);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QCOMPARE(runTool(folder.path(), player), 0);

        const auto read = readSoundSettings(QDir(folder.path()));
        QVERIFY(read.ok());
        QCOMPARE(read->PlayerPath, expectedPath);
        QCOMPARE(read->ChoiceCode, expectedCode);
        // The start-up read takes the same first value.
        const auto startup = readPlayerPath(QDir(folder.path()));
        QVERIFY(startup.ok());
        QCOMPARE(*startup, expectedPath);
    }

    void refusesALocationTheFileCannotHold()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QCOMPARE(runTool(folder.path(), QStringLiteral("/opt/\"quoted\"/tallybird-play")), 1);
        QVERIFY(!QFile::exists(QDir(folder.path()).filePath(kSoundSettingsFile)));
    }

    // The earlier builds' first choice, the folder's own player script typed as a location
    // (by its bare name, or by an absolute path that a moved folder no longer finds), takes
    // the XP choice. The script's absolute path under another code takes the bare name.
    // Any other stored player is the learner's choice and is kept.
    void earlierBuildsFirstChoiceIsReplaced_data()
    {
        QTest::addColumn<QString>("stored");  // "<folder>" stands for the folder's absolute path
        QTest::addColumn<int>("storedCode");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("keptCode");
        const QString xp = QStringLiteral("c:\\program files\\windows media player\\wmplayer.exe ");
        QTest::newRow("the script by its bare name") << "tallybird-play" << 22 << xp << 2;
        QTest::newRow("the folder's own script") << "<folder>/tallybird-play" << 22 << xp << 2;
        QTest::newRow("the folder's own script, another code")
            << "<folder>/tallybird-play" << 23 << "tallybird-play" << 23;
        QTest::newRow("the bare name, another code") << "tallybird-play" << 23 << "tallybird-play" << 23;
        QTest::newRow("a script of another folder")
            << "/opt/other/tallybird-play" << 22 << "/opt/other/tallybird-play" << 22;
        QTest::newRow("another player in the folder") << "<folder>/my-player" << 22 << "<folder>/my-player" << 22;
        QTest::newRow("sound off") << "off" << 20 << "off" << 20;
    }
    void earlierBuildsFirstChoiceIsReplaced()
    {
        QFETCH(QString, stored);
        QFETCH(int, storedCode);
        QFETCH(QString, kept);
        QFETCH(int, keptCode);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir dir(folder.path());
        stored.replace(QStringLiteral("<folder>"), dir.absolutePath());
        kept.replace(QStringLiteral("<folder>"), dir.absolutePath());
        QVERIFY(!storeSoundSettings(dir, SoundSettings{stored, storedCode, {}, 0}));

        QCOMPARE(runTool(folder.path(), QStringLiteral("tallybird-play")), 0);

        const auto read = readSoundSettings(dir);
        QVERIFY(read.ok());
        QCOMPARE(read->PlayerPath, kept);
        QCOMPARE(read->ChoiceCode, keptCode);
    }

    // A learner's agreement, name list and sound settings survive a rebuild.
    void keepsFilesThatExist()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir dir(folder.path());
        const QByteArray settings = "off\r\n 20 \r\n";
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("Version.dat")), settings));
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("agree.dat")), "yes\r\n"));
        QCOMPARE(runTool(folder.path(), QStringLiteral("tallybird-play")), 0);
        QCOMPARE(readFileBytes(dir.filePath(QStringLiteral("Version.dat"))), settings);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("version.dat"))));
        QCOMPARE(readFileBytes(dir.filePath(QStringLiteral("agree.dat"))), QByteArray("yes\r\n"));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("numbers.dat"))));
    }
};

QTEST_GUILESS_MAIN(InstallFilesTest)
#include "test_installfiles.moc"
