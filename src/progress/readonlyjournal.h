#pragma once

#include "progress/learnerjournal.h"

// A learner's record as read elsewhere (a class on the school's server), shown as the
// learner's own screen shows it and never changed: nothing is kept, set or forgotten.
class ReadOnlyJournal final : public LearnerJournal {
    Q_OBJECT
public:
    ReadOnlyJournal(SkillRecord byName, SkillRecord byNumber, NumbersLanguage language, QObject* parent = nullptr)
        : LearnerJournal(parent), m_byName(byName), m_byNumber(byNumber), m_language(language)
    {
    }

    void keep(const JudgedAnswer&) override {}
    [[nodiscard]] std::optional<NumberStates> practiceStates(Skill skill, NumbersLanguage) override
    {
        return statesOf(skill == Skill::Name ? m_byName : m_byNumber);
    }
    // The one language it was read in, whatever is asked.
    [[nodiscard]] std::optional<SkillRecord> record(Skill skill, NumbersLanguage = NumbersLanguage::English) override
    {
        return skill == Skill::Name ? m_byName : m_byNumber;
    }
    [[nodiscard]] bool bringsMissedBack() override { return false; }
    [[nodiscard]] bool setBringsMissedBack(bool) override { return false; }
    [[nodiscard]] NumbersLanguage numbersLanguage() override { return m_language; }
    [[nodiscard]] bool setNumbersLanguage(NumbersLanguage) override { return false; }
    [[nodiscard]] std::optional<QString> exportCsv(const QString&, const NamesOf&) override
    {
        return tr("Only the learner saves their own answers.");
    }
    [[nodiscard]] bool forget() override { return false; }
    [[nodiscard]] QString problem() const override { return {}; }

private:
    SkillRecord m_byName;
    SkillRecord m_byNumber;
    NumbersLanguage m_language;
};
