/*
 * Applies the state rule to a number's counts and spells states and skills as the teacher's file
 * writes them.
 */
#include "progress/numberrecord.h"

namespace {
constexpr int kKnownAfter = 3;
}

NumberState numberState(const NumberRecord& record)
{
    if (record.asked == 0)
        return NumberState::NotAsked;
    // A wrong answer leaves rightInRow at 0, so a number is missed until a right answer follows.
    // For example, with asked 5: rightInRow 0 is Missed, 2 is Learning, and 3 or more is Known.
    if (record.rightInRow == 0)
        return NumberState::Missed;
    return record.rightInRow < kKnownAfter ? NumberState::Learning : NumberState::Known;
}

NumberStates statesOf(const SkillRecord& record)
{
    NumberStates states{};
    for (std::size_t n = 0; n < record.size(); ++n)
        states[n] = numberState(record[n]);
    return states;
}

QString stateWord(NumberState state)
{
    switch (state) {
    case NumberState::NotAsked:
        break;
    case NumberState::Missed:
        return QStringLiteral("missed");
    case NumberState::Learning:
        return QStringLiteral("learning");
    case NumberState::Known:
        return QStringLiteral("known");
    }
    return QStringLiteral("not asked yet");
}

QString skillWord(Skill skill)
{
    return skill == Skill::Name ? QStringLiteral("name") : QStringLiteral("number");
}
