/*
 * Works out the teacher's view from the records the server sent: a summary per learner and skill,
 * the numbers most learners miss, and the class's CSV text. Each part reads learners through
 * LearnerRecords::record, which gives an all-not-asked record for a language the learner never
 * answered in. numberState decides what counts as known or missed.
 */
#include "progress/classrecords.h"
#include "progress/progresscsv.h"

#include <algorithm>

SkillRecord LearnerRecords::record(Skill skill, NumbersLanguage language) const
{
    const QMap<NumbersLanguage, SkillRecord>& records = skill == Skill::Name ? byName : byNumber;
    // value() returns the given default when the language is absent from the map.
    return records.value(language, SkillRecord{});
}

LearnerSummary summarize(const SkillRecord& record)
{
    LearnerSummary summary;
    for (const NumberRecord& entry : record) {
        const NumberState state = numberState(entry);
        // Numbers that are learning or not asked add to neither count.
        summary.known += state == NumberState::Known ? 1 : 0;
        summary.missed += state == NumberState::Missed ? 1 : 0;
        // Invalid times are skipped, so a record never asked keeps an invalid lastAnswer.
        if (entry.lastAnswer.isValid() && (!summary.lastAnswer.isValid() || entry.lastAnswer > summary.lastAnswer))
            summary.lastAnswer = entry.lastAnswer;
    }
    return summary;
}

QList<MissedNumber> mostMissed(const ClassRecords& records, Skill skill, NumbersLanguage language, int count)
{
    QList<MissedNumber> numbers;
    // Index n holds number n, so each learner's misses are added by index.
    for (int n = 0; n <= kHighestNumber; ++n)
        numbers.append({n, 0});
    for (const LearnerRecords& learner : records.learners) {
        const SkillRecord record = learner.record(skill, language);
        for (int n = 0; n <= kHighestNumber; ++n)
            numbers[n].learners += numberState(record[static_cast<std::size_t>(n)]) == NumberState::Missed ? 1 : 0;
    }
    // stable_sort keeps equal counts in ascending number order, so the smaller number comes first
    // among ties. For example, counts 7:3, 12:3 and 4:1 come out as 7, 12, 4.
    std::stable_sort(numbers.begin(), numbers.end(),
                     [](const MissedNumber& a, const MissedNumber& b) { return a.learners > b.learners; });
    QList<MissedNumber> most;
    for (const MissedNumber& number : std::as_const(numbers)) {
        // After the sort every zero count sits at the end, so stopping at the first zero drops
        // only numbers nobody misses. A count of 0 gives an empty list.
        if (most.size() == count || number.learners == 0)
            break;
        most.append(number);
    }
    return most;
}

QByteArray classCsv(const ClassRecords& records, NumbersLanguage chosen, const NamesOf& names)
{
    QByteArray text = kClassCsvHeader.toUtf8() + '\n';
    // Rows follow the order of records.learners, each led by the learner's name written as a CSV
    // field.
    for (const LearnerRecords& learner : records.learners) {
        // A record the server sent is always whole, so the rows are never missing.
        text += progressCsvRows(
                    [&learner](Skill skill, NumbersLanguage language) -> std::optional<SkillRecord> {
                        return learner.record(skill, language);
                    },
                    chosen, names, {csvField(learner.learner)})
                    .value_or(QByteArray());
    }
    return text;
}
