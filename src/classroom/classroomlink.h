#pragma once

#include "classroom/classroomworker.h"
#include "progress/answeroutbox.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QThread>
#include <QTimer>

// Sends the answers the local journal holds unsent to the school's server, in order,
// and a Forget's removal before any answer kept after it. Lives on the GUI thread and
// never waits there: the server is talked to by a ClassroomWorker on a thread of its
// own, one batch at a time. After a failure it tries again after a pause that grows
// from `firstRetryMs` to `longestRetryMs`; a new answer does not shorten the pause.
//
// problem() says in one line how many answers wait and why, while the server fails;
// standard error hears each such reason once. What waits from an earlier run is sent
// as soon as the event loop runs.
class ClassroomLink final : public QObject {
    Q_OBJECT
public:
    struct Timing {
        int firstRetryMs = 1000;
        int longestRetryMs = 30000;
        ClassroomTimeouts server;
    };
    static constexpr int kBatch = 100;

    explicit ClassroomLink(AnswerOutbox& outbox, Timing timing, QObject* parent = nullptr);
    ~ClassroomLink() override;
    ClassroomLink(const ClassroomLink&) = delete;
    ClassroomLink& operator=(const ClassroomLink&) = delete;

    // Something may wait to be sent: sends it unless a batch is on its way or a pause
    // after a failure runs.
    void wake();

    // Answers not yet confirmed by the server, as last counted.
    [[nodiscard]] int waiting() const { return m_waiting; }
    // Why the last attempt failed; empty once the server took a batch.
    [[nodiscard]] QString reason() const { return m_reason; }
    // "12 answers wait for the school's server: connection refused"; empty while all is well.
    [[nodiscard]] QString problem() const;
    void setEchoToStandardError(bool on) { m_echo = on; }

signals:
    // The count of waiting answers or the reason changed.
    void changed();

private:
    void next();
    void onSent(const QStringList& ids);
    void onRemoved(const QDateTime& forgottenAt);
    void onFailed(const QString& reason);
    void recount();
    void setState(int waiting, const QString& reason);

    AnswerOutbox& m_outbox;
    Timing m_timing;
    QThread* m_thread;  // ends with the program if the server holds it at exit
    ClassroomWorker* m_worker;
    QTimer m_pause;
    int m_nextPauseMs;
    bool m_busy = false;
    QList<OutgoingAnswer> m_inFlight;  // the batch the worker has
    int m_waiting = 0;
    QString m_reason;
    bool m_echo = true;
    QSet<QString> m_reported;
};
