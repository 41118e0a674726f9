#pragma once

#include "drill/answerjournal.h"

#include <QDateTime>
#include <QString>

#include <array>

// What the journal holds about one number for one skill.
struct NumberRecord {
    int asked = 0;
    int right = 0;
    int rightInRow = 0;    // right answers since the last wrong one, the last answer included
    QDateTime lastAnswer;  // UTC; invalid when never asked
    [[nodiscard]] int wrong() const { return asked - right; }
};

using SkillRecord = std::array<NumberRecord, kHighestNumber + 1>;

// The state rule: not asked yet, missed (the last answer wrong), learning (the last
// right, fewer than three right in a row) or known (the last three right).
[[nodiscard]] NumberState numberState(const NumberRecord& record);
[[nodiscard]] NumberStates statesOf(const SkillRecord& record);

// The state as the teacher's file writes it: "not asked yet", "missed", "learning", "known".
[[nodiscard]] QString stateWord(NumberState state);
// The skill as the teacher's file writes it: "name" or "number".
[[nodiscard]] QString skillWord(Skill skill);
