// Replays every fuzz target's seeds and every finding of the fuzzer through the
// same target rows, in the ordinary and the sanitized build. A finding is an input
// that once broke a reader, kept under tests/fuzz/findings/<target>/ with a name
// that says what it shows.
#include "targets.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

class TestFuzzCorpus final : public QObject {
    Q_OBJECT

private slots:
    void everyTargetHasSeeds_data()
    {
        QTest::addColumn<QString>("seeds");
        for (const FuzzTarget& target : fuzzTargets())
            QTest::newRow(target.name) << QString::fromLatin1(target.seeds);
    }

    void everyTargetHasSeeds()
    {
        QFETCH(QString, seeds);
        const QDir folder(QStringLiteral(TALLYBIRD_FUZZ_DIR "/corpus/") + seeds);
        QVERIFY2(!folder.entryList(QDir::Files).isEmpty(), qPrintable(folder.path() + " holds no seed"));
    }

    void replay_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("input");
        const auto targets = fuzzTargets();
        for (int i = 0; i < int(targets.size()); ++i) {
            const QString base = QStringLiteral(TALLYBIRD_FUZZ_DIR "/");
            for (const QString& folder : {base + QStringLiteral("corpus/") + QString::fromLatin1(targets[i].seeds),
                                          base + QStringLiteral("findings/") + QString::fromLatin1(targets[i].name)}) {
                QDirIterator files(folder, QDir::Files);
                while (files.hasNext()) {
                    const QString path = files.next();
                    QTest::addRow("%s/%s", targets[i].name, qPrintable(QFileInfo(path).fileName())) << i << path;
                }
            }
        }
    }

    void replay()
    {
        QFETCH(int, target);
        QFETCH(QString, input);
        QFile file(input);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(input));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());

        const QString broken = runFuzzTarget(fuzzTargets()[target], file.readAll(), QDir(folder.path()));

        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }
};

QTEST_GUILESS_MAIN(TestFuzzCorpus)
#include "test_fuzzcorpus.moc"
