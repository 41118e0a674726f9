#pragma once

#include "progress/answeroutbox.h"

#include <QDateTime>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

class QSqlError;

// How long the school's server is given before it counts as not answering.
struct ClassroomTimeouts {
    int connectSeconds = 5;
    int statementMs = 5000;
};

// One connection to the school's server under a name of its own, for the thread that
// made it. Made at the first use through libpq's service "tallybird" as the system's
// user (libpq's default role; a password, if any, from ~/.pgpass), and made afresh at
// the next use after lost(): a broken connection may look like any error.
class ServerConnection final {
public:
    ServerConnection(ClassroomTimeouts timeouts, const QString& name);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    // Nothing when the connection is open on the tables this program knows; otherwise
    // one line saying why not. A failed query's reason comes from classroomReason().
    [[nodiscard]] std::optional<QString> open();
    // The next open() starts afresh; the old connection is dropped there, once no
    // statement on it is left.
    void lost() { m_connected = false; }
    [[nodiscard]] QSqlDatabase database() const;

private:
    void close();

    ClassroomTimeouts m_timeouts;
    QString m_name;
    bool m_connected = false;
};

// Talks to the school's server, on a thread of its own: every call may block for up
// to the timeouts, so nothing else waits for it. Connects through libpq's service
// "tallybird" as the system's user (libpq's default role), and reconnects after any
// failure. Each call ends with exactly one signal.
class ClassroomWorker final : public QObject {
    Q_OBJECT
public:
    // The layout of the server's tables this program writes.
    static constexpr int kServerSchemaVersion = 1;

    explicit ClassroomWorker(ClassroomTimeouts timeouts, QObject* parent = nullptr);
    ~ClassroomWorker() override;
    ClassroomWorker(const ClassroomWorker&) = delete;
    ClassroomWorker& operator=(const ClassroomWorker&) = delete;

    // Sends the answers in one transaction; one the server already holds is left as it is.
    void send(const QList<OutgoingAnswer>& answers);
    // Removes this learner's answers kept up to `forgottenAt` (the server lets a learner
    // remove no others).
    void removeUpTo(const QDateTime& forgottenAt);

signals:
    void sent(const QStringList& ids);
    void removed(const QDateTime& forgottenAt);
    // `reason`: a few words for the adult, e.g. "connection refused".
    void failed(const QString& reason);

private:
    [[nodiscard]] bool ensureConnected();
    void fail(const QSqlError& error);

    ServerConnection m_server;
};

// A failure of the school's server in a few words for the adult ("connection refused").
[[nodiscard]] QString classroomReason(const QSqlError& error);
