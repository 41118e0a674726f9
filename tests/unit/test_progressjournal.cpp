// The journal of answers against real SQLite files in temporary folders: the state
// rule, a restart, the owner-only files, the teacher's file, the files it cannot use,
// two running copies and a copy killed while writing.
#include "data/tables.h"
#include "progress/progressjournal.h"
#include "support/scratchmount.h"
#include "support/skiporfail.h"
#include "support/testfiles.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUuid>
#include <QtTest>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <limits>

namespace {
// Builds a name-skill answer for the number given; the typed text is only a label, and the bool
// alone says whether it counts as right.
JudgedAnswer nameAnswer(int number, bool right)
{
    return {DrillMethod::TestingNames, number, right ? QStringLiteral("right") : QStringLiteral("wrong"), right};
}

// The built-in English names, asked for whatever the language: these tests keep English answers.
NamesOf englishNames()
{
    // The static table is built once for the whole run, so the lambda captures nothing and hands
    // back the same English names whatever language it is asked for.
    static const NameTable table = builtinNameTable();
    return [](NumbersLanguage) -> NumberNames { return table; };
}

// Starts from the English name answer and changes only its language, so the same number and
// rightness land in the French record instead.
JudgedAnswer frenchNameAnswer(int number, bool right)
{
    JudgedAnswer answer = nameAnswer(number, right);
    answer.language = NumbersLanguage::French;
    return answer;
}

// A journal exactly as the program wrote it before answers carried their numbers
// language: the statements below are that program's own, copied unchanged.
void writeFirstLayoutJournal(const QString& path)
{
    // The connection gets its own name, which the caller removes after this returns; a QVERIFY
    // failing here only leaves this helper, so the caller checks QTest::currentTestFailed itself.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("first-layout"));
    db.setDatabaseName(path);
    QVERIFY(db.open());
    {
        QSqlQuery query(db);
        // The trigger counts answers from both the learn-name and test-name screens as the name
        // skill and everything else as the number skill, so the three 77 answers below add up to
        // one tally row.
        const char* const statements[] = {
            "PRAGMA journal_mode=WAL",
            "CREATE TABLE IF NOT EXISTS answers(id INTEGER PRIMARY KEY, at_utc TEXT NOT NULL, screen TEXT NOT NULL, "
            "number INTEGER NOT NULL, typed TEXT NOT NULL, \"right\" INTEGER NOT NULL)",
            "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
            "CREATE TABLE IF NOT EXISTS tally(skill TEXT NOT NULL, number INTEGER NOT NULL, asked INTEGER NOT NULL, "
            "\"right\" INTEGER NOT NULL, right_in_row INTEGER NOT NULL, last_utc TEXT NOT NULL, "
            "PRIMARY KEY(skill, number))",
            "CREATE TRIGGER IF NOT EXISTS tally_answer AFTER INSERT ON answers BEGIN "
            "INSERT INTO tally(skill, number, asked, \"right\", right_in_row, last_utc) VALUES("
            "CASE WHEN NEW.screen IN ('learn-name', 'test-name') THEN 'name' ELSE 'number' END, "
            "NEW.number, 1, NEW.\"right\", NEW.\"right\", NEW.at_utc) "
            "ON CONFLICT(skill, number) DO UPDATE SET asked = asked + 1, \"right\" = \"right\" + excluded.\"right\", "
            "right_in_row = CASE WHEN excluded.\"right\" = 1 THEN right_in_row + 1 ELSE 0 END, "
            "last_utc = excluded.last_utc; END",
            "PRAGMA user_version=1",
            // Three right names of 77 (known), a wrong number 12, and Mixed bringing missed numbers back.
            "INSERT INTO answers(at_utc, screen, number, typed, \"right\") VALUES"
            "('2026-03-01T09:00:00.000Z', 'test-name', 77, 'seventy-seven', 1),"
            "('2026-03-01T09:01:00.000Z', 'learn-name', 77, 'seventy-seven', 1),"
            "('2026-03-01T09:02:00.000Z', 'test-name', 77, 'seventy-seven', 1),"
            "('2026-03-01T09:03:00.000Z', 'learn-number', 12, '21', 0)",
            "INSERT INTO settings(key, value) VALUES('mixed_brings_back_missed', 'on')",
        };
        // Each statement is run in order, because the trigger must exist before the inserts for
        // the tally to be filled; the first one that fails stops the helper with SQLite's message.
        for (const char* statement : statements)
            QVERIFY2(query.exec(QString::fromLatin1(statement)), qPrintable(query.lastError().text()));
    }
    // The connection is closed inside this function, but the name is still registered until the
    // caller removes it, so the same name can never be added twice in a run.
    db.close();
}

// Masking with 07777 keeps the permission bits and the setuid, setgid and sticky bits and drops
// the file type, so a plain owner-only file compares equal to 0600; a failed stat gives -1, which
// matches no mode.
int permissionsOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// A connection of the test's own to a database file, apart from the journal's.
class Peek {
public:
    // The connection name is built from this object's address, so two Peek objects alive at once
    // never share a connection; the local handle goes out of scope at the end of the constructor,
    // and the connection stays registered under that name.
    explicit Peek(const QString& path) : m_name(QStringLiteral("peek-%1").arg(reinterpret_cast<quintptr>(this)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        // Whether the open worked is not checked here; a failed open shows up later as value
        // returning an invalid QVariant or exec returning false.
        db.open();
    }
    // Removing the named connection when the Peek goes away releases the test's hold on the file,
    // so a later journal or Peek on the same path does not meet this one's locks.
    ~Peek() { QSqlDatabase::removeDatabase(m_name); }
    // Gives the first column of the first row, or an invalid QVariant when the query fails or
    // returns no row; toInt on that gives 0 and toString gives an empty string.
    QVariant value(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(m_name));
        return query.exec(sql) && query.next() ? query.value(0) : QVariant();
    }
    // Runs a statement and reports only whether it worked; statements such as BEGIN IMMEDIATE keep
    // their effect on this connection until a later exec ends it.
    bool exec(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(m_name));
        return query.exec(sql);
    }

private:
    QString m_name;
};

// Standard error, caught in a file while it lives.
class StderrCapture {
public:
    // The real stderr descriptor is duplicated first, so it can be put back later; the C stream is
    // flushed before the redirect, so text already buffered does not end up in the capture file.
    StderrCapture() : m_saved(::dup(STDERR_FILENO))
    {
        std::fflush(stderr);
        m_file.open();
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }
    // Restores stderr before reading, which flushes anything still buffered into the file, so the
    // text read back is complete.
    QString text()
    {
        restore();
        return QString::fromUtf8(readFileBytes(m_file.fileName()));
    }

private:
    // Can be called twice, from text and then the destructor; the second call finds m_saved at -1
    // and does nothing.
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    // The saved copy of the original stderr descriptor, or -1 once it has been put back.
    int m_saved;
    // The temporary file that stands in for stderr while the capture lives.
    QTemporaryFile m_file;
};

// The writer the two-copies and killed-copy tests start: this very program, run with
// "--write FOLDER COUNT"; it keeps COUNT answers (forever when 0), printing how many
// it has kept after each one.
int runWriter(const QString& folder, int count)
{
    // The second argument is the one the lock test lowers to 100 so that a held lock gives up
    // fast; the larger 10000 here lets two writers on the same file wait for each other instead.
    ProgressJournal journal{QDir(folder), 10000};
    // With count 0 the loop has no end, and the killed-copy test ends it with SIGKILL.
    for (int i = 0; count == 0 || i < count; ++i) {
        // The number cycles from 0 to 100, and every third answer is wrong: i = 0, 3, 6 and so on
        // give false, and i = 1 and 2 give true.
        journal.keep(nameAnswer(i % 101, i % 3 != 0));
        // Any problem the journal reports ends the writer with exit code 1, which the two-copies
        // test treats as failure.
        if (!journal.problem().isEmpty())
            return 1;
        // The count is printed only after keep has returned without a problem, so every number the
        // parent reads stands for an answer already kept.
        std::printf("%d\n", i + 1);
        // Flushing after each line is needed because stdout to a pipe is fully buffered; without
        // it the killed-copy test would wait for counts that sit in the buffer.
        std::fflush(stdout);
    }
    return 0;
}
}  // namespace

// Each private slot is one test case that QtTest runs in declaration order, each in its own
// temporary folder or scratch mount; a slot ending in _data gives the table of rows that the slot
// of the same name reads with QFETCH.
class TestProgressJournal : public QObject {
    Q_OBJECT
private slots:
    void stateRule_data();
    void stateRule();
    void nothingIsWrittenBeforeTheFirstAnswer();
    void keptAcrossARestartInOwnerOnlyFiles();
    void teachersFile();
    void teachersFileThatCannotBeWritten();
    void forgetAndSetting();
    void notADatabaseIsMovedAside();
    void newerSchemaIsLeftAlone();
    void faultyFolder_data();
    void faultyFolder();
    void lockHeldPastTheTimeout();
    void twoCopiesLoseNoAnswer();
    void killedWhileWritingKeepsEveryEarlierRow();
    void teachersFileOnAFullDisk();
    void teachersFileTarget_data();
    void teachersFileTarget();
    void damagedJournalIsSetAsideAndItsAnswersCarriedOver();
    void readOnlyMediumIsReadAndExported();
    void forgetErasesTheTypedAnswers();
    void impossibleCountsAreShownAsTheNearestPossible();
    void changedComesOnceTheOperationIsOver();
    void eachNumbersLanguageHasItsOwnRecord();
    void numbersLanguageChoice();
    void firstLayoutJournalIsBroughtUpToDate();
    void teachersFileWithAnotherLanguageChosen();
    void unsentAnswersWaitUntilMarkedSent();
    void forgetIsOwedToTheServerUntilDone();
};

void TestProgressJournal::stateRule_data()
{
    // Each letter is one answer on number 7, read oldest first.
    QTest::addColumn<QString>("answers");  // oldest first: R right, W wrong
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("rightInRow");
    // An empty string keeps no answers, so number 7 must show as not asked with no last answer
    // time.
    QTest::newRow("never asked") << "" << int(NumberState::NotAsked) << 0;
    QTest::newRow("one wrong") << "W" << int(NumberState::Missed) << 0;
    QTest::newRow("one right") << "R" << int(NumberState::Learning) << 1;
    QTest::newRow("two right") << "RR" << int(NumberState::Learning) << 2;
    QTest::newRow("three right") << "RRR" << int(NumberState::Known) << 3;
    // A wrong answer after a run of four right ones resets rightInRow to 0 and makes the number
    // Missed, even though it was Known before.
    QTest::newRow("known, then wrong") << "RRRRW" << int(NumberState::Missed) << 0;
    QTest::newRow("wrong, then three right") << "WRRR" << int(NumberState::Known) << 3;
    // In RRWRR the W resets the run to 0, and the two R after it give rightInRow 2, which is still
    // Learning; three right in a row are needed for Known.
    QTest::newRow("right in between wrong") << "RRWRR" << int(NumberState::Learning) << 2;
    // Three right answers in total are not enough when wrong ones come between them: the last R
    // gives a run of 1 only.
    QTest::newRow("three right, not in a row") << "RWRWR" << int(NumberState::Learning) << 1;
}

void TestProgressJournal::stateRule()
{
    QFETCH(QString, answers);
    QFETCH(int, state);
    QFETCH(int, rightInRow);
    QTemporaryDir folder;
    ProgressJournal journal{QDir(folder.path())};
    // Each letter keeps three answers, so a tally that leaked between records would change the
    // counts for 7.
    for (QChar answer : answers) {
        // This is the only answer that touches the name record of 7; the other two always get the
        // opposite rightness, so mixing them in would show as a wrong count.
        journal.keep(nameAnswer(7, answer == QLatin1Char('R')));
        // Answers on other numbers and on the other skill belong to other records.
        journal.keep(nameAnswer(8, answer != QLatin1Char('R')));
        journal.keep({DrillMethod::TestingNumbers, 7, QStringLiteral("7"), answer != QLatin1Char('R')});
    }
    // The record is read after all the answers are kept, so it shows the final tally that the
    // state rule works on.
    const std::optional<SkillRecord> record = journal.record(Skill::Name);
    QVERIFY(record);
    const NumberRecord& seven = (*record)[7];
    QCOMPARE(int(numberState(seven)), state);
    QCOMPARE(seven.rightInRow, rightInRow);
    // Asked must equal the number of letters and right the number of R letters, which proves that
    // the answers on 8 and the number-skill answers on 7 stayed out of this record.
    QCOMPARE(seven.asked, int(answers.size()));
    QCOMPARE(seven.right, int(answers.count(QLatin1Char('R'))));
    // A last answer time exists only when at least one answer was kept, so the empty row checks
    // that an unasked number has an invalid time.
    QCOMPARE(seven.lastAnswer.isValid(), !answers.isEmpty());
    QVERIFY(journal.problem().isEmpty());
}

void TestProgressJournal::nothingIsWrittenBeforeTheFirstAnswer()
{
    QTemporaryDir folder;
    // The journal is built on an empty folder, and every call below must answer without creating
    // any file.
    ProgressJournal journal{QDir(folder.path())};
    const std::optional<SkillRecord> record = journal.record(Skill::Number);
    QVERIFY(record);
    QCOMPARE(int(numberState((*record)[0])), int(NumberState::NotAsked));
    // With no file, the bring-back setting reads as off, and so practiceStates has no states to
    // give.
    QVERIFY(!journal.bringsMissedBack());
    QVERIFY(!journal.practiceStates(Skill::Name, NumbersLanguage::English));
    // Forgetting with nothing kept still counts as success.
    QVERIFY(journal.forget());
    // An answer from the Learning method keeps nothing and so creates no file, even though it is
    // marked right.
    journal.keep({DrillMethod::Learning, 3, QString(), true});  // Learn Name and Number asks nothing
    // Hidden files are listed too, so a leftover -wal or -shm file would also fail this check.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestProgressJournal::keptAcrossARestartInOwnerOnlyFiles()
{
    QTemporaryDir folder;
    // With umask 0, a file created with the usual 0666 mode would be world-writable, so the 0600
    // checked below must come from the journal setting the mode itself.
    const mode_t umaskBefore = ::umask(0);  // the widest umask: every file would be world-writable
    {
        ProgressJournal journal{QDir(folder.path())};
        journal.keep(nameAnswer(12, false));
        journal.keep(nameAnswer(77, true));
        journal.keep({DrillMethod::LearningNumbers, 77, QStringLiteral("77"), true});
        const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        // While the journal is open in WAL mode, SQLite keeps the -shm and -wal files beside the
        // database, and each of the three must be owner-only.
        QCOMPARE(files, (QStringList{"progress.db", "progress.db-shm", "progress.db-wal"}));
        for (const QString& file : files)
            QCOMPARE(permissionsOf(folder.filePath(file)), 0600);
    }
    ::umask(umaskBefore);
    // Closed, the journal leaves its one file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"progress.db"});

    // A second journal on the same folder stands in for a restart and must read back what the
    // first one kept.
    ProgressJournal again{QDir(folder.path())};
    const std::optional<SkillRecord> names = again.record(Skill::Name);
    const std::optional<SkillRecord> numbers = again.record(Skill::Number);
    QVERIFY(names && numbers);
    // The single wrong name answer on 12 shows as Missed; one right answer on 77 is only Learning.
    QCOMPARE(int(numberState((*names)[12])), int(NumberState::Missed));
    QCOMPARE(int(numberState((*names)[77])), int(NumberState::Learning));
    // The LearningNumbers answer counts for the number skill, so the number record of 77 has one
    // answer and the number record of 12 has none.
    QCOMPARE((*numbers)[77].asked, 1);
    QCOMPARE((*numbers)[12].asked, 0);

    Peek peek(folder.filePath(kProgressFile));
    // Schema version 3 is what a fresh journal writes, and the journal mode must still be WAL
    // after a reopen.
    QCOMPARE(peek.value(QStringLiteral("PRAGMA user_version")).toInt(), 3);
    QCOMPARE(peek.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    // Answer ids start at 1 in the order kept, so id 3 is the LearningNumbers answer, stored with
    // the screen name learn-number.
    QCOMPARE(peek.value(QStringLiteral("SELECT typed || '|' || screen || '|' || \"right\" FROM answers WHERE id = 3"))
                 .toString(),
             QStringLiteral("77|learn-number|1"));
    // The time is stored as an ISO text with milliseconds in UTC; it must parse back as UTC and
    // lie within ten minutes of now.
    const QDateTime at = QDateTime::fromString(
        peek.value(QStringLiteral("SELECT at_utc FROM answers WHERE id = 1")).toString(), Qt::ISODateWithMs);
    QVERIFY(at.isValid());
    QCOMPARE(at.timeSpec(), Qt::UTC);
    QVERIFY(qAbs(at.secsTo(QDateTime::currentDateTimeUtc())) < 600);
}

void TestProgressJournal::teachersFile()
{
    QTemporaryDir folder;
    ProgressJournal journal{QDir(folder.path())};
    // Three right name answers in a row make 77 Known, and the wrong number answer 12 typed as 21
    // makes 12 Missed on the number skill.
    for (bool right : {true, true, true})
        journal.keep(nameAnswer(77, right));
    journal.keep({DrillMethod::LearningNumbers, 12, QStringLiteral("21"), false});
    const NamesOf names = englishNames();
    // The file name holds a comma and a space, so the export must cope with such paths; the path
    // is not written into the rows.
    const QString path = folder.filePath(QStringLiteral("class 3, spring.csv"));
    // A successful export returns no message; any message at all means it failed.
    QCOMPARE(journal.exportCsv(path, names), std::nullopt);

    const QStringList lines = QString::fromUtf8(readFileBytes(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // There is one header line, then one row per number per skill: 101 numbers from 0 to 100 times
    // 2 skills gives 202 rows.
    QCOMPARE(lines.size(), 1 + 202);
    QCOMPARE(lines[0], QStringLiteral("number,name,skill,asked,right,wrong,last_answer,state,language"));
    QCOMPARE(lines[1], QStringLiteral("0,zero,name,0,0,0,,not asked yet,en"));
    QCOMPARE(lines[2], QStringLiteral("0,zero,number,0,0,0,,not asked yet,en"));
    QCOMPARE(lines[202], QStringLiteral("100,one hundred,number,0,0,0,,not asked yet,en"));
    const QStringList seventySeven = lines[1 + 2 * 77].split(QLatin1Char(','));
    // Nine fields mean the name put no extra comma into the row.
    QCOMPARE(seventySeven.size(), 9);
    QCOMPARE(seventySeven.mid(0, 6), (QStringList{"77", "seventy-seven", "name", "3", "3", "0"}));
    QCOMPARE(seventySeven[7], QStringLiteral("known"));
    // The last answer field must be a valid ISO time ending in Z, which marks it as UTC.
    const QDateTime last = QDateTime::fromString(seventySeven[6], Qt::ISODate);
    QVERIFY2(last.isValid() && seventySeven[6].endsWith(QLatin1Char('Z')), qPrintable(seventySeven[6]));
    QVERIFY(lines[2 + 2 * 12].startsWith(QStringLiteral("12,twelve,number,1,0,1,")));
    QVERIFY(lines[2 + 2 * 12].endsWith(QStringLiteral(",missed,en")));
}

void TestProgressJournal::teachersFileThatCannotBeWritten()
{
    QTemporaryDir folder;
    ProgressJournal journal{QDir(folder.path())};
    journal.keep(nameAnswer(1, true));
    const NamesOf names = englishNames();
    // The file's folder does not exist: nothing is written, and the reason is given.
    const QString path = folder.filePath(QStringLiteral("missing/progress.csv"));
    const std::optional<QString> error = journal.exportCsv(path, names);
    // A failed export must return a message that is not empty.
    QVERIFY(error && !error->isEmpty());
    QVERIFY(!QFile::exists(path));
    // An earlier file stays whole when the new one cannot be finished.
    const QString earlier = folder.filePath(QStringLiteral("earlier.csv"));
    QVERIFY(writeFileBytes(earlier, "earlier\n"));
    // Leaving the folder only readable and searchable stops any new file from being made beside
    // earlier.csv, so a replacement file cannot be finished there.
    QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Root writes through these permissions anyway, so for root the refusal is not checked.
    const bool rootWritesAnyway = ::geteuid() == 0;
    const std::optional<QString> refused = journal.exportCsv(earlier, names);
    // Write permission is given back before any check that could end the test, so QTemporaryDir
    // can still remove the folder.
    QVERIFY(
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    if (!rootWritesAnyway) {
        QVERIFY(refused);
        // The earlier file must keep its exact bytes, because the failed export must not cut it
        // short.
        QCOMPARE(readFileBytes(earlier), QByteArray("earlier\n"));
    }
}

void TestProgressJournal::forgetAndSetting()
{
    QTemporaryDir folder;
    {
        ProgressJournal journal{QDir(folder.path())};
        journal.keep(nameAnswer(5, false));
        // Missed answers are not brought back while the setting is still off, so there are no
        // practice states to return.
        QVERIFY(!journal.practiceStates(Skill::Name, NumbersLanguage::English));
        // Setting the option is the only write before the restart below, so reading it back proves
        // it was stored in the file.
        QVERIFY(journal.setBringsMissedBack(true));
    }
    ProgressJournal journal{QDir(folder.path())};
    QVERIFY(journal.bringsMissedBack());
    const std::optional<NumberStates> states = journal.practiceStates(Skill::Name, NumbersLanguage::English);
    QVERIFY(states);
    // After the restart with the option on, the wrong answer on 5 is brought back as Missed and
    // the untouched 6 stays not asked.
    QCOMPARE(int((*states)[5]), int(NumberState::Missed));
    QCOMPARE(int((*states)[6]), int(NumberState::NotAsked));

    QSignalSpy changed(&journal, &ProgressJournal::changed);
    QVERIFY(journal.forget());
    // QTRY_COMPARE gives the event loop time to run, because changed can arrive after forget
    // returns; it must arrive exactly once.
    QTRY_COMPARE(changed.size(), 1);
    QCOMPARE(journal.record(Skill::Name)->at(5).asked, 0);
    QVERIFY(journal.bringsMissedBack());  // forgetting the answers keeps the setting
    QVERIFY(journal.setBringsMissedBack(false));
    // Once the option is off again, practiceStates has nothing to give, even though answers exist.
    QVERIFY(!journal.practiceStates(Skill::Name, NumbersLanguage::English));
}

void TestProgressJournal::notADatabaseIsMovedAside()
{
    QTemporaryDir folder;
    const QByteArray notes = "my own notes, not a database\n";
    // A plain text file sits where the database should be.
    QVERIFY(writeFileBytes(folder.filePath(kProgressFile), notes));
    ProgressJournal journal{QDir(folder.path())};
    // The first keep is what finds the bad file and moves it aside.
    journal.keep(nameAnswer(4, true));

    const QStringList aside =
        QDir(folder.path()).entryList({QStringLiteral("progress.db.not-a-database-*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    // The moved file keeps the notes byte for byte.
    QCOMPARE(readFileBytes(folder.filePath(aside[0])), notes);
    // The problem text must name both the moved file and the absolute folder, so the user can find
    // it.
    QVERIFY2(journal.problem().contains(aside[0]) && journal.problem().contains(QDir(folder.path()).absolutePath()),
             qPrintable(journal.problem()));
    // The new journal holds the answer that found the old file.
    QCOMPARE(journal.record(Skill::Name)->at(4).asked, 1);
}

void TestProgressJournal::newerSchemaIsLeftAlone()
{
    QTemporaryDir folder;
    {
        Peek newer(folder.filePath(kProgressFile));
        // The table has a layout the journal does not know, and user_version 7 is above the 3 this
        // journal writes.
        QVERIFY(newer.exec(QStringLiteral("CREATE TABLE answers(id INTEGER PRIMARY KEY, what BLOB)")));
        QVERIFY(newer.exec(QStringLiteral("PRAGMA user_version=7")));
    }
    // The bytes are taken before the journal opens the file, so the final check can prove nothing
    // was written to it.
    const QByteArray before = readFileBytes(folder.filePath(kProgressFile));
    ProgressJournal journal{QDir(folder.path())};
    journal.keep(nameAnswer(4, true));
    QVERIFY2(journal.problem().contains(QStringLiteral("newer")) && journal.problem().contains(kProgressFile),
             qPrintable(journal.problem()));
    // A file from a newer schema is not read at all, so no record comes back.
    QVERIFY(!journal.record(Skill::Name));
    // The setting cannot be stored either.
    QVERIFY(!journal.setBringsMissedBack(true));
    QCOMPARE(readFileBytes(folder.filePath(kProgressFile)), before);
}

void TestProgressJournal::faultyFolder_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("reason");
    // Each row gives the fault to cause and a word that the problem text must contain, compared
    // without regard to case.
    QTest::newRow("read-only") << false << "Read-only file system";
    QTest::newRow("full") << true << "full";
}

void TestProgressJournal::faultyFolder()
{
    QFETCH(bool, full);
    QFETCH(QString, reason);
    // The scratch mount can fail to appear on some machines; it is skipped outside CI and fails
    // under CI.
    ScratchMount mount;
    if (!mount.error().isEmpty())
        SKIP_OR_FAIL_UNDER_CI(qPrintable(mount.error()));
    // A full disk finds answers kept before; a read-only medium never had one.
    ProgressJournal journal{mount.dir()};
    // Only the full-disk row keeps an answer before the fault, so the full file exists and has
    // something in it to keep.
    if (full) {
        journal.keep(nameAnswer(9, false));
        QVERIFY(journal.problem().isEmpty());
    }
    // A fault method that returns an empty string is taken to mean the fault is in place.
    QString fault = full ? mount.fillUp() : mount.makeReadOnly();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // Enough answers to need a new page of the file.
    for (int i = 0; i < 200; ++i)
        journal.keep({DrillMethod::TestingNames, 9, QString(200, QLatin1Char('x')), true});
    const QString problem = journal.problem();
    // The problem names the file, the folder and the cause.
    QVERIFY2(problem.contains(kProgressFile) && problem.contains(mount.dir().absolutePath()) &&
                 problem.contains(reason, Qt::CaseInsensitive),
             qPrintable(problem));
    if (!full) {
        // A read-only medium leaves no file behind, not even the empty database a failed open
        // could make.
        QCOMPARE(mount.dir().entryList(QDir::Files | QDir::Hidden), QStringList());
        return;
    }
    // What was kept before stays kept.
    ProgressJournal reader{mount.dir()};
    const std::optional<SkillRecord> record = reader.record(Skill::Name);
    QVERIFY(record);
    QVERIFY((*record)[9].asked >= 1);
    // The one wrong answer was kept before the disk filled, and every later answer was right, so
    // right is always asked - 1; for example, 5 kept answers give 1 wrong and 4 right.
    QCOMPARE((*record)[9].right, (*record)[9].asked - 1);
}

void TestProgressJournal::lockHeldPastTheTimeout()
{
    QTemporaryDir folder;
    // The short second argument makes a held lock give up quickly.
    ProgressJournal journal{QDir(folder.path()), 100};
    journal.keep(nameAnswer(1, true));
    {
        Peek other(folder.filePath(kProgressFile));
        // BEGIN IMMEDIATE takes the write lock at once, and the DELETE gives the transaction a
        // pending write, so the journal cannot write until COMMIT.
        QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QVERIFY(other.exec(QStringLiteral("DELETE FROM settings")));
        StderrCapture stderrText;
        // Both keeps fail while the lock is held, which checks that a repeated failure is not
        // reported twice.
        journal.keep(nameAnswer(2, true));
        journal.keep(nameAnswer(2, false));
        QVERIFY2(journal.problem().contains(QStringLiteral("locked")), qPrintable(journal.problem()));
        // Said once on standard error, however often it happens.
        QCOMPARE(stderrText.text(), QStringLiteral("Tallybird: ") + journal.problem() + QLatin1Char('\n'));
        QVERIFY(other.exec(QStringLiteral("COMMIT")));
    }
    // Once the other copy lets go, answers are kept again and the line goes.
    journal.keep(nameAnswer(3, true));
    QVERIFY(journal.problem().isEmpty());
    QCOMPARE(journal.record(Skill::Name)->at(3).asked, 1);
    // The answers given while the lock was held are lost: 2 shows as never asked.
    QCOMPARE(journal.record(Skill::Name)->at(2).asked, 0);
}

void TestProgressJournal::twoCopiesLoseNoAnswer()
{
    QTemporaryDir folder;
    QProcess first;
    QProcess second;
    // Both writers start before the test waits for either, so they write the same file at the same
    // time; their stderr goes into the test log.
    for (QProcess* copy : {&first, &second}) {
        copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copy->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write"), folder.path(), "1000"});
    }
    for (QProcess* copy : {&first, &second}) {
        // Each copy gets two minutes to keep its 1000 answers, and must exit normally with code 0.
        QVERIFY(copy->waitForFinished(120000));
        QCOMPARE(copy->exitStatus(), QProcess::NormalExit);
        QCOMPARE(copy->exitCode(), 0);
    }
    Peek peek(folder.filePath(kProgressFile));
    // 2 × 1000 rows means no answer from either copy was lost, and the integrity check must report
    // ok.
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM answers")).toInt(), 2000);
    QCOMPARE(peek.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

void TestProgressJournal::killedWhileWritingKeepsEveryEarlierRow()
{
    QTemporaryDir folder;
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write"), folder.path(), "0"});
    QVERIFY(writer.waitForStarted());
    int reported = 0;
    // The loop reads lines until the writer has reported at least 300 answers, or until 30 seconds
    // pass with no output.
    while (reported < 300 && writer.waitForReadyRead(30000)) {
        // All complete lines are read and only the last count is kept, because counts only grow.
        while (writer.canReadLine())
            reported = writer.readLine().trimmed().toInt();
    }
    QVERIFY2(reported >= 300, "the writer stopped early");
    ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
    QVERIFY(writer.waitForFinished());
    // A kill by signal counts as CrashExit.
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

    Peek peek(folder.filePath(kProgressFile));
    // After a hard kill SQLite must recover a sound file when it is next opened.
    QCOMPARE(peek.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // Every answer the writer reported kept is there, in order, with no gap.
    const int rows = peek.value(QStringLiteral("SELECT COUNT(*) FROM answers")).toInt();
    // There can be more rows than reported, because the answer kept just before the kill may not
    // have been printed yet.
    QVERIFY2(rows >= reported, qPrintable(QStringLiteral("%1 rows, %2 reported").arg(rows).arg(reported)));
    // With ids given from 1 upward, MAX(id) equal to the row count means no id in the range is
    // missing.
    QCOMPARE(peek.value(QStringLiteral("SELECT MAX(id) FROM answers")).toInt(), rows);
}

// A full disk must not replace a good file with one cut short and call it written.
void TestProgressJournal::teachersFileOnAFullDisk()
{
    ScratchMount mount;
    if (!mount.error().isEmpty())
        SKIP_OR_FAIL_UNDER_CI(qPrintable(mount.error()));
    QTemporaryDir folder;
    // The journal lives in its own temporary folder, so only the export touches the mount that
    // will be filled.
    ProgressJournal journal{QDir(folder.path())};
    journal.keep(nameAnswer(7, true));
    const QString path = mount.dir().filePath(QStringLiteral("class.csv"));
    QCOMPARE(journal.exportCsv(path, englishNames()), std::nullopt);
    const QByteArray good = readFileBytes(path);
    // The good export is over 4000 bytes, so the 1024 bytes of space left below cannot hold all of
    // it.
    QVERIFY(good.size() > 4000);

    const QString fault = mount.fillUp(1024);  // room for a part of the file, not for all of it
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const std::optional<QString> error = journal.exportCsv(path, englishNames());
    // The error must say the file could not be written and name the path; when no error comes
    // back, the message shown is "reported as written".
    QVERIFY2(error && error->contains(QStringLiteral("could not be written")) && error->contains(path),
             qPrintable(error.value_or(QStringLiteral("reported as written"))));
    // The earlier good file is still there byte for byte.
    QCOMPARE(readFileBytes(path), good);
    // Only class.csv may be left, so the export must leave no partial file or other file beside
    // it.
    QCOMPARE(mount.dir().entryList({QStringLiteral("class.csv*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("class.csv")});
}

void TestProgressJournal::teachersFileTarget_data()
{
    // Each row names what exists at the target before the export, whether the export must succeed,
    // and the mode the file must end with.
    QTest::addColumn<QString>("before");  // what stands at the target: nothing, a file of mode 0640, a link
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("mode");
    // A new file must come out 0600 even under umask 022, which would otherwise give 0644.
    QTest::newRow("a new file is the owner's alone") << "nothing" << true << 0600;
    QTest::newRow("an existing file keeps its rights") << "file" << true << 0640;
    // The mode 0 here is never checked, because the link row returns before the mode check.
    QTest::newRow("a link is refused") << "link" << false << 0;
}

// The teacher's file may go into a folder others write, as a shared one: it never writes
// through a link planted there, and a new file is no more readable than the journal.
void TestProgressJournal::teachersFileTarget()
{
    QFETCH(QString, before);
    QFETCH(bool, written);
    QFETCH(int, mode);
    QTemporaryDir folder;
    ProgressJournal journal{QDir(folder.path())};
    journal.keep(nameAnswer(3, true));
    const QString path = folder.filePath(QStringLiteral("progress.csv"));
    // The link row points at this file, so its content shows whether the export wrote through the
    // link.
    const QString elsewhere = folder.filePath(QStringLiteral("someone else's file"));
    QVERIFY(writeFileBytes(elsewhere, "theirs\n"));
    // The umask is set to 022 for the export alone and put back right after it.
    const mode_t umaskWas = ::umask(022);
    if (before == QLatin1String("file")) {
        QVERIFY(writeFileBytes(path, "earlier\n"));
        // chmod is used after writing, so the 0640 mode does not depend on the umask.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    } else if (before == QLatin1String("link")) {
        QVERIFY(QFile::link(elsewhere, path));
    }
    const std::optional<QString> error = journal.exportCsv(path, englishNames());
    ::umask(umaskWas);
    // In every row the other file keeps its content.
    QCOMPARE(readFileBytes(elsewhere), QByteArray("theirs\n"));
    if (!written) {
        // A refused link gives an error that mentions the link, and the link itself must still be
        // in place.
        QVERIFY2(error && error->contains(QStringLiteral("link")),
                 qPrintable(error.value_or(QStringLiteral("written"))));
        QVERIFY(QFileInfo(path).isSymLink());
        return;
    }
    QCOMPARE(error, std::nullopt);
    // The exported file starts with the header used by the program.
    QVERIFY(readFileBytes(path).startsWith(kProgressCsvHeader.toUtf8()));
    // A file that was already there keeps its 0640 mode, and a new one gets 0600.
    QCOMPARE(permissionsOf(path), mode);
}

// One damaged page must not end the keeping of answers for good: the file is kept aside
// as it is, and a new journal starts with every answer before the damage.
void TestProgressJournal::damagedJournalIsSetAsideAndItsAnswersCarriedOver()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(kProgressFile);
    {
        ProgressJournal journal{QDir(folder.path())};
        // The setting is stored before the damage, so the check at the end shows that settings are
        // carried over too.
        QVERIFY(journal.setBringsMissedBack(true));
        // 400 answers cycle through numbers 0 to 100, each with a distinct typed text, which fills
        // at least four 4096-byte blocks of the file.
        for (int i = 0; i < 400; ++i)
            journal.keep({DrillMethod::TestingNames, i % 101, QStringLiteral("answer number %1").arg(i), true});
        QVERIFY(journal.problem().isEmpty());
    }
    // The last page holds the newest answers.
    QByteArray bytes = readFileBytes(path);
    QVERIFY(bytes.size() >= 4 * 4096);
    // The last 4096 bytes of the file are overwritten with one repeated byte value.
    bytes.replace(bytes.size() - 4096, 4096, QByteArray(4096, '\x5a'));
    QVERIFY(writeFileBytes(path, bytes));

    ProgressJournal journal{QDir(folder.path())};
    // The first keep after the damage is what finds the damage, sets the file aside and starts the
    // new journal.
    journal.keep(nameAnswer(100, false));
    // The files SQLite kept beside it go with it.
    const QStringList aside = QDir(folder.path())
                                  .entryList({QStringLiteral("progress.db.damaged-*")}, QDir::Files)
                                  .filter(QRegularExpression(QStringLiteral("Z$")));
    QCOMPARE(aside.size(), 1);
    // The file set aside holds the damaged bytes exactly as they were written.
    QCOMPARE(readFileBytes(folder.filePath(aside[0])), bytes);
    QVERIFY2(journal.problem().contains(aside[0]) && journal.problem().contains(QStringLiteral("damaged")),
             qPrintable(journal.problem()));

    Peek peek(path);
    QCOMPARE(peek.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // The newest answer is subtracted, and the rest are those carried over from the damaged file.
    const int carried = peek.value(QStringLiteral("SELECT COUNT(*) FROM answers")).toInt() - 1;
    // Some answers are lost with the damaged part and most are saved, so the count lies strictly
    // between 300 and 400.
    QVERIFY2(carried > 300 && carried < 400, qPrintable(QString::number(carried)));
    // The problem text ends with the count of answers carried over, for example "carried over:
    // 350."
    QVERIFY2(journal.problem().endsWith(QStringLiteral("carried over: %1.").arg(carried)),
             qPrintable(journal.problem()));
    // The tally is rebuilt from what was carried over, and the newest answer is kept.
    QCOMPARE(peek.value(QStringLiteral("SELECT SUM(asked) FROM tally")).toInt(), carried + 1);
    // The newest answer, a wrong one on 100, ends any run, so rightInRow is 0.
    QCOMPARE(journal.record(Skill::Name)->at(100).rightInRow, 0);
    QVERIFY(journal.bringsMissedBack());
}

// Reading asks for no right to write: a journal on a read-only medium is shown and
// exported, and only keeping an answer fails, said as such.
void TestProgressJournal::readOnlyMediumIsReadAndExported()
{
    ScratchMount mount;
    if (!mount.error().isEmpty())
        SKIP_OR_FAIL_UNDER_CI(qPrintable(mount.error()));
    {
        ProgressJournal journal{mount.dir()};
        journal.keep(nameAnswer(12, true));
        journal.keep(nameAnswer(12, false));
    }
    // After the journal closes, only the database file is left, with no -wal or -shm files, so the
    // read-only medium holds everything in one file.
    QCOMPARE(mount.dir().entryList({QStringLiteral("progress.db*")}, QDir::Files), QStringList{QString(kProgressFile)});
    const QString fault = mount.makeReadOnly();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    ProgressJournal journal{mount.dir()};
    // Reading must work with no right to write, and the problem text is shown if it does not.
    const std::optional<SkillRecord> record = journal.record(Skill::Name);
    QVERIFY2(record, qPrintable(journal.problem()));
    QCOMPARE((*record)[12].asked, 2);
    QVERIFY(journal.problem().isEmpty());
    QTemporaryDir out;
    const QString csv = out.filePath(QStringLiteral("class.csv"));
    QCOMPARE(journal.exportCsv(csv, englishNames()), std::nullopt);
    // The export goes to a writable folder elsewhere and shows the 2 answers on 12 as 1 right and
    // 1 wrong.
    QVERIFY(readFileBytes(csv).contains("\n12,twelve,name,2,1,1,"));

    // Only keeping fails, with a message that starts with "Answers cannot be kept" and mentions
    // read-only.
    journal.keep(nameAnswer(13, true));
    QVERIFY2(journal.problem().startsWith(QStringLiteral("Answers cannot be kept")) &&
                 journal.problem().contains(QStringLiteral("read-only"), Qt::CaseInsensitive),
             qPrintable(journal.problem()));
}

// What a child typed must not stay readable in the file once its answers are forgotten.
void TestProgressJournal::forgetErasesTheTypedAnswers()
{
    QTemporaryDir folder;
    // The typed text is a distinct marker that can be found in any file's raw bytes.
    const QByteArray typed = "zanzibar-quokka";
    ProgressJournal journal{QDir(folder.path())};
    for (int i = 0; i < 50; ++i)
        journal.keep({DrillMethod::TestingNames, i, QString::fromLatin1(typed), false});
    // Lists every file in the folder, hidden ones such as -wal included, whose bytes contain the
    // marker.
    const auto held = [&folder, &typed] {
        QStringList files;
        const QStringList names = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : names) {
            if (readFileBytes(folder.filePath(name)).contains(typed))
                files.append(name);
        }
        return files;
    };
    // Before forget, the marker must be found somewhere, or the check after forget would prove
    // nothing.
    QVERIFY(!held().isEmpty());
    QVERIFY(journal.forget());
    // After forget, no file may hold the marker, not even the WAL or unused pages.
    QCOMPARE(held(), QStringList());
    QCOMPARE(journal.record(Skill::Name)->at(3).asked, 0);
}

// A hand-edited file may hold counts no answers make: never shown wrapped or negative.
void TestProgressJournal::impossibleCountsAreShownAsTheNearestPossible()
{
    QTemporaryDir folder;
    {
        ProgressJournal journal{QDir(folder.path())};
        journal.keep(nameAnswer(1, true));
    }
    {
        Peek peek(folder.filePath(kProgressFile));
        QVERIFY(
            peek.exec(QStringLiteral("INSERT OR REPLACE INTO tally VALUES('en', 'name', 1, 5000000000, 4294967297, 3, "
                                     "'2026-01-01T00:00:00.000Z')")));
        QVERIFY(
            peek.exec(QStringLiteral("INSERT OR REPLACE INTO tally VALUES('en', 'name', 2, 3, 9, -4, "
                                     "'2026-01-01T00:00:00.000Z')")));
    }
    ProgressJournal journal{QDir(folder.path())};
    const SkillRecord record = journal.record(Skill::Name).value();
    // Counts beyond int are shown as the largest int, not wrapped.
    QCOMPARE(record[1].asked, std::numeric_limits<int>::max());
    QCOMPARE(record[1].right, std::numeric_limits<int>::max());
    QCOMPARE(record[1].rightInRow, 3);
    QCOMPARE(record[2].asked, 3);
    // Right is capped at asked, 9 becomes 3, so wrong works out to 3 - 3 = 0 and is never
    // negative; the run of -4 becomes 0.
    QCOMPARE(record[2].right, 3);
    QCOMPARE(record[2].rightInRow, 0);
    QCOMPARE(record[2].wrong(), 0);
}

namespace {
// Collects the text of every message passed to the handler while it is installed.
QStringList caughtWarnings;
// It takes messages of every type, not only warnings, so any message logged during the keep fails
// the test.
void catchWarning(QtMsgType, const QMessageLogContext&, const QString& text)
{
    caughtWarnings.append(text);
}
}  // namespace

// A slot that reads the journal again on changed() must not pull its connection away
// from under the operation that announced the change.
void TestProgressJournal::changedComesOnceTheOperationIsOver()
{
    QTemporaryDir folder;
    {
        // A newer schema version makes keep take the path where the file is refused, and that path
        // is what announces the change here.
        Peek newer(folder.filePath(kProgressFile));
        QVERIFY(newer.exec(QStringLiteral("PRAGMA user_version=7")));
    }
    ProgressJournal journal{QDir(folder.path())};
    int reads = 0;
    // The slot reads the journal again, the re-entry that must not disturb the keep that is still
    // running.
    connect(&journal, &ProgressJournal::changed, this, [&journal, &reads] {
        (void)journal.record(Skill::Name);
        ++reads;
    });
    caughtWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(catchWarning);
    journal.keep(nameAnswer(1, true));
    // The count is taken just after keep returns; it must be 0, which shows changed was not
    // delivered inside keep.
    const int readsDuringKeep = reads;
    // QTRY_COMPARE runs the event loop until the delayed signal arrives and the slot has run once.
    QTRY_COMPARE(reads, 1);
    qInstallMessageHandler(previous);
    QCOMPARE(readsDuringKeep, 0);
    // Any message logged during the keep or the delayed slot fails the test.
    QVERIFY2(caughtWarnings.isEmpty(), qPrintable(caughtWarnings.join(QLatin1Char('\n'))));
}

// A child who knows the English names has not yet learnt the French ones: the record,
// the states Mixed brings back and the file's rows are per numbers language.
void TestProgressJournal::eachNumbersLanguageHasItsOwnRecord()
{
    QTemporaryDir folder;
    ProgressJournal journal{QDir(folder.path())};
    QVERIFY(journal.setBringsMissedBack(true));
    for (int i = 0; i < 3; ++i)
        journal.keep(nameAnswer(71, true));
    // The French answers go only to the French record, where 71 becomes Missed.
    journal.keep(frenchNameAnswer(71, false));
    journal.keep(frenchNameAnswer(20, true));

    const SkillRecord english = journal.record(Skill::Name, NumbersLanguage::English).value();
    const SkillRecord french = journal.record(Skill::Name, NumbersLanguage::French).value();
    QCOMPARE(english[71].asked, 3);
    QCOMPARE(int(numberState(english[71])), int(NumberState::Known));
    QCOMPARE(english[20].asked, 0);
    QCOMPARE(french[71].asked, 1);
    QCOMPARE(int(numberState(french[71])), int(NumberState::Missed));
    QCOMPARE(french[20].asked, 1);
    // A language with no answers, and the number skill in French, both show 71 as never asked.
    QCOMPARE(journal.record(Skill::Name, NumbersLanguage::German)->at(71).asked, 0);
    QCOMPARE(journal.record(Skill::Number, NumbersLanguage::French)->at(71).asked, 0);

    QCOMPARE(int(journal.practiceStates(Skill::Name, NumbersLanguage::English)->at(71)), int(NumberState::Known));
    QCOMPARE(int(journal.practiceStates(Skill::Name, NumbersLanguage::French)->at(71)), int(NumberState::Missed));

    Peek peek(folder.filePath(kProgressFile));
    // The answers table keeps a language per row, in the order the answers were kept.
    QCOMPARE(peek.value(QStringLiteral("SELECT group_concat(language, ' ') FROM (SELECT language FROM answers "
                                       "ORDER BY id)"))
                 .toString(),
             QStringLiteral("en en en fr fr"));
    // Forget empties every language, French included.
    QVERIFY(journal.forget());
    QCOMPARE(journal.record(Skill::Name, NumbersLanguage::French)->at(20).asked, 0);
}

void TestProgressJournal::numbersLanguageChoice()
{
    QTemporaryDir folder;
    {
        ProgressJournal journal{QDir(folder.path())};
        // English is the choice when nothing has been stored.
        QCOMPARE(journal.numbersLanguage(), NumbersLanguage::English);
        // Asking writes nothing: a fresh user who never chooses has no file.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QSignalSpy changed(&journal, &ProgressJournal::changed);
        // Choosing a language writes the file and announces changed once.
        QVERIFY(journal.setNumbersLanguage(NumbersLanguage::Polish));
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(journal.numbersLanguage(), NumbersLanguage::Polish);
        // Storing the language leaves the bring-back setting off.
        QVERIFY(!journal.bringsMissedBack());  // the other setting is untouched
    }
    {
        ProgressJournal journal{QDir(folder.path())};
        QCOMPARE(journal.numbersLanguage(), NumbersLanguage::Polish);
        QVERIFY(journal.forget());
        // Forget leaves the stored language as it was.
        QCOMPARE(journal.numbersLanguage(), NumbersLanguage::Polish);  // forgetting answers keeps the choice
    }
    // A code this copy does not know, as a newer copy or a hand-edited file may leave, is English.
    {
        Peek peek(folder.filePath(kProgressFile));
        // An unknown code is written straight into the settings row.
        QVERIFY(peek.exec(QStringLiteral("UPDATE settings SET value = 'tlh' WHERE key = 'numbers_language'")));
    }
    ProgressJournal journal{QDir(folder.path())};
    // An unknown code reads as English and raises no problem.
    QCOMPARE(journal.numbersLanguage(), NumbersLanguage::English);
    QVERIFY(journal.problem().isEmpty());
}

// A journal written before answers carried their language: read as it is, then brought
// up to date in place at the first write, every earlier answer English.
void TestProgressJournal::firstLayoutJournalIsBroughtUpToDate()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(kProgressFile);
    writeFirstLayoutJournal(path);
    // The helper's connection is closed and its handle out of scope, so the name can be removed
    // here.
    QSqlDatabase::removeDatabase(QStringLiteral("first-layout"));
    // The helper's QVERIFY failures only return from the helper, so the test stops here if any of
    // them failed.
    if (QTest::currentTestFailed())
        return;

    ProgressJournal journal{QDir(folder.path())};
    // The old file is read as it is, all its answers are taken as English, and French sees none of
    // them.
    QCOMPARE(journal.record(Skill::Name)->at(77).asked, 3);
    QCOMPARE(journal.record(Skill::Name, NumbersLanguage::French)->at(77).asked, 0);
    QCOMPARE(journal.numbersLanguage(), NumbersLanguage::English);
    {
        Peek peek(path);
        // Reading alone leaves the version at 1.
        QCOMPARE(peek.value(QStringLiteral("PRAGMA user_version")).toInt(), 1);  // reading changes nothing
    }

    // The first write brings the file up to version 3 in place.
    journal.keep(frenchNameAnswer(77, true));
    QVERIFY2(journal.problem().isEmpty(), qPrintable(journal.problem()));
    {
        Peek peek(path);
        QCOMPARE(peek.value(QStringLiteral("PRAGMA user_version")).toInt(), 3);
        // Every answer, the earlier ones too, has a UUID of its own and waits to be sent.
        QCOMPARE(peek.value(QStringLiteral("SELECT count(DISTINCT uuid) FROM answers WHERE length(uuid) = 16")).toInt(),
                 5);
        QCOMPARE(peek.value(QStringLiteral("SELECT count(*) FROM unsent")).toInt(), 5);
        // The four earlier answers are marked English and the new one French, in the order they
        // were kept.
        QCOMPARE(peek.value(QStringLiteral("SELECT group_concat(language || ':' || number, ' ') FROM "
                                           "(SELECT language, number FROM answers ORDER BY id)"))
                     .toString(),
                 QStringLiteral("en:77 en:77 en:77 en:12 fr:77"));
        // The working table used while changing the layout must not be left in the file.
        QCOMPARE(
            peek.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'tally_first_layout'")).toInt(),
            0);
    }
    const SkillRecord english = journal.record(Skill::Name).value();
    QCOMPARE(english[77].asked, 3);
    QCOMPARE(english[77].rightInRow, 3);
    // The last answer time is the third answer's, the newest of the three name answers on 77,
    // carried over from the old tally.
    QCOMPARE(english[77].lastAnswer, QDateTime(QDate(2026, 3, 1), QTime(9, 2), Qt::UTC));
    // The wrong learn-number answer on 12 is carried over as Missed on the number skill.
    QCOMPARE(int(numberState(journal.record(Skill::Number)->at(12))), int(NumberState::Missed));
    QCOMPARE(journal.record(Skill::Name, NumbersLanguage::French)->at(77).asked, 1);
    // The bring-back setting written in the old layout is still read as on.
    QVERIFY(journal.bringsMissedBack());

    // Answers after the change add to the English tally carried over, not to a new one.
    journal.keep(nameAnswer(77, false));
    QCOMPARE(journal.record(Skill::Name)->at(77).asked, 4);
    QCOMPARE(journal.record(Skill::Name)->at(77).rightInRow, 0);
}

void TestProgressJournal::teachersFileWithAnotherLanguageChosen()
{
    QTemporaryDir folder;
    ProgressJournal journal{QDir(folder.path())};
    journal.keep(nameAnswer(12, true));
    journal.keep({DrillMethod::TestingNumbers, 99, QStringLiteral("99"), false});
    journal.keep(frenchNameAnswer(71, true));
    QVERIFY(journal.setNumbersLanguage(NumbersLanguage::French));
    // The French table fills every slot with "fr n", so its rows can be told apart from the
    // English ones; only 71 has a real name.
    static const NameTable english = builtinNameTable();
    NameTable french;
    for (int n = 0; n < kNameCount; ++n)
        french[static_cast<std::size_t>(n)] = QStringLiteral("fr %1").arg(n);
    french[71] = QStringLiteral("soixante et onze");
    // The lambda captures the local table by reference, so it is valid only while this test runs.
    const NamesOf names = [&](NumbersLanguage language) -> NumberNames {
        return language == NumbersLanguage::French ? NumberNames(french) : NumberNames(english);
    };
    const QString path = folder.filePath(QStringLiteral("class.csv"));
    QCOMPARE(journal.exportCsv(path, names), std::nullopt);

    const QStringList lines = QString::fromUtf8(readFileBytes(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines[0], kProgressCsvHeader);
    // English: only what was answered, by number then skill; then every French row.
    QCOMPARE(lines.size(), 1 + 2 + 202);
    QVERIFY2(lines[1].startsWith(QStringLiteral("12,twelve,name,1,1,0,")) && lines[1].endsWith(QStringLiteral(",en")),
             qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith(QStringLiteral("99,ninety-nine,number,1,0,1,")) &&
                 lines[2].endsWith(QStringLiteral(",missed,en")),
             qPrintable(lines[2]));
    QCOMPARE(lines[3], QStringLiteral("0,fr 0,name,0,0,0,,not asked yet,fr"));
    QVERIFY2(lines[3 + 2 * 71].startsWith(QStringLiteral("71,soixante et onze,name,1,1,0,")) &&
                 lines[3 + 2 * 71].endsWith(QStringLiteral(",learning,fr")),
             qPrintable(lines[3 + 2 * 71]));
    QCOMPARE(lines.last(), QStringLiteral("100,fr 100,number,0,0,0,,not asked yet,fr"));
}

// Each answer kept waits, with its UUID, until the sender marks it sent; the marks
// outlast the program.
void TestProgressJournal::unsentAnswersWaitUntilMarkedSent()
{
    QTemporaryDir folder;
    {
        ProgressJournal journal{QDir(folder.path())};
        // A fresh journal has nothing waiting.
        QVERIFY(journal.unsent(10).isEmpty());
        journal.keep(nameAnswer(12, true));
        journal.keep({DrillMethod::TestingNumbers, 99, QStringLiteral("98"), false});
        journal.keep(frenchNameAnswer(71, true));
        const QList<OutgoingAnswer> waiting = journal.unsent(10);
        QCOMPARE(waiting.size(), 3);
        // The argument limits how many waiting answers come back.
        QCOMPARE(journal.unsent(2).size(), 2);
        // The answers waiting come back in the order kept, so index 1 is the TestingNumbers answer
        // on 99.
        const OutgoingAnswer& second = waiting[1];
        QCOMPARE(second.screen, QStringLiteral("test-number"));
        QCOMPARE(second.language, QStringLiteral("en"));
        QCOMPARE(second.number, 99);
        QCOMPARE(second.typed, QStringLiteral("98"));
        QCOMPARE(second.right, false);
        QVERIFY(qAbs(second.atUtc.secsTo(QDateTime::currentDateTimeUtc())) < 60);
        QCOMPARE(waiting[2].language, QStringLiteral("fr"));
        // The id parses as a UUID, and no two answers share one.
        QVERIFY(!QUuid::fromString(second.id).isNull());
        QVERIFY(waiting[0].id != second.id && second.id != waiting[2].id);
        // Answers are marked sent by their key, not by their UUID.
        journal.markSent({waiting[0].key, waiting[2].key});
        QCOMPARE(journal.unsentCount(), 1);
    }
    ProgressJournal again{QDir(folder.path())};
    QCOMPARE(again.unsentCount(), 1);
    // After a restart only 99 is still waiting.
    QCOMPARE(again.unsent(10).value(0).number, 99);
    QCOMPARE(again.record(Skill::Name)->at(12).asked, 1);  // a sent answer stays in the record
    QVERIFY(again.problem().isEmpty());
}

// Forget empties what waits too, and owes the server the same until the sender has
// done it; a Forget made while one was on its way stays owed.
void TestProgressJournal::forgetIsOwedToTheServerUntilDone()
{
    QTemporaryDir folder;
    ProgressJournal journal{QDir(folder.path())};
    journal.keep(nameAnswer(12, true));
    // Nothing is owed to the server before any forget.
    QVERIFY(!journal.forgetOwed());
    QVERIFY(journal.forget());
    QCOMPARE(journal.unsentCount(), 0);
    // Forget records its time, which must be close to now, and empties what waits.
    const std::optional<QDateTime> owed = journal.forgetOwed();
    QVERIFY(owed && qAbs(owed->secsTo(QDateTime::currentDateTimeUtc())) < 60);
    // The short wait makes the second forget's time later than the first.
    QTest::qWait(5);
    QVERIFY(journal.forget());
    // Marking the first forget done does not clear the later one, so it is still owed.
    journal.forgetDone(*owed);
    QVERIFY(journal.forgetOwed());
    // Marking the later time done clears what is owed.
    journal.forgetDone(*journal.forgetOwed());
    QVERIFY(!journal.forgetOwed());
}

int main(int argc, char* argv[])
{
    // The application object is made before anything else, for QProcess, the SQL driver and the
    // event loop that signals need.
    QCoreApplication app(argc, argv);
    // With exactly "--write FOLDER COUNT" this program acts as the writer child for the two-copies
    // and killed-copy tests; any other arguments run the tests.
    if (argc == 4 && qstrcmp(argv[1], "--write") == 0)
        return runWriter(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    TestProgressJournal test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_progressjournal.moc"
