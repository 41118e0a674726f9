#include "progress/progressjournal.h"
#include "progress/progresscsv.h"

#include "data/datafile.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QThread>
#include <QUrl>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {
// 1: every answer English; 2: each answer and tally row carries its numbers language;
// 3: each answer has a UUID, and the answers the school's server has not confirmed are
// listed in `unsent`.
constexpr int kFirstLayout = 1;
constexpr int kLanguageLayout = 2;
constexpr int kSchemaVersion = 3;
// SQLite's primary result codes, as the driver gives them in nativeErrorCode().
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteNotADatabase = 26;

// The answers are facts, never rewritten. The tally beside them is what they add up
// to for each numbers language, number and skill, kept by the same statement that adds
// an answer, so that the picture of 0..100 is read from 202 rows however long the
// journal grows.
const char* const kTallyColumns =
    "(language TEXT NOT NULL, skill TEXT NOT NULL, number INTEGER NOT NULL, asked INTEGER NOT NULL, "
    "\"right\" INTEGER NOT NULL, right_in_row INTEGER NOT NULL, last_utc TEXT NOT NULL, "
    "PRIMARY KEY(language, skill, number))";
const char* const kTallyTrigger =
    "CREATE TRIGGER IF NOT EXISTS tally_answer AFTER INSERT ON answers BEGIN "
    "INSERT INTO tally(language, skill, number, asked, \"right\", right_in_row, last_utc) VALUES(NEW.language, "
    "CASE WHEN NEW.screen IN ('learn-name', 'test-name') THEN 'name' ELSE 'number' END, "
    "NEW.number, 1, NEW.\"right\", NEW.\"right\", NEW.at_utc) "
    "ON CONFLICT(language, skill, number) DO UPDATE SET asked = asked + 1, "
    "\"right\" = \"right\" + excluded.\"right\", "
    "right_in_row = CASE WHEN excluded.\"right\" = 1 THEN right_in_row + 1 ELSE 0 END, "
    "last_utc = excluded.last_utc; END";

QStringList fromLanguageLayout();

QStringList schema()
{
    return QStringList{
               QStringLiteral(
                   "CREATE TABLE IF NOT EXISTS answers(id INTEGER PRIMARY KEY, at_utc TEXT NOT NULL, "
                   "screen TEXT NOT NULL, number INTEGER NOT NULL, typed TEXT NOT NULL, \"right\" INTEGER NOT NULL, "
                   "language TEXT NOT NULL DEFAULT 'en')"),
               QStringLiteral("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
               QStringLiteral("CREATE TABLE IF NOT EXISTS tally") + QLatin1String(kTallyColumns),
               QLatin1String(kTallyTrigger),
           } +
           fromLanguageLayout();
}

// From the first layout: the earlier answers and their tally become English ones. The
// tally's key gains the language, which SQLite cannot change in place, so it is copied.
QStringList fromFirstLayout()
{
    return {
        QStringLiteral("ALTER TABLE answers ADD COLUMN language TEXT NOT NULL DEFAULT 'en'"),
        QStringLiteral("DROP TRIGGER IF EXISTS tally_answer"),
        QStringLiteral("ALTER TABLE tally RENAME TO tally_first_layout"),
        QStringLiteral("CREATE TABLE tally") + QLatin1String(kTallyColumns),
        QStringLiteral("INSERT INTO tally(language, skill, number, asked, \"right\", right_in_row, last_utc) "
                       "SELECT 'en', skill, number, asked, \"right\", right_in_row, last_utc FROM tally_first_layout"),
        QStringLiteral("DROP TABLE tally_first_layout"),
        QLatin1String(kTallyTrigger),
    };
}
// From the second layout: a UUID for every answer, so that the school's server can tell
// a resend, and every earlier answer unsent, since none was ever sent. The answers stay
// as they are; what waits is a list beside them, kept by the statement that adds one.
QStringList fromLanguageLayout()
{
    return {
        // Its 16 bytes, not its text: a journal of many answers stays small. An earlier
        // answer's is 128 random bits, which the server's uuid type takes as any other.
        QStringLiteral("ALTER TABLE answers ADD COLUMN uuid BLOB"),
        QStringLiteral("UPDATE answers SET uuid = randomblob(16) WHERE uuid IS NULL"),
        QStringLiteral("CREATE TABLE unsent(answer INTEGER PRIMARY KEY REFERENCES answers(id))"),
        QStringLiteral("INSERT INTO unsent(answer) SELECT id FROM answers"),
        QStringLiteral("CREATE TRIGGER unsent_answer AFTER INSERT ON answers BEGIN "
                       "INSERT INTO unsent(answer) VALUES(NEW.id); END"),
    };
}
const QString kBringsMissedBackKey = QStringLiteral("mixed_brings_back_missed");
// The moment of a Forget whose removal on the school's server is still owed.
const QString kForgetOwedKey = QStringLiteral("classroom_forget_owed");
const QString kNumbersLanguageKey = QStringLiteral("numbers_language");

// The screen an answer was given on, as the journal writes it.
QString screenWord(DrillMethod method)
{
    switch (method) {
    case DrillMethod::LearningNames:
        return QStringLiteral("learn-name");
    case DrillMethod::LearningNumbers:
        return QStringLiteral("learn-number");
    case DrillMethod::TestingNames:
        return QStringLiteral("test-name");
    case DrillMethod::TestingNumbers:
        return QStringLiteral("test-number");
    case DrillMethod::Learning:
        break;
    }
    return QStringLiteral("learn");
}

int nativeCode(const QSqlError& error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

QString reasonOf(const QSqlError& error)
{
    switch (nativeCode(error)) {
    case kSqliteBusy:
    case kSqliteLocked:
        return ProgressJournal::tr("another running Tallybird held it locked for too long");
    default:
        break;
    }
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.isEmpty() ? ProgressJournal::tr("unknown error") : text;
}

// SQLite answers a change of journal mode that meets another connection's lock with
// "busy" at once, without waiting as it does for reads and writes: two copies opening a
// new journal together would lose answers. So the wait is done here, up to the same limit.
bool execWaitingWhileBusy(QSqlQuery& query, const QString& statement, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (query.exec(statement))
            return true;
        const int code = nativeCode(query.lastError());
        if ((code != kSqliteBusy && code != kSqliteLocked) || waited.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(10);
    }
}

// A count as the journal holds it, which a hand-edited file may have made anything.
int countOf(const QVariant& value)
{
    return int(std::clamp<qint64>(value.toLongLong(), 0, std::numeric_limits<int>::max()));
}

// A database found damaged, by the primary result code of a statement on it.
bool isDamage(const QSqlError& error)
{
    return nativeCode(error) == kSqliteCorrupt;
}
}  // namespace

ProgressJournal::ProgressJournal(const QDir& folder, int busyTimeoutMs, QObject* parent)
    : LearnerJournal(parent),
      m_folder(folder),
      m_busyTimeoutMs(busyTimeoutMs),
      m_connection(QStringLiteral("tallybird-progress-%1").arg(reinterpret_cast<quintptr>(this)))
{
}

ProgressJournal::~ProgressJournal()
{
    close();
}

QString ProgressJournal::filePath() const
{
    return m_folder.absoluteFilePath(kProgressFile);
}

void ProgressJournal::close()
{
    m_open = false;
    m_writable = false;
    m_layout = 0;
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

void ProgressJournal::announceChange()
{
    if (m_changePending)
        return;
    m_changePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_changePending = false;
            emit changed();
        },
        Qt::QueuedConnection);
}

void ProgressJournal::report(const QString& line, bool sticky)
{
    if (m_problem == line && m_problemSticky == sticky)
        return;
    m_problem = line;
    m_problemSticky = sticky;
    if (!m_reported.contains(line)) {
        m_reported.insert(line);
        if (m_echo)
            std::fprintf(stderr, "Tallybird: %s\n", qUtf8Printable(line));
    }
    announceChange();
}

void ProgressJournal::reportFailure(const QString& reason, Need failed)
{
    const QString folder = QDir::toNativeSeparators(m_folder.absolutePath());
    report(failed == Need::Read
               ? tr("The answers in \"%1\" in the folder \"%2\" cannot be read: %3.").arg(kProgressFile, folder, reason)
               : tr("Answers cannot be kept in \"%1\" in the folder \"%2\": %3.").arg(kProgressFile, folder, reason));
}

void ProgressJournal::clearFailure()
{
    if (m_problem.isEmpty() || m_problemSticky)
        return;
    m_problem.clear();
    announceChange();
}

std::optional<QString> ProgressJournal::moveAside(const QString& kind)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString aside = kProgressFile + QLatin1Char('.') + kind + QLatin1Char('-') + stamp;
    // Two in the same second must not meet: the first one aside is never replaced.
    for (int i = 2; QFileInfo::exists(m_folder.filePath(aside)); ++i)
        aside =
            kProgressFile + QLatin1Char('.') + kind + QLatin1Char('-') + stamp + QLatin1Char('-') + QString::number(i);
    const QString path = filePath();
    QFile file(path);
    if (!file.rename(m_folder.filePath(aside))) {
        report(tr("The file \"%1\" in the folder \"%2\" cannot be used as a journal of answers and cannot be moved "
                  "aside (%3): answers are not kept.")
                   .arg(kProgressFile, QDir::toNativeSeparators(m_folder.absolutePath()), file.errorString()));
        return std::nullopt;
    }
    // Journal files left beside it belong to the old file, not to the new journal.
    for (const char* suffix : {"-wal", "-shm"}) {
        const QString side = path + QLatin1String(suffix);
        if (QFile::exists(side))
            QFile::rename(side, m_folder.filePath(aside + QLatin1String(suffix)));
    }
    return aside;
}

QString ProgressJournal::writeFailure(const QSqlError& error) const
{
    // SQLite says only that it cannot open or write the file; the system says why.
    const int code = nativeCode(error);
    if (code == kSqliteCantOpen || code == kSqliteReadOnly) {
        if (const QString why = whyNotWritable(); !why.isEmpty())
            return why;
    }
    return reasonOf(error);
}

QString ProgressJournal::whyNotWritable() const
{
    QFile file(filePath());
    if (!file.open(QIODevice::ReadWrite))
        return file.errorString();
    file.close();
    // The journal writes files beside it too.
    QTemporaryFile beside(m_folder.filePath(kProgressFile + QStringLiteral(".XXXXXX")));
    if (!beside.open())
        return beside.errorString();
    return {};
}

ProgressJournal::Opened ProgressJournal::openFile(Need need, bool immutable)
{
    if (!QFile::exists(filePath())) {
        if (need == Need::Read)
            return Opened::Empty;
        // Made here, not by SQLite, so that it is the owner's alone whatever the umask;
        // SQLite gives its journal files the same mode.
        const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        QFile file(filePath());
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly)) {
            if (!file.setPermissions(ownerOnly)) {
                reportFailure(file.errorString());
                return Opened::Failed;
            }
        } else if (!QFile::exists(filePath())) {  // else another running copy has just made it
            reportFailure(file.errorString());
            return Opened::Failed;
        }
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs);
    if (need == Need::Read)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    if (immutable) {
        // A medium nobody can write: SQLite may then read without the shared-memory file
        // it could not make beside the journal.
        db.setDatabaseName(QUrl::fromLocalFile(filePath()).toString(QUrl::FullyEncoded) +
                           QStringLiteral("?immutable=1"));
        options += QStringLiteral(";QSQLITE_OPEN_URI");
    } else {
        db.setDatabaseName(filePath());
    }
    db.setConnectOptions(options);
    if (!db.open()) {
        reportFailure(reasonOf(db.lastError()), need);
        return Opened::Failed;
    }
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        const QSqlError error = query.lastError();
        if (nativeCode(error) == kSqliteNotADatabase)
            return Opened::NotADatabase;
        if (isDamage(error))
            return Opened::Damaged;
        if (nativeCode(error) == kSqliteCantOpen && need == Need::Read && !immutable)
            return Opened::Unopenable;
        reportFailure(need == Need::Write ? writeFailure(error) : reasonOf(error), need);
        return Opened::Failed;
    }
    const int version = query.value(0).toInt();
    query.finish();
    if (version > kSchemaVersion) {
        report(tr("The file \"%1\" in the folder \"%2\" was written by a newer Tallybird: answers are not kept, and "
                  "this one leaves the file as it is.")
                   .arg(kProgressFile, QDir::toNativeSeparators(m_folder.absolutePath())));
        return Opened::Failed;
    }
    m_layout = version;
    if (version == 0 && need == Need::Read)
        return Opened::Empty;  // made but never written: nothing recorded yet
    // A damaged page would otherwise fail every answer from now on, unseen by the learner.
    if (version > 0) {
        if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
            if (isDamage(query.lastError()))
                return Opened::Damaged;
            reportFailure(reasonOf(query.lastError()), need);
            return Opened::Failed;
        }
        if (!query.next() || query.value(0).toString() != QLatin1String("ok"))
            return Opened::Damaged;
        query.finish();
    }
    if (need == Need::Read)
        return Opened::Open;
    // Two copies side by side: readers never wait for the writer, and a commit survives
    // the program being killed (a power cut may lose the last few). Deleted answers are
    // overwritten in the file, not only unlinked, so that Forget leaves none readable.
    if (!execWaitingWhileBusy(query, QStringLiteral("PRAGMA journal_mode=WAL"), m_busyTimeoutMs) ||
        !query.exec(QStringLiteral("PRAGMA synchronous=NORMAL")) ||
        !query.exec(QStringLiteral("PRAGMA secure_delete=ON"))) {
        reportFailure(writeFailure(query.lastError()));
        return Opened::Failed;
    }
    if (version == 0) {
        // Another running copy may have made the tables since the version was read: the
        // steps after the first layout cannot be run twice.
        bool made = query.exec(QStringLiteral("BEGIN IMMEDIATE")) &&
                    query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
        const bool unmade = made && query.value(0).toInt() == 0;
        query.finish();
        if (unmade) {
            for (const QString& statement : schema())
                made = made && query.exec(statement);
            made = made && query.exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion));
        }
        made = made && query.exec(QStringLiteral("COMMIT"));
        if (!made) {
            const QSqlError error = query.lastError();
            query.exec(QStringLiteral("ROLLBACK"));
            reportFailure(writeFailure(error));
            return Opened::Failed;
        }
    } else if (version < kSchemaVersion && !migrate(query)) {
        return Opened::Failed;
    }
    m_layout = kSchemaVersion;
    return Opened::Open;
}

bool ProgressJournal::migrate(QSqlQuery& query)
{
    // Another running copy may have brought it up to date since the version was read.
    bool done = query.exec(QStringLiteral("BEGIN IMMEDIATE")) && query.exec(QStringLiteral("PRAGMA user_version")) &&
                query.next();
    const int version = done ? query.value(0).toInt() : kSchemaVersion;
    query.finish();
    if (done && version < kSchemaVersion) {
        QStringList steps;
        if (version == kFirstLayout)
            steps += fromFirstLayout();
        if (version <= kLanguageLayout)
            steps += fromLanguageLayout();
        for (const QString& statement : std::as_const(steps))
            done = done && query.exec(statement);
        done = done && query.exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion));
    }
    query.finish();
    done = done && query.exec(QStringLiteral("COMMIT"));
    if (!done) {
        const QSqlError error = query.lastError();
        query.exec(QStringLiteral("ROLLBACK"));
        reportFailure(writeFailure(error));
    }
    return done;
}

ProgressJournal::Opened ProgressJournal::replaceDamaged()
{
    close();
    const std::optional<QString> aside = moveAside(QStringLiteral("damaged"));
    if (!aside)
        return Opened::Failed;
    // What can still be read of the old answers, oldest first, up to the first damaged page.
    struct OldAnswer {
        QVariant at, screen, number, typed, right, language, uuid;
    };
    QList<OldAnswer> answers;
    QList<std::pair<QVariant, QVariant>> settings;
    {
        const QString reading = m_connection + QStringLiteral("-damaged");
        {
            QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), reading);
            old.setDatabaseName(m_folder.filePath(*aside));
            old.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (old.open()) {
                QSqlQuery query(old);
                query.setForwardOnly(true);
                // A journal of the first layout has no language: its answers were English.
                // One of the second layout has no UUIDs yet: its answers get new ones.
                if (query.exec(QStringLiteral("SELECT at_utc, screen, number, typed, \"right\", language, uuid FROM "
                                              "answers ORDER BY id")) ||
                    query.exec(QStringLiteral(
                        "SELECT at_utc, screen, number, typed, \"right\", language, NULL FROM answers ORDER BY id")) ||
                    query.exec(QStringLiteral(
                        "SELECT at_utc, screen, number, typed, \"right\", 'en', NULL FROM answers ORDER BY id"))) {
                    while (query.next())
                        answers.append({query.value(0), query.value(1), query.value(2), query.value(3), query.value(4),
                                        query.value(5), query.value(6)});
                }
                if (query.exec(QStringLiteral("SELECT key, value FROM settings"))) {
                    while (query.next())
                        settings.append({query.value(0), query.value(1)});
                }
            }
            old.close();
        }
        QSqlDatabase::removeDatabase(reading);
    }
    const Opened opened = openFile(Need::Write);
    if (opened != Opened::Open)
        return opened;
    {
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        bool carried = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
        if (carried)
            query.prepare(
                QStringLiteral("INSERT INTO answers(at_utc, screen, number, typed, \"right\", language, uuid) "
                               "VALUES(?, ?, ?, ?, ?, ?, ?)"));
        for (const OldAnswer& answer : std::as_const(answers)) {
            if (!carried)
                break;
            query.addBindValue(answer.at);
            query.addBindValue(answer.screen);
            query.addBindValue(answer.number);
            query.addBindValue(answer.typed);
            query.addBindValue(answer.right);
            query.addBindValue(answer.language);
            // Carried answers count as unsent: a resend of one the server holds changes nothing.
            query.addBindValue(answer.uuid.isNull() ? QVariant(QUuid::createUuid().toRfc4122()) : answer.uuid);
            carried = query.exec();
        }
        if (carried)
            query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)"));
        for (const auto& [key, value] : std::as_const(settings)) {
            if (!carried)
                break;
            query.addBindValue(key);
            query.addBindValue(value);
            carried = query.exec();
        }
        if (!carried || !query.exec(QStringLiteral("COMMIT"))) {
            // The new journal keeps answers from now on; the old ones stay in the file aside.
            query.exec(QStringLiteral("ROLLBACK"));
            answers.clear();
        }
    }
    report(tr("The file \"%1\" in the folder \"%2\" was damaged: it was kept as \"%3\", and a new journal was started. "
              "Answers that could still be read from it and were carried over: %4.")
               .arg(kProgressFile, QDir::toNativeSeparators(m_folder.absolutePath()), *aside)
               .arg(answers.size()),
           true);
    return Opened::Open;
}

ProgressJournal::Opened ProgressJournal::ensureOpen(Need need)
{
    if (m_open && (need == Need::Read || m_writable))
        return Opened::Open;
    close();
    Opened opened = openFile(need);
    bool writable = need == Need::Write;
    if (opened == Opened::Unopenable) {
        close();
        opened = openFile(need, true);
    }
    if (opened == Opened::NotADatabase) {
        close();
        const QString folder = QDir::toNativeSeparators(m_folder.absolutePath());
        if (const std::optional<QString> aside = moveAside(QStringLiteral("not-a-database"))) {
            report(tr("The file \"%1\" in the folder \"%2\" was not a journal of answers: it was kept as \"%3\" and a "
                      "new journal was started.")
                       .arg(kProgressFile, folder, *aside),
                   true);
            opened = openFile(need);
        } else {
            opened = Opened::Failed;
        }
    }
    if (opened == Opened::Damaged) {
        opened = replaceDamaged();
        writable = true;
    }
    m_open = opened == Opened::Open;
    if (!m_open) {
        close();
        return opened;
    }
    m_writable = writable;
    return opened;
}

void ProgressJournal::keep(const JudgedAnswer& answer)
{
    if (!skillOf(answer.method))
        return;
    // A page found damaged only now is set aside like one found at the opening, once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (ensureOpen(Need::Write) != Opened::Open)
            return;
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        query.prepare(
            QStringLiteral("INSERT INTO answers(at_utc, screen, number, typed, \"right\", language, uuid) "
                           "VALUES(?, ?, ?, ?, ?, ?, ?)"));
        query.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
        query.addBindValue(screenWord(answer.method));
        query.addBindValue(answer.number);
        query.addBindValue(answer.typed.isNull() ? QStringLiteral("") : answer.typed);  // a null text binds NULL
        query.addBindValue(answer.right ? 1 : 0);
        query.addBindValue(languageCode(answer.language));
        query.addBindValue(QUuid::createUuid().toRfc4122());
        if (query.exec()) {
            clearFailure();
            announceChange();
            return;
        }
        const QSqlError error = query.lastError();
        if (attempt == 0 && isDamage(error)) {
            query.clear();
            close();
            continue;
        }
        reportFailure(writeFailure(error));
        return;
    }
}

std::optional<SkillRecord> ProgressJournal::readRecord(Skill skill, NumbersLanguage language)
{
    SkillRecord record{};
    const Opened opened = ensureOpen(Need::Read);
    if (opened != Opened::Open)
        return opened == Opened::Failed ? std::nullopt : std::optional<SkillRecord>(record);
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    // A journal opened only to read is read in the layout it has; another running copy
    // may have brought it up to date since.
    if (m_layout < kSchemaVersion && query.exec(QStringLiteral("PRAGMA user_version")) && query.next())
        m_layout = query.value(0).toInt();
    query.finish();
    if (m_layout == kFirstLayout) {
        if (language != NumbersLanguage::English)
            return record;
        query.prepare(
            QStringLiteral("SELECT number, asked, \"right\", right_in_row, last_utc FROM tally WHERE skill = ?"));
        query.addBindValue(skillWord(skill));
    } else {
        query.prepare(
            QStringLiteral("SELECT number, asked, \"right\", right_in_row, last_utc FROM tally "
                           "WHERE language = ? AND skill = ?"));
        query.addBindValue(languageCode(language));
        query.addBindValue(skillWord(skill));
    }
    if (!query.exec()) {
        reportFailure(reasonOf(query.lastError()), Need::Read);
        return std::nullopt;
    }
    while (query.next()) {
        const qint64 n = query.value(0).toLongLong();
        if (n < 0 || n > kHighestNumber)
            continue;
        NumberRecord& entry = record[static_cast<std::size_t>(n)];
        // Counts that cannot be, as a hand-edited file may hold, are shown as the nearest that can.
        entry.asked = countOf(query.value(1));
        entry.right = std::min(countOf(query.value(2)), entry.asked);
        entry.rightInRow = std::min(countOf(query.value(3)), entry.right);
        entry.lastAnswer = QDateTime::fromString(query.value(4).toString(), Qt::ISODateWithMs);
    }
    return record;
}

std::optional<SkillRecord> ProgressJournal::record(Skill skill, NumbersLanguage language)
{
    // Read afresh each time: another running copy may have kept answers since.
    return readRecord(skill, language);
}

std::optional<NumberStates> ProgressJournal::practiceStates(Skill skill, NumbersLanguage language)
{
    if (!bringsMissedBack())
        return std::nullopt;
    const std::optional<SkillRecord> known = record(skill, language);
    if (!known)
        return std::nullopt;
    return statesOf(*known);
}

std::optional<QString> ProgressJournal::setting(const QString& key)
{
    if (ensureOpen(Need::Read) != Opened::Open)
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT value FROM settings WHERE key = ?"));
    query.addBindValue(key);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toString();
}

bool ProgressJournal::bringsMissedBack()
{
    return setting(kBringsMissedBackKey) == QLatin1String("on");
}

bool ProgressJournal::setBringsMissedBack(bool on)
{
    return setSetting(kBringsMissedBackKey, on ? QStringLiteral("on") : QStringLiteral("off"));
}

NumbersLanguage ProgressJournal::numbersLanguage()
{
    // A code this copy does not know, as a newer one or a hand-edited file may hold, is English.
    const std::optional<QString> code = setting(kNumbersLanguageKey);
    return code ? languageFromCode(*code).value_or(NumbersLanguage::English) : NumbersLanguage::English;
}

bool ProgressJournal::setNumbersLanguage(NumbersLanguage language)
{
    return setSetting(kNumbersLanguageKey, languageCode(language));
}

bool ProgressJournal::setSetting(const QString& key, const QString& value)
{
    if (ensureOpen(Need::Write) != Opened::Open)
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)"));
    query.addBindValue(key);
    query.addBindValue(value);
    if (!query.exec()) {
        reportFailure(writeFailure(query.lastError()));
        return false;
    }
    clearFailure();
    announceChange();
    return true;
}

bool ProgressJournal::forget()
{
    if (!QFile::exists(filePath()))
        return true;  // nothing was ever kept
    if (ensureOpen(Need::Write) != Opened::Open)
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    const bool emptied =
        query.exec(QStringLiteral("BEGIN IMMEDIATE")) && query.exec(QStringLiteral("DELETE FROM unsent")) &&
        query.exec(QStringLiteral("DELETE FROM answers")) && query.exec(QStringLiteral("DELETE FROM tally")) &&
        owe(query) && query.exec(QStringLiteral("COMMIT"));
    if (!emptied) {
        const QSqlError error = query.lastError();
        query.exec(QStringLiteral("ROLLBACK"));
        reportFailure(writeFailure(error));
        return false;
    }
    // The log beside the file still holds the pages as they were before: they go into the
    // file, overwritten, and the log is cut to nothing. Another copy reading at this moment
    // can hold that back; its own next checkpoint finishes it.
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    clearFailure();
    announceChange();
    return true;
}

std::optional<QByteArray> ProgressJournal::csv(const NamesOf& names)
{
    const std::optional<QByteArray> rows = progressCsvRows(
        [this](Skill skill, NumbersLanguage language) { return record(skill, language); }, numbersLanguage(), names);
    if (!rows)
        return std::nullopt;
    return kProgressCsvHeader.toUtf8() + '\n' + *rows;
}

std::optional<QString> ProgressJournal::exportCsv(const QString& path, const NamesOf& names)
{
    const std::optional<QByteArray> text = csv(names);
    if (!text)
        return problem();
    if (const std::optional<QString> problem =
            replaceWholeFile(path, *text, {.followLink = false, .newFileOwnerOnly = true}))
        return tr("The file \"%1\" could not be written: %2").arg(QDir::toNativeSeparators(path), *problem);
    return std::nullopt;
}

bool ProgressJournal::owe(QSqlQuery& query)
{
    // The school's server, where there is one, forgets the same answers when it can.
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)"));
    query.addBindValue(kForgetOwedKey);
    query.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    return query.exec();
}

bool ProgressJournal::outboxOpen()
{
    // A journal not yet in today's layout has sent nothing and lists nothing to send;
    // it is brought up to date at its next write.
    return ensureOpen(Need::Read) == Opened::Open && m_layout >= kSchemaVersion;
}

QList<OutgoingAnswer> ProgressJournal::unsent(int limit)
{
    QList<OutgoingAnswer> waiting;
    if (!outboxOpen())
        return waiting;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT a.uuid, a.at_utc, a.screen, a.language, a.number, a.typed, a.\"right\", "
                       "a.id FROM unsent u JOIN answers a ON a.id = u.answer ORDER BY u.answer LIMIT ?"));
    query.addBindValue(limit);
    if (!query.exec())
        return waiting;
    while (query.next()) {
        waiting.append({QUuid::fromRfc4122(query.value(0).toByteArray()).toString(QUuid::WithoutBraces),
                        query.value(7).toLongLong(),
                        QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs), query.value(2).toString(),
                        query.value(3).toString(), query.value(4).toInt(), query.value(5).toString(),
                        query.value(6).toInt() != 0});
    }
    return waiting;
}

int ProgressJournal::unsentCount()
{
    if (!outboxOpen())
        return 0;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    return query.exec(QStringLiteral("SELECT count(*) FROM unsent")) && query.next() ? query.value(0).toInt() : 0;
}

void ProgressJournal::markSent(const QList<qint64>& keys)
{
    if (keys.isEmpty() || ensureOpen(Need::Write) != Opened::Open)
        return;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    bool done = query.exec(QStringLiteral("BEGIN IMMEDIATE")) &&
                query.prepare(QStringLiteral("DELETE FROM unsent WHERE answer = ?"));
    for (const qint64 key : keys) {
        if (!done)
            break;
        query.addBindValue(key);
        done = query.exec();
    }
    if (!done || !query.exec(QStringLiteral("COMMIT"))) {
        // Left unsent: they go again, and the server ignores what it holds.
        const QSqlError error = query.lastError();
        query.exec(QStringLiteral("ROLLBACK"));
        reportFailure(writeFailure(error));
    }
}

std::optional<QDateTime> ProgressJournal::forgetOwed()
{
    const std::optional<QString> at = setting(kForgetOwedKey);
    if (!at)
        return std::nullopt;
    const QDateTime when = QDateTime::fromString(*at, Qt::ISODateWithMs);
    return when.isValid() ? std::optional<QDateTime>(when) : std::nullopt;
}

void ProgressJournal::forgetDone(const QDateTime& forgottenAt)
{
    if (ensureOpen(Need::Write) != Opened::Open)
        return;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // A Forget made since the removal was sent is still owed.
    query.prepare(QStringLiteral("DELETE FROM settings WHERE key = ? AND value = ?"));
    query.addBindValue(kForgetOwedKey);
    query.addBindValue(forgottenAt.toString(Qt::ISODateWithMs));
    if (!query.exec())
        reportFailure(writeFailure(query.lastError()));
}
