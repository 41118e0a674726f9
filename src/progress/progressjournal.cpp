#include "progress/progressjournal.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <cstdio>

namespace {
constexpr int kSchemaVersion = 1;
// SQLite's primary result codes, as the driver gives them in nativeErrorCode().
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteNotADatabase = 26;

// The answers are facts, never rewritten. The tally beside them is what they add up
// to for each number and skill, kept by the same statement that adds an answer, so
// that the picture of 0..100 is read from 202 rows however long the journal grows.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS answers(id INTEGER PRIMARY KEY, at_utc TEXT NOT NULL, screen TEXT NOT NULL, "
    "number INTEGER NOT NULL, typed TEXT NOT NULL, \"right\" INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS tally(skill TEXT NOT NULL, number INTEGER NOT NULL, asked INTEGER NOT NULL, "
    "\"right\" INTEGER NOT NULL, right_in_row INTEGER NOT NULL, last_utc TEXT NOT NULL, PRIMARY KEY(skill, number))",
    "CREATE TRIGGER IF NOT EXISTS tally_answer AFTER INSERT ON answers BEGIN "
    "INSERT INTO tally(skill, number, asked, \"right\", right_in_row, last_utc) VALUES("
    "CASE WHEN NEW.screen IN ('learn-name', 'test-name') THEN 'name' ELSE 'number' END, "
    "NEW.number, 1, NEW.\"right\", NEW.\"right\", NEW.at_utc) "
    "ON CONFLICT(skill, number) DO UPDATE SET asked = asked + 1, \"right\" = \"right\" + excluded.\"right\", "
    "right_in_row = CASE WHEN excluded.\"right\" = 1 THEN right_in_row + 1 ELSE 0 END, "
    "last_utc = excluded.last_utc; END",
};
const QString kBringsMissedBackKey = QStringLiteral("mixed_brings_back_missed");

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

QString csvField(const QString& value)
{
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\n')) &&
        !value.contains(QLatin1Char('\r')))
        return value;
    QString quoted = value;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
}  // namespace

ProgressJournal::ProgressJournal(const QDir& folder, int busyTimeoutMs, QObject* parent)
    : QObject(parent),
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
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_open = false;
}

void ProgressJournal::report(const QString& line, bool sticky)
{
    if (m_problem == line && m_problemSticky == sticky)
        return;
    m_problem = line;
    m_problemSticky = sticky;
    if (!m_reported.contains(line)) {
        m_reported.insert(line);
        std::fprintf(stderr, "Tallybird: %s\n", qUtf8Printable(line));
    }
    emit changed();
}

void ProgressJournal::reportFailure(const QString& reason)
{
    report(tr("Answers cannot be kept in \"%1\" in the folder \"%2\": %3.")
               .arg(kProgressFile, QDir::toNativeSeparators(m_folder.absolutePath()), reason));
}

void ProgressJournal::clearFailure()
{
    if (m_problem.isEmpty() || m_problemSticky)
        return;
    m_problem.clear();
    emit changed();
}

bool ProgressJournal::moveAside()
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString aside = kProgressFile + QStringLiteral(".not-a-database-") + stamp;
    const QString path = filePath();
    const QString folder = QDir::toNativeSeparators(m_folder.absolutePath());
    QFile file(path);
    if (!file.rename(m_folder.filePath(aside))) {
        report(tr("The file \"%1\" in the folder \"%2\" is not a journal of answers and cannot be moved aside (%3): "
                  "answers are not kept.")
                   .arg(kProgressFile, folder, file.errorString()));
        return false;
    }
    // Journal files left beside it belong to the old file, not to the new journal.
    for (const char* suffix : {"-wal", "-shm"}) {
        const QString side = path + QLatin1String(suffix);
        if (QFile::exists(side))
            QFile::rename(side, m_folder.filePath(aside + QLatin1String(suffix)));
    }
    report(tr("The file \"%1\" in the folder \"%2\" was not a journal of answers: it was kept as \"%3\" and a new "
              "journal was started.")
               .arg(kProgressFile, folder, aside),
           true);
    return true;
}

ProgressJournal::Opened ProgressJournal::openFile(Need need)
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
    db.setDatabaseName(filePath());
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
    if (!db.open()) {
        reportFailure(reasonOf(db.lastError()));
        return Opened::Failed;
    }
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        const QSqlError error = query.lastError();
        if (nativeCode(error) == kSqliteNotADatabase)
            return Opened::NotADatabase;
        reportFailure(reasonOf(error));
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
    if (version == 0 && need == Need::Read)
        return Opened::Empty;  // made but never written: nothing recorded yet
    // Two copies side by side: readers never wait for the writer, and a commit survives
    // the program being killed (a power cut may lose the last few).
    if (!execWaitingWhileBusy(query, QStringLiteral("PRAGMA journal_mode=WAL"), m_busyTimeoutMs) ||
        !query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"))) {
        reportFailure(reasonOf(query.lastError()));
        return Opened::Failed;
    }
    if (version == 0) {
        bool made = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
        for (const char* statement : kSchema)
            made = made && query.exec(QString::fromLatin1(statement));
        made = made && query.exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion)) &&
               query.exec(QStringLiteral("COMMIT"));
        if (!made) {
            const QSqlError error = query.lastError();
            query.exec(QStringLiteral("ROLLBACK"));
            reportFailure(reasonOf(error));
            return Opened::Failed;
        }
    }
    return Opened::Open;
}

ProgressJournal::Opened ProgressJournal::ensureOpen(Need need)
{
    if (m_open)
        return Opened::Open;
    close();
    Opened opened = openFile(need);
    if (opened == Opened::NotADatabase) {
        close();
        opened = moveAside() ? openFile(need) : Opened::Failed;
    }
    m_open = opened == Opened::Open;
    if (!m_open)
        close();
    return opened;
}

void ProgressJournal::keep(const JudgedAnswer& answer)
{
    if (!skillOf(answer.method) || ensureOpen(Need::Write) != Opened::Open)
        return;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(
        QStringLiteral("INSERT INTO answers(at_utc, screen, number, typed, \"right\") VALUES(?, ?, ?, ?, ?)"));
    query.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    query.addBindValue(screenWord(answer.method));
    query.addBindValue(answer.number);
    query.addBindValue(answer.typed.isNull() ? QStringLiteral("") : answer.typed);  // a null text binds NULL
    query.addBindValue(answer.right ? 1 : 0);
    if (!query.exec()) {
        reportFailure(reasonOf(query.lastError()));
        return;
    }
    clearFailure();
    emit changed();
}

std::optional<SkillRecord> ProgressJournal::readRecord(Skill skill)
{
    SkillRecord record{};
    const Opened opened = ensureOpen(Need::Read);
    if (opened != Opened::Open)
        return opened == Opened::Failed ? std::nullopt : std::optional<SkillRecord>(record);
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT number, asked, \"right\", right_in_row, last_utc FROM tally WHERE skill = ?"));
    query.addBindValue(skillWord(skill));
    if (!query.exec()) {
        reportFailure(reasonOf(query.lastError()));
        return std::nullopt;
    }
    while (query.next()) {
        const int n = query.value(0).toInt();
        if (n < 0 || n > kHighestNumber)
            continue;
        NumberRecord& entry = record[static_cast<std::size_t>(n)];
        entry.asked = query.value(1).toInt();
        entry.right = query.value(2).toInt();
        entry.rightInRow = query.value(3).toInt();
        entry.lastAnswer = QDateTime::fromString(query.value(4).toString(), Qt::ISODateWithMs);
    }
    return record;
}

std::optional<SkillRecord> ProgressJournal::record(Skill skill)
{
    // Read afresh each time: another running copy may have kept answers since.
    return readRecord(skill);
}

std::optional<NumberStates> ProgressJournal::practiceStates(Skill skill)
{
    if (!bringsMissedBack())
        return std::nullopt;
    const std::optional<SkillRecord> known = record(skill);
    if (!known)
        return std::nullopt;
    return statesOf(*known);
}

bool ProgressJournal::bringsMissedBack()
{
    if (ensureOpen(Need::Read) != Opened::Open)
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT value FROM settings WHERE key = ?"));
    query.addBindValue(kBringsMissedBackKey);
    return query.exec() && query.next() && query.value(0).toString() == QLatin1String("on");
}

bool ProgressJournal::setBringsMissedBack(bool on)
{
    if (ensureOpen(Need::Write) != Opened::Open)
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)"));
    query.addBindValue(kBringsMissedBackKey);
    query.addBindValue(on ? QStringLiteral("on") : QStringLiteral("off"));
    if (!query.exec()) {
        reportFailure(reasonOf(query.lastError()));
        return false;
    }
    clearFailure();
    emit changed();
    return true;
}

bool ProgressJournal::forget()
{
    const Opened opened = ensureOpen(Need::Read);
    if (opened != Opened::Open)
        return opened == Opened::Empty;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    const bool emptied = query.exec(QStringLiteral("BEGIN IMMEDIATE")) &&
                         query.exec(QStringLiteral("DELETE FROM answers")) &&
                         query.exec(QStringLiteral("DELETE FROM tally")) && query.exec(QStringLiteral("COMMIT"));
    if (!emptied) {
        const QSqlError error = query.lastError();
        query.exec(QStringLiteral("ROLLBACK"));
        reportFailure(reasonOf(error));
        return false;
    }
    clearFailure();
    emit changed();
    return true;
}

std::optional<QString> ProgressJournal::exportCsv(const QString& path, NumberNames names)
{
    const std::optional<SkillRecord> byName = record(Skill::Name);
    const std::optional<SkillRecord> byNumber = record(Skill::Number);
    if (!byName || !byNumber)
        return problem();
    QByteArray text = kProgressCsvHeader.toUtf8() + '\n';
    for (int n = 0; n <= kHighestNumber; ++n) {
        for (Skill skill : {Skill::Name, Skill::Number}) {
            const NumberRecord& entry = (skill == Skill::Name ? *byName : *byNumber)[static_cast<std::size_t>(n)];
            const QString last = entry.lastAnswer.isValid() ? entry.lastAnswer.toString(Qt::ISODate) : QString();
            const QStringList fields = {QString::number(n),
                                        csvField(names[static_cast<std::size_t>(n)]),
                                        skillWord(skill),
                                        QString::number(entry.asked),
                                        QString::number(entry.right),
                                        QString::number(entry.wrong()),
                                        last,
                                        stateWord(numberState(entry))};
            text += fields.join(QLatin1Char(',')).toUtf8() + '\n';
        }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}
