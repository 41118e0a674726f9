#pragma once

#include "classroom/classroomlink.h"
#include "progress/learnerjournal.h"

#include <memory>

class ProgressJournal;

// The learner's journal where a school has a server: every answer is kept in the local
// journal exactly as without one, and then sent by a ClassroomLink; Forget also goes to
// the server. What waits for the server is said by waitingLine().
class ClassroomJournal final : public LearnerJournal {
    Q_OBJECT
public:
    ClassroomJournal(ProgressJournal& journal, ClassroomLink::Timing timing, QObject* parent = nullptr);
    ~ClassroomJournal() override;
    ClassroomJournal(const ClassroomJournal&) = delete;
    ClassroomJournal& operator=(const ClassroomJournal&) = delete;

    void keep(const JudgedAnswer& answer) override;
    [[nodiscard]] std::optional<NumberStates> practiceStates(Skill skill, NumbersLanguage language) override;
    [[nodiscard]] std::optional<SkillRecord> record(Skill skill,
                                                    NumbersLanguage language = NumbersLanguage::English) override;
    [[nodiscard]] bool bringsMissedBack() override;
    [[nodiscard]] bool setBringsMissedBack(bool on) override;
    [[nodiscard]] NumbersLanguage numbersLanguage() override;
    [[nodiscard]] bool setNumbersLanguage(NumbersLanguage language) override;
    [[nodiscard]] std::optional<QString> exportCsv(const QString& path, const NamesOf& names) override;
    [[nodiscard]] bool forget() override;
    [[nodiscard]] QString problem() const override;
    [[nodiscard]] QString waitingLine() const override;

    [[nodiscard]] ClassroomLink& link() { return *m_link; }

private:
    ProgressJournal& m_journal;
    std::unique_ptr<ClassroomLink> m_link;
};
