/*
 * Stands in for the learner's journal where a school has a server. Each call is forwarded
 * unchanged to the wrapped ProgressJournal. A ClassroomLink built over that same journal sends
 * what it holds. The wrapper adds only two things: the link is woken on each journal change, and
 * waitingLine() reports the link's state.
 */
#include "classroom/classroomjournal.h"

#include "progress/progressjournal.h"

ClassroomJournal::ClassroomJournal(ProgressJournal& journal, ClassroomLink::Timing timing, QObject* parent)
    : LearnerJournal(parent), m_journal(journal), m_link(std::make_unique<ClassroomLink>(journal, timing))
{
    // A kept answer or a Forget shows as a change of the journal, after the operation:
    // the link looks for what to send then, never inside Check Answer.
    connect(&m_journal, &LearnerJournal::changed, m_link.get(), &ClassroomLink::wake);
    // Views listen to this object, not the inner journal. Its changes are therefore relayed, and
    // so are the link's, since waitingLine() depends on the count and reason the link keeps.
    connect(&m_journal, &LearnerJournal::changed, this, &LearnerJournal::changed);
    connect(m_link.get(), &ClassroomLink::changed, this, &LearnerJournal::changed);
}

ClassroomJournal::~ClassroomJournal() = default;

void ClassroomJournal::keep(const JudgedAnswer& answer)
{
    m_journal.keep(answer);
}

std::optional<NumberStates> ClassroomJournal::practiceStates(Skill skill, NumbersLanguage language)
{
    return m_journal.practiceStates(skill, language);
}

std::optional<SkillRecord> ClassroomJournal::record(Skill skill, NumbersLanguage language)
{
    return m_journal.record(skill, language);
}

bool ClassroomJournal::bringsMissedBack()
{
    return m_journal.bringsMissedBack();
}

bool ClassroomJournal::setBringsMissedBack(bool on)
{
    return m_journal.setBringsMissedBack(on);
}

NumbersLanguage ClassroomJournal::numbersLanguage()
{
    return m_journal.numbersLanguage();
}

bool ClassroomJournal::setNumbersLanguage(NumbersLanguage language)
{
    return m_journal.setNumbersLanguage(language);
}

std::optional<QString> ClassroomJournal::exportCsv(const QString& path, const NamesOf& names)
{
    return m_journal.exportCsv(path, names);
}

bool ClassroomJournal::forget()
{
    return m_journal.forget();
}

QString ClassroomJournal::problem() const
{
    return m_journal.problem();
}

// This is empty while the last send succeeded or nothing waits. Otherwise it holds the count and
// the reason, as built by ClassroomLink::problem().
QString ClassroomJournal::waitingLine() const
{
    return m_link->problem();
}
