#pragma once

#include "drill/answerjournal.h"
#include "drill/drillmethod.h"
#include "drill/numberslanguage.h"
#include "progress/numberrecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// One learner of a class as the school's server holds them: a record per numbers
// language and skill. A language the learner never answered in is absent.
struct LearnerRecords {
    QString learner;
    QMap<NumbersLanguage, SkillRecord> byName;
    QMap<NumbersLanguage, SkillRecord> byNumber;

    // The learner's record of one skill in one language; all "not asked yet" when absent.
    [[nodiscard]] SkillRecord record(Skill skill, NumbersLanguage language) const;
};

// A class as it was read: its learners, sorted by name.
struct ClassRecords {
    QString className;
    QList<LearnerRecords> learners;
};

// What a row of the teacher's view says of one learner for one skill.
struct LearnerSummary {
    int known = 0;
    int missed = 0;
    QDateTime lastAnswer;  // invalid when never asked
};
[[nodiscard]] LearnerSummary summarize(const SkillRecord& record);

// A number and how many learners of the class have it missed now.
struct MissedNumber {
    int number = 0;
    int learners = 0;
};
// The numbers missed by the most learners, most first, then the smaller number; at most
// `count`, and none that nobody misses.
[[nodiscard]] QList<MissedNumber> mostMissed(const ClassRecords& records, Skill skill, NumbersLanguage language,
                                             int count = 10);

// The teacher's file of a whole class: the learner's file's columns with "learner" first.
// Each learner has the 202 rows (number, skill) of `chosen`, and a row for each other
// language, number and skill they answered.
[[nodiscard]] QByteArray classCsv(const ClassRecords& records, NumbersLanguage chosen, const NamesOf& names);
inline const QString kClassCsvHeader =
    QStringLiteral("learner,number,name,skill,asked,right,wrong,last_answer,state,language");

// The classes of the school's server as a teacher reads them. Every call returns at once;
// each ends with exactly one signal, in the order asked. A fault (the server gone, the
// rights withdrawn) comes as failed(), one line for the adult.
class ClassData : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether the login is one of the server's teachers: teacher(bool), or failed().
    virtual void askTeacher() = 0;
    // The classes this teacher may read: classes(QStringList), or failed().
    virtual void readClasses() = 0;
    // One class's learners and their records: classRead(ClassRecords), or failed().
    virtual void readClass(const QString& className) = 0;

signals:
    void teacher(bool isTeacher);
    void classes(const QStringList& names);
    void classRead(const ClassRecords& records);
    void failed(const QString& reason);
};

Q_DECLARE_METATYPE(ClassRecords)
