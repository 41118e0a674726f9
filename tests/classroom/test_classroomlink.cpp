/*
 * Runs ClassroomLink against a PostgreSQL cluster that is started once for the whole class. A
 * FakeOutbox supplies the answers and records which keys were marked sent. Each test first empties
 * tallybird.answers. It then builds a link through linkAs, which picks the login role through
 * PGUSER, wakes it, and polls waiting(), reason() and problem() with QTRY macros while SQL run as
 * admin stops, alters or slows the server. Results are read back as admin, so the link's own
 * account of its state is checked against the rows the server really holds.
 */
#include "classroom/classroomlink.h"
#include "fakes/fakeoutbox.h"
#include "support/pgclustertest.h"

#include <QtTest>

#include <memory>

// The sender against a real PostgreSQL cluster: what arrives, what waits and why, and
// that a server that fails or dawdles never holds the thread that keeps the answers.
class TestClassroomLink : public QObject {
    Q_OBJECT

private:
    // What the server holds, as its owner sees it.
    [[nodiscard]] QString onServer(const QString& sql)
    {
        const std::optional<QString> out = m_cluster.psql(QStringLiteral("admin"), sql);
        // Folding a failure into the returned text means a QCOMPARE shows the cluster's error
        // rather than a bare mismatch. Statements that print nothing compare equal to an empty
        // QString.
        return out ? *out : QStringLiteral("psql failed: ") + m_cluster.error();
    }
    [[nodiscard]] std::unique_ptr<ClassroomLink> linkAs(const QString& role, FakeOutbox& outbox,
                                                        ClassroomTimeouts timeouts = {})
    {
        // The role reaches the link only through the process environment. It stays set after this
        // returns, until the next call changes it.
        qputenv("PGUSER", role.toUtf8());
        // Every link gets the same first two Timing values; only the timeouts vary by test, and
        // they default to a value-initialised ClassroomTimeouts.
        auto link = std::make_unique<ClassroomLink>(outbox, ClassroomLink::Timing{100, 400, timeouts});
        link->setEchoToStandardError(false);
        return link;
    }

    // One cluster serves every test: it is started in initTestCase and cleared row by row in init.
    PgCluster m_cluster;

private slots:
    void initTestCase()
    {
        START_PG_CLUSTER(m_cluster);
        // The role exists and may log in but is given nothing else, which the "a role in no
        // classroom group" row relies on.
        QVERIFY(m_cluster.psql(QStringLiteral("admin"), QStringLiteral("CREATE ROLE outsider LOGIN")));
    }

    // Runs before every test function and every data row, so the row counts below start from zero.
    // If psql fails, its text makes this comparison fail.
    void init() { QCOMPARE(onServer(QStringLiteral("DELETE FROM tallybird.answers")), QString()); }

    // Answers kept one by one while the server goes away and comes back: each arrives,
    // once, under the name of the role that sent it, whatever was lost on the way.
    void everyAnswerArrivesOnceAcrossAStoppedServer()
    {
        FakeOutbox outbox;
        auto link = linkAs(QStringLiteral("ana"), outbox);
        for (int i = 0; i < 100; ++i) {
            // Since i never reaches 101, i % 101 is i itself, so numbers and typed texts both run
            // 0..99 and are all distinct; that is what count(DISTINCT typed) checks.
            outbox.add(i % 101, QString::number(i));
            link->wake();
            if (i == 30) {
                // From i = 31 to 60 answers are kept while the server is down.
                QVERIFY2(m_cluster.stop(), qPrintable(m_cluster.error()));
            }
            if (i == 60) {
                // By the 60th answer the link must have noticed the stopped server, and the
                // answers it holds must be reported as waiting.
                QTRY_COMPARE(link->reason(), QStringLiteral("connection refused"));
                QVERIFY(link->waiting() > 0);
                QVERIFY(link->problem().contains(
                    QStringLiteral("answers wait for the school's server: connection refused")));
                QVERIFY2(m_cluster.resume(), qPrintable(m_cluster.error()));
            }
            // Lets the link's queued work run between additions rather than only at the end.
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE_WITH_TIMEOUT(link->waiting(), 0, 60000);
        QCOMPARE(link->problem(), QString());
        // 100 rows and 100 distinct texts mean nothing was lost or duplicated. min and max of
        // learner both being ana means every row carries the sending role.
        QCOMPARE(onServer(QStringLiteral("SELECT count(*), count(DISTINCT typed), min(learner), max(learner) "
                                         "FROM tallybird.answers")),
                 QStringLiteral("100|100|ana|ana"));
    }

    // An answer the server took, sent again (its confirmation was lost), stays one row.
    void aResentAnswerStaysOneRow()
    {
        FakeOutbox outbox;
        const OutgoingAnswer answer = outbox.add(42, QStringLiteral("forty-two"), true);
        {
            // This first link sends the answer and is destroyed at the end of the block.
            auto link = linkAs(QStringLiteral("ben"), outbox);
            QTRY_COMPARE(link->waiting(), 0);
        }
        // Emptying sent makes the outbox offer the same answer, with the same id, again.
        outbox.sent.clear();
        auto link = linkAs(QStringLiteral("ben"), outbox);
        link->wake();
        QTRY_COMPARE(link->waiting(), 0);
        // Screen and language come from the values FakeOutbox fixes; psql prints the boolean as t.
        QCOMPARE(onServer(QStringLiteral("SELECT learner, number, typed, \"right\", screen, language FROM "
                                         "tallybird.answers WHERE id = '%1'")
                              .arg(answer.id)),
                 QStringLiteral("ben|42|forty-two|t|test-name|en"));
        QCOMPARE(onServer(QStringLiteral("SELECT count(*) FROM tallybird.answers")), QStringLiteral("1"));
    }

    void failuresSayWhy_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("before");  // run by the owner before the answer is sent
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("statementMs");
        QTest::addColumn<QString>("reason");

        // Every insert sleeps 3 s, far past the 500 ms statement limit that row sets.
        const QString slow = QStringLiteral(
            "CREATE FUNCTION tallybird.dawdle() RETURNS trigger LANGUAGE plpgsql AS "
            "$$ BEGIN PERFORM pg_sleep(3); RETURN NEW; END $$; "
            "CREATE TRIGGER dawdle BEFORE INSERT ON tallybird.answers FOR EACH ROW EXECUTE FUNCTION "
            "tallybird.dawdle()");
        // CASCADE drops the trigger along with the function.
        const QString fast = QStringLiteral("DROP FUNCTION tallybird.dawdle() CASCADE");
        const QString version = QStringLiteral(
            "CREATE OR REPLACE FUNCTION tallybird.schema_version() RETURNS "
            "integer LANGUAGE sql IMMUTABLE AS 'SELECT %1'");
        QTest::newRow("a role the server does not know")
            << "nobody_known" << QString() << QString() << 5000 << "the login was refused";
        QTest::newRow("a role in no classroom group")
            << "outsider" << QString() << QString() << 5000 << "the server does not let this learner send answers";
        // The row sets the version to 2 and then restores 1, so it assumes the tables' own version
        // is 1.
        QTest::newRow("a newer layout of the tables") << "ana" << version.arg(2) << version.arg(1) << 5000
                                                      << "the server holds another version of the classroom's tables";
        // Renaming the schema hides the tables entirely, and the link reports it the same way as a
        // wrong version.
        QTest::newRow("no classroom tables at all")
            << "ana" << QStringLiteral("ALTER SCHEMA tallybird RENAME TO elsewhere")
            << QStringLiteral("ALTER SCHEMA elsewhere RENAME TO tallybird") << 5000
            << "the server holds another version of the classroom's tables";
        QTest::newRow("statements slower than allowed") << "ana" << slow << fast << 500 << "the server is too slow";
    }

    // Each failure leaves the answer waiting, says why, and the answer goes once the
    // cause is gone.
    void failuresSayWhy()
    {
        QFETCH(QString, role);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, statementMs);
        QFETCH(QString, reason);
        if (!before.isEmpty())
            QCOMPARE(onServer(before), QString());
        FakeOutbox outbox;
        outbox.add(7);
        outbox.add(8);
        // The second timeout value is the statement limit from the data row, 500 ms or 5000 ms.
        auto link = linkAs(role, outbox, {5, statementMs});
        // Created before wake so a change signalled during the first attempt is counted.
        QSignalSpy changed(link.get(), &ClassroomLink::changed);
        link->wake();
        QTRY_COMPARE_WITH_TIMEOUT(link->reason(), reason, 20000);
        // Both answers are still waiting, so a failure holds back the whole batch, not just part
        // of it.
        QCOMPARE(link->waiting(), 2);
        QCOMPARE(link->problem(), QStringLiteral("2 answers wait for the school's server: ") + reason);
        QVERIFY(!changed.isEmpty());
        if (!after.isEmpty())
            QCOMPARE(onServer(after), QString());
        // Only the ana rows have a cause that "after" removes; the unknown and outsider roles stay
        // refused, so recovery is checked for ana alone.
        if (role == QLatin1String("ana")) {
            QTRY_COMPARE_WITH_TIMEOUT(link->waiting(), 0, 20000);
            QCOMPARE(link->problem(), QString());
            QCOMPARE(onServer(QStringLiteral("SELECT string_agg(number::text, ',' ORDER BY number) FROM "
                                             "tallybird.answers")),
                     QStringLiteral("7,8"));
        }
    }

    // While the server sleeps on a statement, the keeping thread goes on: answers are
    // handed over and counted without waiting for it.
    void aSlowServerHoldsOnlyTheSender()
    {
        QCOMPARE(onServer(QStringLiteral(
                     "CREATE FUNCTION tallybird.dawdle() RETURNS trigger LANGUAGE plpgsql AS "
                     "$$ BEGIN PERFORM pg_sleep(2); RETURN NEW; END $$; "
                     "CREATE TRIGGER dawdle BEFORE INSERT ON tallybird.answers FOR EACH ROW EXECUTE FUNCTION "
                     "tallybird.dawdle()")),
                 QString());
        FakeOutbox outbox;
        outbox.add(1);
        auto link = linkAs(QStringLiteral("ana"), outbox);
        link->wake();
        // Counts ana's sessions now inside pg_sleep, that is, inside the trigger on an insert.
        const QString sleeping =
            QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename = 'ana' AND wait_event = 'PgSleep'");
        // Waits until the first answer's insert is actually sleeping on the server.
        QTRY_COMPARE(onServer(sleeping), QStringLiteral("1"));
        for (int i = 2; i <= 5; ++i) {
            outbox.add(i);
            link->wake();
        }
        // Still on its first statement, and the five answers counted all the same.
        QCOMPARE(onServer(sleeping), QStringLiteral("1"));
        // Answered at once even though the sender is busy.
        QCOMPARE(link->waiting(), 5);
        // The trigger sleeps 2 s per row, so five rows take at least 10 s of sleeping whatever the
        // batching.
        QTRY_COMPARE_WITH_TIMEOUT(link->waiting(), 0, 30000);
        // Dropped here because init only deletes rows; otherwise the trigger would slow later
        // tests.
        QCOMPARE(onServer(QStringLiteral("DROP FUNCTION tallybird.dawdle() CASCADE")), QString());
        QCOMPARE(onServer(QStringLiteral("SELECT count(*) FROM tallybird.answers")), QStringLiteral("5"));
    }

    // A Forget owed to the server goes before any answer kept after it, and removes
    // the learner's own answers only.
    void forgetRemovesTheLearnersOwnFirst()
    {
        FakeOutbox bens;
        bens.add(2);
        {
            auto link = linkAs(QStringLiteral("ben"), bens);
            QTRY_COMPARE(link->waiting(), 0);
        }
        FakeOutbox anas;
        anas.add(1);
        anas.add(3);
        {
            auto link = linkAs(QStringLiteral("ana"), anas);
            QTRY_COMPARE(link->waiting(), 0);
        }
        // The short waits put the forget time strictly after answers 1 and 3 were made and
        // strictly before answer 4.
        QTest::qWait(5);
        // The outbox now holds only what was kept after the forget. After this clear, add gives
        // answer 4 the key 1 again, which is harmless because sent was emptied too.
        anas.answers.clear();
        anas.sent.clear();
        anas.forgotten = QDateTime::currentDateTimeUtc();
        QTest::qWait(5);
        anas.add(4);
        auto link = linkAs(QStringLiteral("ana"), anas);
        QTRY_COMPARE(link->waiting(), 0);
        // forgetDone was called with the same timestamp, which clears the owed forget.
        QVERIFY(!anas.forgotten);
        // Ben's row survives, ana's 1 and 3 are gone, and 4, kept after the forget, remains.
        QCOMPARE(onServer(QStringLiteral("SELECT string_agg(learner || number, ',' ORDER BY number) FROM "
                                         "tallybird.answers")),
                 QStringLiteral("ben2,ana4"));
    }
};

QTEST_GUILESS_MAIN(TestClassroomLink)
#include "test_classroomlink.moc"
