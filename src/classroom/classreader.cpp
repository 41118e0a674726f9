#include "classroom/classreader.h"

#include "classroom/classroomservice.h"

#include <QDateTime>
#include <QMetaObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
constexpr unsigned long kExitWaitMs = 1000;

// Every answer of the class's learners, one row per learner, language, skill and
// number, with what the state rule needs: the right answers since the last wrong one
// are counted on the server, so that only 101 rows per learner and skill travel. One
// pass over the answers, the last wrong one found by a window beside them; the last
// answer's time comes as milliseconds since the epoch, read without the time zones.
const QString kClassRecordsSql = QStringLiteral(R"(
SELECT learner, language, by_name, number, count(*), count(*) FILTER (WHERE "right"),
       count(*) FILTER (WHERE "right" AND (last_wrong IS NULL OR at_utc > last_wrong)),
       floor(extract(epoch FROM max(at_utc)) * 1000)::bigint
FROM (SELECT learner, language, by_name, number, at_utc, "right",
             max(at_utc) FILTER (WHERE NOT "right") OVER (PARTITION BY learner, language, by_name, number)
                 AS last_wrong
      FROM (SELECT learner, language, screen IN ('learn-name', 'test-name') AS by_name, number, at_utc, "right"
            FROM tallybird.answers
            WHERE learner IN (SELECT m.learner FROM tallybird.class_member m WHERE m.class = ?)) a) w
GROUP BY learner, language, by_name, number)");
}  // namespace

ClassReading::ClassReading(ClassroomTimeouts timeouts)
    : m_server(timeouts, QStringLiteral("tallybird-classes-%1").arg(reinterpret_cast<quintptr>(this)))
{
}

ClassReading::~ClassReading() = default;

void ClassReading::fail(const QSqlError& error)
{
    m_server.lost();
    m_problem = classroomReason(error);
}

bool ClassReading::ensureConnected()
{
    m_problem = m_server.open().value_or(QString());
    return m_problem.isEmpty();
}

std::optional<bool> ClassReading::isTeacher()
{
    if (!ensureConnected())
        return std::nullopt;
    QSqlQuery query(m_server.database());
    if (!query.exec(QStringLiteral("SELECT pg_has_role(current_user, 'tallybird_teacher', 'MEMBER')")) ||
        !query.next()) {
        fail(query.lastError());
        return std::nullopt;
    }
    return query.value(0).toBool();
}

std::optional<QStringList> ClassReading::classes()
{
    if (!ensureConnected())
        return std::nullopt;
    QSqlQuery query(m_server.database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
            "SELECT DISTINCT class FROM tallybird.class_teacher WHERE teacher = current_user ORDER BY class"))) {
        fail(query.lastError());
        return std::nullopt;
    }
    QStringList names;
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

std::optional<ClassRecords> ClassReading::readClass(const QString& className)
{
    if (!ensureConnected())
        return std::nullopt;
    QSqlDatabase db = m_server.database();
    // One snapshot: the learners and their answers as of one moment.
    if (!db.transaction()) {
        fail(db.lastError());
        return std::nullopt;
    }
    const auto failed = [&](const QSqlError& error) {
        fail(error);
        db.rollback();
        return std::nullopt;
    };
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY")))
        return failed(query.lastError());
    query.prepare(QStringLiteral(
        "SELECT EXISTS (SELECT FROM tallybird.class_teacher WHERE class = ? AND teacher = current_user)"));
    query.addBindValue(className);
    const bool asked = query.exec() && query.next();
    // A login the server lets read no class at all (a learner's) is refused the question.
    const bool refused = !asked && query.lastError().nativeErrorCode() == QLatin1String("42501");
    if (!asked && !refused)
        return failed(query.lastError());
    if (refused || !query.value(0).toBool()) {
        db.rollback();
        m_problem = ClassroomWorker::tr("it is not one of this login's classes");
        return std::nullopt;
    }
    ClassRecords records{className, {}};
    query.prepare(QStringLiteral("SELECT learner FROM tallybird.class_member WHERE class = ? ORDER BY learner"));
    query.addBindValue(className);
    if (!query.exec())
        return failed(query.lastError());
    QHash<QString, qsizetype> index;
    while (query.next()) {
        const QString learner = query.value(0).toString();
        index.insert(learner, records.learners.size());
        records.learners.append({learner, {}, {}});
    }
    query.prepare(kClassRecordsSql);
    query.addBindValue(className);
    if (!query.exec())
        return failed(query.lastError());
    while (query.next()) {
        const auto row = index.constFind(query.value(0).toString());
        const std::optional<NumbersLanguage> language = languageFromCode(query.value(1).toString());
        const int n = query.value(3).toInt();
        if (row == index.constEnd() || !language || n < 0 || n > kHighestNumber)
            continue;  // a language this program does not know is not shown
        LearnerRecords& learner = records.learners[*row];
        QMap<NumbersLanguage, SkillRecord>& byLanguage = query.value(2).toBool() ? learner.byName : learner.byNumber;
        SkillRecord& record = byLanguage[*language];  // all "not asked yet" when new
        NumberRecord& entry = record[static_cast<std::size_t>(n)];
        entry.asked = query.value(4).toInt();
        entry.right = query.value(5).toInt();
        entry.rightInRow = query.value(6).toInt();
        entry.lastAnswer = QDateTime::fromMSecsSinceEpoch(query.value(7).toLongLong(), Qt::UTC);
    }
    db.commit();
    return records;
}

ServerClassData::ServerClassData(ClassroomTimeouts timeouts, QObject* parent)
    : ClassData(parent), m_thread(new QThread), m_context(new QObject), m_reading(new ClassReading(timeouts))
{
    m_thread->setObjectName(QStringLiteral("classes"));
    m_context->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_context, [context = m_context, reading = m_reading] {
        delete reading;  // NOLINT(cppcoreguidelines-owning-memory): its connection belongs to this thread
        context->deleteLater();
    });
    m_thread->start();
}

ServerClassData::~ServerClassData()
{
    m_thread->quit();
    if (m_thread->wait(kExitWaitMs)) {
        delete m_thread;  // NOLINT(cppcoreguidelines-owning-memory): a QThread cannot be owned while it may outlive us
        return;
    }
    // A statement still waits on the server: the thread is left to end with the process.
}

template <typename Ask, typename Tell>
void ServerClassData::onWorker(Ask ask, Tell tell)
{
    QPointer<ServerClassData> self(this);
    QMetaObject::invokeMethod(m_context, [self, reading = m_reading, ask, tell] {
        const auto answer = ask(*reading);
        const QString problem = reading->problem();
        QMetaObject::invokeMethod(self, [self, answer, problem, tell] {
            if (!self)
                return;
            if (answer)
                tell(*self, *answer);
            else
                emit self->failed(problem);
        });
    });
}

void ServerClassData::askTeacher()
{
    onWorker([](ClassReading& reading) { return reading.isTeacher(); },
             [](ServerClassData& data, bool isTeacher) { emit data.teacher(isTeacher); });
}

void ServerClassData::readClasses()
{
    onWorker([](ClassReading& reading) { return reading.classes(); },
             [](ServerClassData& data, const QStringList& names) { emit data.classes(names); });
}

void ServerClassData::readClass(const QString& className)
{
    onWorker([className](ClassReading& reading) { return reading.readClass(className); },
             [](ServerClassData& data, const ClassRecords& records) { emit data.classRead(records); });
}
