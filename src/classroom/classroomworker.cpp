/*
 * Talks to the classroom server from the worker thread. ServerConnection opens a named Qt
 * PostgreSQL connection from the libpq service, sets a statement timeout and checks the schema
 * version. It then keeps the connection until close() or lost(). The worker's send() and
 * removeUpTo() each call ensureConnected() first. They report only by signal: sent with the stored
 * ids, removed with the forget time, or failed with a one-line reason. classroomReason() builds
 * that reason from the SQL error, after fail() has passed the connection to lost().
 */
#include "classroom/classroomworker.h"

#include "classroom/classroomservice.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
// SQLSTATEs as the driver gives them in nativeErrorCode().
const QString kQueryCanceled = QStringLiteral("57014");
const QString kInsufficientPrivilege = QStringLiteral("42501");
const QStringList kUnknownObject = {QStringLiteral("42883"), QStringLiteral("3F000"), QStringLiteral("42P01"),
                                    QStringLiteral("42703")};
const QString kCheckViolation = QStringLiteral("23514");
}  // namespace

// The SQLSTATE is tried first. Only when no listed code matches are known phrases searched for in
// the message text, so the order of these checks decides which reason wins.
QString classroomReason(const QSqlError& error)
{
    const QString state = error.nativeErrorCode();
    if (state == kQueryCanceled)
        return ClassroomWorker::tr("the server is too slow");
    if (state == kInsufficientPrivilege)
        return ClassroomWorker::tr("the server does not let this learner send answers");
    if (kUnknownObject.contains(state))
        return ClassroomWorker::tr("the server holds another version of the classroom's tables");
    if (state == kCheckViolation)
        return ClassroomWorker::tr("the server refused an answer");
    // The server's own message is preferred. The driver's text is used when the server gave none.
    const QString text = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    // The match ignores case, so any capitalisation of a phrase counts.
    const auto says = [&text](const char* words) { return text.contains(QLatin1String(words), Qt::CaseInsensitive); };
    if (says("authentication failed") || says("no password supplied") || says("no pg_hba.conf entry") ||
        (says("role") && says("does not exist")))
        return ClassroomWorker::tr("the login was refused");
    if (says("timeout expired"))
        return ClassroomWorker::tr("the server does not answer");
    if (says("could not translate host name"))
        return ClassroomWorker::tr("the server's name is unknown");
    // A missing Unix socket, and a server starting up or shutting down, all read as a refused
    // connection.
    if (says("Connection refused") || says("No such file or directory") || says("starting up") || says("shutting down"))
        return ClassroomWorker::tr("connection refused");
    if (says("server closed the connection") || says("terminating connection") || says("no connection to the server") ||
        says("connection to server was lost"))
        return ClassroomWorker::tr("the connection was lost");
    // Something else: the server's own first line, which names it.
    const QString first = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    // Only the first line is kept. For example, "ERROR: x\nDETAIL: y" gives "ERROR: x", and empty
    // text gives "unknown error".
    return first.isEmpty() ? ClassroomWorker::tr("unknown error") : first;
}

// The name includes this object's address, so each worker registers its own Qt connection. Qt
// connections are looked up by name and belong to the thread that uses them.
ClassroomWorker::ClassroomWorker(ClassroomTimeouts timeouts, QObject* parent)
    : QObject(parent),
      m_server(timeouts, QStringLiteral("tallybird-classroom-%1").arg(reinterpret_cast<quintptr>(this)))
{
}

ClassroomWorker::~ClassroomWorker() = default;

void ClassroomWorker::fail(const QSqlError& error)
{
    m_server.lost();
    emit failed(classroomReason(error));
}

bool ClassroomWorker::ensureConnected()
{
    if (const std::optional<QString> why = m_server.open()) {
        emit failed(*why);
        return false;
    }
    return true;
}

ServerConnection::ServerConnection(ClassroomTimeouts timeouts, const QString& name) : m_timeouts(timeouts), m_name(name)
{
}

ServerConnection::~ServerConnection()
{
    close();
}

// m_connected is cleared even when no connection is registered, so open() always rebuilds after
// close(). The handle lives in its own scope, so no copy is alive when removeDatabase() runs.
void ServerConnection::close()
{
    m_connected = false;
    if (!QSqlDatabase::contains(m_name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase ServerConnection::database() const
{
    // Passing false keeps Qt from reopening here. Callers must go through open() first.
    return QSqlDatabase::database(m_name, false);
}

// Returns nothing on success, else the reason. A connection already marked open is reused.
// Otherwise any old one is dropped and a fresh one is made.
std::optional<QString> ServerConnection::open()
{
    if (m_connected)
        return std::nullopt;
    close();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
    if (!db.isValid()) {
        QSqlDatabase::removeDatabase(m_name);
        return ClassroomWorker::tr("this computer lacks Qt's PostgreSQL driver (package libqt6sql6-psql)");
    }
    // Host, database, port and TLS come from the service. A lost network must not hold
    // a statement for the system's TCP timeout of many minutes.
    db.setConnectOptions(QStringLiteral("service=%1;connect_timeout=%2;tcp_user_timeout=%3;application_name=tallybird")
                             .arg(kClassroomService)
                             .arg(m_timeouts.connectSeconds)
                             .arg(m_timeouts.connectSeconds * 1000 + m_timeouts.statementMs));
    // The TCP user timeout covers a whole connect plus one statement. For example, connectSeconds
    // 5 and statementMs 10000 give 5 × 1000 + 10000 = 15000 ms.
    if (!db.open())
        return classroomReason(db.lastError());
    QSqlQuery query(db);
    // The timeout is a session setting, so each reconnect sets it again. Any failure here leaves
    // m_connected false, so the next call starts over.
    if (!query.exec(QStringLiteral("SET statement_timeout = %1").arg(m_timeouts.statementMs)) ||
        !query.exec(QStringLiteral("SELECT tallybird.schema_version()")) || !query.next())
        return classroomReason(query.lastError());
    // A version mismatch is not remembered. Every later call reconnects and is refused the same
    // way until the versions agree.
    if (query.value(0).toInt() != ClassroomWorker::kServerSchemaVersion)
        return ClassroomWorker::tr("the server holds another version of the classroom's tables");
    m_connected = true;
    return std::nullopt;
}

// A batch goes in one transaction, so either all of its answers are stored or none. An id already
// on the server is skipped by ON CONFLICT but still counts as sent. That way a batch resent after
// a commit whose reply was lost is stored only once.
void ClassroomWorker::send(const QList<OutgoingAnswer>& answers)
{
    if (!ensureConnected())
        return;
    QSqlDatabase db = m_server.database();
    if (!db.transaction()) {
        fail(db.lastError());
        return;
    }
    QSqlQuery query(db);
    // The learner is not sent: the server takes the role that logged in.
    if (!query.prepare(
            QStringLiteral("INSERT INTO tallybird.answers(id, at_utc, screen, language, number, typed, "
                           "\"right\") VALUES (CAST(? AS uuid), ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO NOTHING"))) {
        // The statement's error is kept before rollback, so the reason reported is that of the
        // statement.
        const QSqlError error = query.lastError();
        db.rollback();
        fail(error);
        return;
    }
    QStringList ids;
    for (const OutgoingAnswer& answer : answers) {
        // The bind order must follow the column list of the INSERT.
        query.addBindValue(answer.id);
        query.addBindValue(answer.atUtc);
        query.addBindValue(answer.screen);
        query.addBindValue(answer.language);
        query.addBindValue(answer.number);
        query.addBindValue(answer.typed);
        query.addBindValue(answer.right);
        if (!query.exec()) {
            const QSqlError error = query.lastError();
            db.rollback();
            fail(error);
            return;
        }
        ids.append(answer.id);
    }
    // When the commit fails, sent is never emitted. The whole batch stays unsent in the journal
    // and is tried again later.
    if (!db.commit()) {
        fail(db.lastError());
        return;
    }
    emit sent(ids);
}

// Only the logged-in role's rows are deleted, and only those at or before forgottenAt, so answers
// kept after the Forget survive. removed carries the same time back, so exactly that owed forget
// can be cleared.
void ClassroomWorker::removeUpTo(const QDateTime& forgottenAt)
{
    if (!ensureConnected())
        return;
    QSqlQuery query(m_server.database());
    query.prepare(QStringLiteral("DELETE FROM tallybird.answers WHERE learner = current_user AND at_utc <= ?"));
    query.addBindValue(forgottenAt);
    if (!query.exec()) {
        fail(query.lastError());
        return;
    }
    emit removed(forgottenAt);
}
