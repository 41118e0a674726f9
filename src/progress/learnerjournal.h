#pragma once

#include "drill/answerjournal.h"
#include "drill/drillmethod.h"
#include "drill/numberslanguage.h"
#include "progress/numberrecord.h"

#include <QObject>
#include <QString>

#include <optional>

// What the screens need of a learner's journal: keep an answer, read the record, the
// learner's settings, the teacher's file, Forget, and what keeps it from working. How
// and where answers are kept (a file, a school's server) is not theirs to know.
// Operations never stop the caller: one that fails returns, and problem() says why.
//
// changed() comes from the event loop once the operation that caused it is over, never
// from inside one, so that a slot may read the journal again.
class LearnerJournal : public QObject, public AnswerJournal {
    Q_OBJECT
public:
    using QObject::QObject;

    // Every number's record in one numbers language; all "not asked yet" before the first
    // answer. Nothing when the journal cannot be read.
    [[nodiscard]] virtual std::optional<SkillRecord> record(Skill skill,
                                                            NumbersLanguage language = NumbersLanguage::English) = 0;
    [[nodiscard]] virtual bool bringsMissedBack() = 0;
    // False when the setting could not be kept.
    [[nodiscard]] virtual bool setBringsMissedBack(bool on) = 0;
    // The language the learner learns the numbers in; English until chosen otherwise.
    [[nodiscard]] virtual NumbersLanguage numbersLanguage() = 0;
    [[nodiscard]] virtual bool setNumbersLanguage(NumbersLanguage language) = 0;
    // Writes the teacher's file to `path`; one sentence saying what failed, or nothing.
    [[nodiscard]] virtual std::optional<QString> exportCsv(const QString& path, const NamesOf& names) = 0;
    // Forgets every answer of this learner, wherever they are kept. False when it could not.
    [[nodiscard]] virtual bool forget() = 0;

    // One line for the adult: what keeps the journal from working. Empty when all is well.
    [[nodiscard]] virtual QString problem() const = 0;
    // One line for the adult: how many answers wait to reach another place and why.
    // Empty when none wait there.
    [[nodiscard]] virtual QString waitingLine() const { return {}; }

signals:
    // Answers were kept or forgotten, a setting changed, or a line changed.
    void changed();
};
