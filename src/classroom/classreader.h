#pragma once

#include "classroom/classroomworker.h"
#include "progress/classrecords.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <optional>

// What a teacher reads of the school's server, asked on the calling thread: each call
// may wait for the server up to the timeouts. Connects like the sender, through libpq's
// service "tallybird" as the system's user, and reconnects after any failure. Which
// classes and learners a teacher sees is the server's rights' decision alone.
class ClassReading final {
public:
    explicit ClassReading(ClassroomTimeouts timeouts = {});
    ~ClassReading();
    ClassReading(const ClassReading&) = delete;
    ClassReading& operator=(const ClassReading&) = delete;

    // Each returns nothing when it failed; problem() then says why in one line.
    [[nodiscard]] std::optional<bool> isTeacher();
    [[nodiscard]] std::optional<QStringList> classes();
    // A class the login may not read (not theirs, or none of that name) fails with
    // "it is not one of this login's classes".
    [[nodiscard]] std::optional<ClassRecords> readClass(const QString& className);
    [[nodiscard]] QString problem() const { return m_problem; }

private:
    [[nodiscard]] bool ensureConnected();
    void fail(const QSqlError& error);

    ServerConnection m_server;
    QString m_problem;
};

// The class data the teacher's view shows, read by a ClassReading on a thread of its
// own, so that a slow server never holds the screen.
class ServerClassData final : public ClassData {
    Q_OBJECT
public:
    explicit ServerClassData(ClassroomTimeouts timeouts = {}, QObject* parent = nullptr);
    ~ServerClassData() override;
    ServerClassData(const ServerClassData&) = delete;
    ServerClassData& operator=(const ServerClassData&) = delete;

    void askTeacher() override;
    void readClasses() override;
    void readClass(const QString& className) override;

private:
    // Runs ask(ClassReading&) on the worker thread; back on this object's thread, hands
    // what it answered to tell(*this, answer), or emits failed() with the reason.
    template <typename Ask, typename Tell>
    void onWorker(Ask ask, Tell tell);

    QThread* m_thread;   // ends with the program if the server holds it at exit
    QObject* m_context;  // lives on m_thread: what is asked runs there, in order
    ClassReading* m_reading;
};
