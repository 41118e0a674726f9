#pragma once

#include "drill/drillmethod.h"
#include "drill/drillstate.h"
#include "drill/numberslanguage.h"

#include <QString>

#include <array>
#include <optional>

// What a learner practises on an answer screen: typing a number's name, or its digits.
enum class Skill { Name, Number };

// The skill a method asks for; none for Learning, which asks nothing.
[[nodiscard]] std::optional<Skill> skillOf(DrillMethod method);

// How well the learner knows a number for one skill, by the answers judged so far.
enum class NumberState {
    NotAsked,  // no answer yet
    Missed,    // the last answer was wrong
    Learning,  // the last answer was right, fewer than three right in a row
    Known      // the last three answers were right
};

using NumberStates = std::array<NumberState, kHighestNumber + 1>;

// One answer Check Answer judged.
struct JudgedAnswer {
    DrillMethod method = DrillMethod::Learning;
    int number = 0;  // the number asked, 0..100
    QString typed;
    bool right = false;
    NumbersLanguage language = NumbersLanguage::English;  // the language the name was asked in
};

// Where a drill session hands each judged answer on, and where Mixed practice learns
// which numbers to bring back. The session never learns how answers are kept: an
// implementation that cannot keep one says so elsewhere and returns all the same.
class AnswerJournal {
public:
    virtual ~AnswerJournal() = default;
    virtual void keep(const JudgedAnswer& answer) = 0;
    // The state of every number for the skill in the numbers' language when Mixed is to
    // bring missed numbers back; nothing when Mixed picks as it always has. A learner who
    // knows a number's English name has not yet learnt its French one.
    [[nodiscard]] virtual std::optional<NumberStates> practiceStates(Skill skill, NumbersLanguage language) = 0;
};
