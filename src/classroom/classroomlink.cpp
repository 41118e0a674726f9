#include "classroom/classroomlink.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <cstdio>

namespace {
// How long the program's end waits for a statement on its way before it leaves the
// thread to the system: what the server did not confirm stays unsent in the journal.
constexpr unsigned long kExitWaitMs = 1000;
}  // namespace

ClassroomLink::ClassroomLink(AnswerOutbox& outbox, Timing timing, QObject* parent)
    : QObject(parent),
      m_outbox(outbox),
      m_timing(timing),
      m_thread(new QThread),
      m_worker(new ClassroomWorker(timing.server)),
      m_nextPauseMs(timing.firstRetryMs)
{
    m_thread->setObjectName(QStringLiteral("classroom"));
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &ClassroomWorker::sent, this, &ClassroomLink::onSent);
    connect(m_worker, &ClassroomWorker::removed, this, &ClassroomLink::onRemoved);
    connect(m_worker, &ClassroomWorker::failed, this, &ClassroomLink::onFailed);
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &ClassroomLink::next);
    m_thread->start();
    recount();
    // What an earlier run left unsent goes now, once the program is under way.
    QMetaObject::invokeMethod(this, &ClassroomLink::wake, Qt::QueuedConnection);
}

ClassroomLink::~ClassroomLink()
{
    QObject::disconnect(m_worker, nullptr, this, nullptr);
    m_thread->quit();
    if (m_thread->wait(kExitWaitMs)) {
        delete m_thread;  // NOLINT(cppcoreguidelines-owning-memory): a QThread cannot be owned while it may outlive us
        return;
    }
    // A statement still waits on the server: destroying a running thread would abort the
    // program, so the thread is left to end with the process.
}

QString ClassroomLink::problem() const
{
    if (m_reason.isEmpty() || m_waiting == 0)
        return {};
    // One answer is its own sentence in every language; %n's forms take the rest.
    if (m_waiting == 1)
        return tr("One answer waits for the school's server: %1").arg(m_reason);
    return tr("%n answers wait for the school's server: %1", nullptr, m_waiting).arg(m_reason);
}

void ClassroomLink::recount()
{
    setState(m_outbox.unsentCount(), m_reason);
}

void ClassroomLink::wake()
{
    if (m_busy || m_pause.isActive()) {
        recount();
        return;
    }
    next();
}

void ClassroomLink::next()
{
    if (m_busy)
        return;
    if (const std::optional<QDateTime> forgotten = m_outbox.forgetOwed()) {
        m_busy = true;
        const QDateTime at = *forgotten;
        QMetaObject::invokeMethod(m_worker, [worker = m_worker, at] { worker->removeUpTo(at); });
        return;
    }
    const QList<OutgoingAnswer> batch = m_outbox.unsent(kBatch);
    recount();
    if (batch.isEmpty())
        return;
    m_busy = true;
    m_inFlight = batch;
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, batch] { worker->send(batch); });
}

void ClassroomLink::onSent(const QStringList& ids)
{
    m_busy = false;
    QList<qint64> keys;
    for (const OutgoingAnswer& answer : std::as_const(m_inFlight)) {
        if (ids.contains(answer.id))
            keys.append(answer.key);
    }
    m_inFlight.clear();
    m_outbox.markSent(keys);
    m_nextPauseMs = m_timing.firstRetryMs;
    setState(m_outbox.unsentCount(), {});
    next();
}

void ClassroomLink::onRemoved(const QDateTime& forgottenAt)
{
    m_busy = false;
    m_outbox.forgetDone(forgottenAt);
    next();
}

void ClassroomLink::onFailed(const QString& reason)
{
    m_busy = false;
    m_inFlight.clear();
    m_pause.start(m_nextPauseMs);
    m_nextPauseMs = std::min(m_nextPauseMs * 2, m_timing.longestRetryMs);
    setState(m_outbox.unsentCount(), reason);
    const QString line = problem();
    if (m_echo && !line.isEmpty() && !m_reported.contains(reason)) {
        m_reported.insert(reason);
        std::fprintf(stderr, "Tallybird: %s\n", qUtf8Printable(line));
    }
}

void ClassroomLink::setState(int waiting, const QString& reason)
{
    if (waiting == m_waiting && reason == m_reason)
        return;
    m_waiting = waiting;
    m_reason = reason;
    emit changed();
}
