#pragma once

#include "drill/answerjournal.h"

#include <QList>

#include <optional>

// Records every answer handed on; answers the practice states from a table, or nothing.
class FakeJournal final : public AnswerJournal {
public:
    void keep(const JudgedAnswer& answer) override { kept.append(answer); }
    std::optional<NumberStates> practiceStates(Skill skill, NumbersLanguage language) override
    {
        asked.append(skill);
        askedIn.append(language);
        return states;
    }

    QList<JudgedAnswer> kept;
    QList<Skill> asked;
    QList<NumbersLanguage> askedIn;
    std::optional<NumberStates> states;
};
