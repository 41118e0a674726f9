#include "progress/classrecords.h"

#include <algorithm>

namespace {
QString csvField(const QString& value)
{
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\n')) &&
        !value.contains(QLatin1Char('\r')))
        return value;
    QString quoted = value;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
}  // namespace

SkillRecord LearnerRecords::record(Skill skill, NumbersLanguage language) const
{
    const QMap<NumbersLanguage, SkillRecord>& records = skill == Skill::Name ? byName : byNumber;
    return records.value(language, SkillRecord{});
}

LearnerSummary summarize(const SkillRecord& record)
{
    LearnerSummary summary;
    for (const NumberRecord& entry : record) {
        const NumberState state = numberState(entry);
        summary.known += state == NumberState::Known ? 1 : 0;
        summary.missed += state == NumberState::Missed ? 1 : 0;
        if (entry.lastAnswer.isValid() && (!summary.lastAnswer.isValid() || entry.lastAnswer > summary.lastAnswer))
            summary.lastAnswer = entry.lastAnswer;
    }
    return summary;
}

QList<MissedNumber> mostMissed(const ClassRecords& records, Skill skill, NumbersLanguage language, int count)
{
    QList<MissedNumber> numbers;
    for (int n = 0; n <= kHighestNumber; ++n)
        numbers.append({n, 0});
    for (const LearnerRecords& learner : records.learners) {
        const SkillRecord record = learner.record(skill, language);
        for (int n = 0; n <= kHighestNumber; ++n)
            numbers[n].learners += numberState(record[static_cast<std::size_t>(n)]) == NumberState::Missed ? 1 : 0;
    }
    std::stable_sort(numbers.begin(), numbers.end(),
                     [](const MissedNumber& a, const MissedNumber& b) { return a.learners > b.learners; });
    QList<MissedNumber> most;
    for (const MissedNumber& number : std::as_const(numbers)) {
        if (most.size() == count || number.learners == 0)
            break;
        most.append(number);
    }
    return most;
}

QByteArray classCsv(const ClassRecords& records, NumbersLanguage chosen, const NamesOf& names)
{
    QByteArray text = kClassCsvHeader.toUtf8() + '\n';
    for (const LearnerRecords& learner : records.learners) {
        for (NumbersLanguage language : kNumbersLanguages) {
            const bool everyRow = language == chosen;
            if (!everyRow && !learner.byName.contains(language) && !learner.byNumber.contains(language))
                continue;
            const SkillRecord byName = learner.record(Skill::Name, language);
            const SkillRecord byNumber = learner.record(Skill::Number, language);
            const NumberNames spelled = names(language);
            const QString code = languageCode(language);
            for (int n = 0; n <= kHighestNumber; ++n) {
                for (Skill skill : {Skill::Name, Skill::Number}) {
                    const NumberRecord& entry = (skill == Skill::Name ? byName : byNumber)[static_cast<std::size_t>(n)];
                    if (!everyRow && entry.asked == 0)
                        continue;
                    const QString last =
                        entry.lastAnswer.isValid() ? entry.lastAnswer.toUTC().toString(Qt::ISODate) : QString();
                    const QStringList fields = {csvField(learner.learner),
                                                QString::number(n),
                                                csvField(spelled[static_cast<std::size_t>(n)]),
                                                skillWord(skill),
                                                QString::number(entry.asked),
                                                QString::number(entry.right),
                                                QString::number(entry.wrong()),
                                                last,
                                                stateWord(numberState(entry)),
                                                code};
                    text += fields.join(QLatin1Char(',')).toUtf8() + '\n';
                }
            }
        }
    }
    return text;
}
