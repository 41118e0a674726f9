/*
 * Tests the teacher side of class reading against a started database cluster. initTestCase adds
 * roles and sends learners' answers through ClassroomLink from a fake outbox; each test then reads
 * them back as a login role chosen through the PGUSER environment variable. The tests check who is
 * a teacher, per-number states and summaries of a class, records per language, refusal of classes
 * a login may not read, the signal order of ServerClassData, and the CSV file and exit status of
 * the program run with --export-progress. All tests read the same data, so changing an answer in
 * initTestCase changes expected numbers throughout.
 */
#include "classroom/classreader.h"
#include "classroom/classroomlink.h"
#include "fakes/fakeoutbox.h"
#include "support/pgclustertest.h"

#include <QtTest>

#include <memory>

// What a teacher reads of the school's server, on a real PostgreSQL cluster whose
// answers the program's own sender put there: class 3b (ana, ben, dan) taught by tess,
// class 4a (cara, eve) taught by tom.
class TestClassReader : public QObject {
    Q_OBJECT

private:
    // Without screen and language an answer counts as a named-number answer in English.
    struct Answer {
        int number;
        bool right;
        const char* screen = "test-name";
        const char* language = "en";
    };

    // Sends `answers` as `role` through the sender, one second apart, ending three days ago.
    void send(const QString& role, const QList<Answer>& answers)
    {
        FakeOutbox outbox;
        // The i-th answer is stamped start plus i+1 seconds, so the last one lands exactly on
        // m_threeDaysAgo: four answers fall at -3, -2, -1 and 0 seconds.
        const QDateTime start = m_threeDaysAgo.addSecs(-answers.size());
        for (qsizetype i = 0; i < answers.size(); ++i) {
            outbox.add(answers[i].number, QStringLiteral("typed"), answers[i].right);
            OutgoingAnswer& added = outbox.answers.last();
            added.atUtc = start.addSecs(i + 1);
            added.screen = QLatin1String(answers[i].screen);
            added.language = QLatin1String(answers[i].language);
        }
        // PGUSER is process-wide, so it stays set for whatever connects next.
        qputenv("PGUSER", role.toUtf8());
        ClassroomLink link(outbox, {100, 400, {}});
        link.setEchoToStandardError(false);
        link.wake();
        // Waits up to 20 seconds until the link has nothing left waiting.
        QTRY_COMPARE_WITH_TIMEOUT(link.waiting(), 0, 20000);
    }

    // A reading as `role`, connected as that role.
    [[nodiscard]] std::unique_ptr<ClassReading> as(const QString& role)
    {
        // PGUSER is set before the reading is made, so the reading connects as this role.
        qputenv("PGUSER", role.toUtf8());
        return std::make_unique<ClassReading>();
    }

    [[nodiscard]] static const LearnerRecords* learner(const ClassRecords& records, const QString& name)
    {
        for (const LearnerRecords& learner : records.learners) {
            if (learner.learner == name)
                return &learner;
        }
        return nullptr;
    }

    // The program started as `role` to write a class's file; its exit status and standard error.
    struct Run {
        int status;
        QString error;
    };
    [[nodiscard]] Run exportAs(const QString& role, const QString& className, const QString& file, bool service = true)
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PGUSER"), role);
        // Points the service and system configuration files at paths in the temporary home that
        // are never created, so no service is found.
        if (!service) {
            environment.insert(QStringLiteral("PGSERVICEFILE"), m_home.filePath(QStringLiteral("none.conf")));
            environment.insert(QStringLiteral("PGSYSCONFDIR"), m_home.filePath(QStringLiteral("none")));
        }
        // The child's home and data folders lie inside the temporary directory.
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TALLYBIRD_EXE),
                      {QStringLiteral("--export-progress"), file, QStringLiteral("--class"), className});
        // Waits up to 60 seconds and reports the exit code and the standard error text.
        program.waitForFinished(60000);
        return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
    }

    PgCluster m_cluster;
    QTemporaryDir m_home;
    // Taken once, so every send and every check compares against the same instant.
    QDateTime m_threeDaysAgo = QDateTime::currentDateTimeUtc().addDays(-3);

private slots:
    void initTestCase()
    {
        // Adds a third learner to 3b, a learner to 4a and a second teacher for 4a before any
        // answers are sent.
        START_PG_CLUSTER(m_cluster);
        QVERIFY2(m_cluster.psql(QStringLiteral("admin"),
                                QStringLiteral("CREATE ROLE dan LOGIN; SELECT tallybird.add_learner('dan', '3b');"
                                               "CREATE ROLE eve LOGIN; SELECT tallybird.add_learner('eve', '4a');"
                                               "CREATE ROLE tom LOGIN; SELECT tallybird.add_teacher('tom', '4a');")),
                 qPrintable(m_cluster.error()));
        // 7 known, 8 missed, 9 learning, 10 known again after a miss; 5 missed as digits.
        send(QStringLiteral("ana"), {{7, true},
                                     {7, true},
                                     {7, true},
                                     {8, false},
                                     {9, true},
                                     {10, false},
                                     {10, true},
                                     {10, true},
                                     {10, true},
                                     {5, false, "test-number"}});
        // 8 missed, 7 learning, 20 missed after a right answer.
        send(QStringLiteral("ben"), {{8, false}, {7, true}, {20, true}, {20, false}});
        // dan never answered. cara knows 8 in English and missed it in French.
        send(QStringLiteral("cara"), {{8, true, "learn-name"}, {8, true}, {8, true}, {8, false, "test-name", "fr"}});
        // One miss of 30, so 4a has answers from both its learners.
        send(QStringLiteral("eve"), {{30, false}});
    }

    void whoIsATeacher_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("teacher");
        QTest::addColumn<QStringList>("classes");
        QTest::newRow("teacher of 3b") << "tess" << true << QStringList{QStringLiteral("3b")};
        QTest::newRow("teacher of 4a") << "tom" << true << QStringList{QStringLiteral("4a")};
        QTest::newRow("a learner") << "ana" << false << QStringList{};
    }

    // The server says who teaches, and which classes a teacher may read.
    void whoIsATeacher()
    {
        QFETCH(QString, role);
        QFETCH(bool, teacher);
        QFETCH(QStringList, classes);
        auto reading = as(role);
        // An empty optional means the server could not answer; problem() says why.
        const std::optional<bool> isTeacher = reading->isTeacher();
        QVERIFY2(isTeacher, qPrintable(reading->problem()));
        QCOMPARE(*isTeacher, teacher);
        if (teacher) {
            const std::optional<QStringList> names = reading->classes();
            QVERIFY2(names, qPrintable(reading->problem()));
            QCOMPARE(*names, classes);
        }
    }

    // Teacher A reads class A's learners with the states the learners' own answers made.
    void aTeacherReadsTheirClass()
    {
        auto reading = as(QStringLiteral("tess"));
        const std::optional<ClassRecords> records = reading->readClass(QStringLiteral("3b"));
        QVERIFY2(records, qPrintable(reading->problem()));
        QStringList names;
        for (const LearnerRecords& learner : records->learners)
            names.append(learner.learner);
        QCOMPARE(names, (QStringList{QStringLiteral("ana"), QStringLiteral("ben"), QStringLiteral("dan")}));

        const SkillRecord ana = learner(*records, QStringLiteral("ana"))->record(Skill::Name, NumbersLanguage::English);
        QCOMPARE(numberState(ana[7]), NumberState::Known);
        QCOMPARE(numberState(ana[8]), NumberState::Missed);
        QCOMPARE(numberState(ana[9]), NumberState::Learning);
        // Three right after one miss: asked 4, right 3, and known again.
        QCOMPARE(numberState(ana[10]), NumberState::Known);
        QCOMPARE(ana[10].asked, 4);
        QCOMPARE(ana[10].right, 3);
        // Her 5 was answered as digits, so in the name record it stays not asked; it shows as
        // missed in the digits record below.
        QCOMPARE(numberState(ana[5]), NumberState::NotAsked);
        const LearnerSummary anaSummary = summarize(ana);
        // Known are 7 and 10, missed only 8; 9 is still learning.
        QCOMPARE(anaSummary.known, 2);
        QCOMPARE(anaSummary.missed, 1);
        // Her last answer was stamped at m_threeDaysAgo, within a second.
        QVERIFY(qAbs(anaSummary.lastAnswer.secsTo(m_threeDaysAgo)) <= 1);
        const SkillRecord anaDigits =
            learner(*records, QStringLiteral("ana"))->record(Skill::Number, NumbersLanguage::English);
        QCOMPARE(numberState(anaDigits[5]), NumberState::Missed);
        QCOMPARE(summarize(anaDigits).missed, 1);

        const SkillRecord ben = learner(*records, QStringLiteral("ben"))->record(Skill::Name, NumbersLanguage::English);
        QCOMPARE(numberState(ben[20]), NumberState::Missed);
        QCOMPARE(numberState(ben[7]), NumberState::Learning);
        // A learner with no answers has a null last-answer time.
        QCOMPARE(summarize(learner(*records, QStringLiteral("dan"))->record(Skill::Name, NumbersLanguage::English))
                     .lastAnswer,
                 QDateTime());

        // 8 was missed by two learners of 3b and 20 by one; the list puts the number missed by
        // more learners first.
        const QList<MissedNumber> missed = mostMissed(*records, Skill::Name, NumbersLanguage::English);
        QCOMPARE(missed.size(), 2);
        QCOMPARE(missed[0].number, 8);
        QCOMPARE(missed[0].learners, 2);
        QCOMPARE(missed[1].number, 20);
        QCOMPARE(missed[1].learners, 1);
    }

    // The other teacher's class reads per language: cara missed 8 in French, knows it in English.
    void anotherTeacherReadsTheirsPerLanguage()
    {
        auto reading = as(QStringLiteral("tom"));
        const std::optional<ClassRecords> records = reading->readClass(QStringLiteral("4a"));
        QVERIFY2(records, qPrintable(reading->problem()));
        QCOMPARE(records->learners.size(), 2);
        const LearnerRecords* cara = learner(*records, QStringLiteral("cara"));
        QVERIFY(cara);
        QCOMPARE(numberState(cara->record(Skill::Name, NumbersLanguage::English)[8]), NumberState::Known);
        QCOMPARE(numberState(cara->record(Skill::Name, NumbersLanguage::French)[8]), NumberState::Missed);
        // A learner of 3b does not appear in 4a.
        QVERIFY(!learner(*records, QStringLiteral("ana")));
    }

    void aClassNotTheirsIsRefused_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("className");
        QTest::newRow("teacher A, class B") << "tess"
                                            << "4a";
        QTest::newRow("teacher B, class A") << "tom"
                                            << "3b";
        QTest::newRow("a class nobody has") << "tess"
                                            << "9z";
        QTest::newRow("a learner, their own class") << "ana"
                                                    << "3b";
        // A class name shaped like SQL is refused with the same problem text as any class not the
        // login's.
        QTest::newRow("a name that is SQL") << "tess"
                                            << "3b' OR '1'='1";
    }

    void aClassNotTheirsIsRefused()
    {
        QFETCH(QString, role);
        QFETCH(QString, className);
        auto reading = as(role);
        QVERIFY(!reading->readClass(className));
        QCOMPARE(reading->problem(), QStringLiteral("it is not one of this login's classes"));
    }

    // The screen's reader answers off the calling thread, in the order asked.
    void theScreensReaderAnswersInOrder()
    {
        qputenv("PGUSER", "tess");
        ServerClassData data;
        QSignalSpy teacher(&data, &ClassData::teacher);
        QSignalSpy read(&data, &ClassData::classRead);
        QSignalSpy failed(&data, &ClassData::failed);
        // Three requests queued: the teacher question, 4a (not this teacher's, so it fails) and 3b
        // (read).
        data.askTeacher();
        data.readClass(QStringLiteral("4a"));
        data.readClass(QStringLiteral("3b"));
        // Answers come in the order asked, so once the 3b read arrives the teacher answer and the
        // failure are in as well.
        QTRY_COMPARE(read.size(), 1);
        QCOMPARE(teacher.size(), 1);
        QCOMPARE(teacher[0][0].toBool(), true);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(read[0][0].value<ClassRecords>().learners.size(), 3);
    }

    // The class's file as the command line writes it, and a class the login may not read.
    void theCommandLineWritesTheClass()
    {
        QVERIFY(m_home.isValid());
        const QString file = m_home.filePath(QStringLiteral("3b.csv"));
        const Run run = exportAs(QStringLiteral("tess"), QStringLiteral("3b"), file);
        QCOMPARE(run.error, QString());
        QCOMPARE(run.status, 0);
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.first(), kClassCsvHeader);
        QCOMPARE(lines.size(), 1 + 3 * 202);  // each learner's 202 English rows
        // Her fourth answer, the missed 8, is stamped 10 seconds before three days ago plus 4.
        const QString stamp = m_threeDaysAgo.addSecs(-10 + 4).toString(Qt::ISODate);
        QVERIFY2(lines.contains(QStringLiteral("ana,8,eight,name,1,0,1,%1,missed,en").arg(stamp)),
                 qPrintable(lines.filter(QStringLiteral("ana,8,")).join(QLatin1Char('\n'))));
        // A learner who never answered still has rows, each not asked yet.
        QVERIFY(lines.contains(QStringLiteral("dan,100,one hundred,number,0,0,0,,not asked yet,en")));
        // A learner of 4a has no rows in 3b's file.
        QVERIFY(lines.filter(QStringLiteral("cara,")).isEmpty());

        const QString french = m_home.filePath(QStringLiteral("4a.csv"));
        QCOMPARE(exportAs(QStringLiteral("tom"), QStringLiteral("4a"), french).status, 0);
        QFile other(french);
        QVERIFY(other.open(QIODevice::ReadOnly));
        const QStringList rows = QString::fromUtf8(other.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The one French row comes from her single French answer.
        QCOMPARE(rows.size(), 1 + 2 * 202 + 1);  // and cara's one French answer
        QCOMPARE(rows.filter(QStringLiteral(",fr")).size(), 1);
        QVERIFY(rows.filter(QStringLiteral(",fr")).first().startsWith(QStringLiteral("cara,8,huit,name,1,0,1,")));

        const QString refused = m_home.filePath(QStringLiteral("4a-by-tess.csv"));
        const Run denied = exportAs(QStringLiteral("tess"), QStringLiteral("4a"), refused);
        // Exit status 2, and no file is written for a refused class.
        QCOMPARE(denied.status, 2);
        QCOMPARE(denied.error.trimmed(),
                 QStringLiteral("tallybird: The class \"4a\" cannot be exported: it is not one of this login's "
                                "classes."));
        QVERIFY(!QFile::exists(refused));

        // With no service file found the export fails with status 2 and writes no file.
        const Run unnamed = exportAs(QStringLiteral("tess"), QStringLiteral("3b"), refused, false);
        QCOMPARE(unnamed.status, 2);
        QCOMPARE(unnamed.error.trimmed(),
                 QStringLiteral("tallybird: The class \"3b\" cannot be exported: no school's server is named in "
                                "libpq's service file (service \"tallybird\")."));
        QVERIFY(!QFile::exists(refused));
    }
};

QTEST_GUILESS_MAIN(TestClassReader)
#include "test_classreader.moc"
