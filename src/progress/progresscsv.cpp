/*
 * Writes CSV rows from records fetched through the RecordOf callback, so the same code serves a
 * learner's journal and a class's server records. Languages go in kNumbersLanguages order. Within
 * one language, each number gives its name row, then its number row.
 */
#include "progress/progresscsv.h"

#include <algorithm>

QString csvField(const QString& value)
{
    // A value with none of the four characters goes out as it is. Otherwise it is wrapped in
    // quotes with inner quotes doubled, so a"b becomes "a""b".
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\n')) &&
        !value.contains(QLatin1Char('\r')))
        return value;
    QString quoted = value;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

std::optional<QByteArray> progressCsvRows(const RecordOf& recordOf, NumbersLanguage chosen, const NamesOf& names,
                                          const QStringList& leading)
{
    QByteArray text;
    for (NumbersLanguage language : kNumbersLanguages) {
        const std::optional<SkillRecord> byName = recordOf(Skill::Name, language);
        const std::optional<SkillRecord> byNumber = recordOf(Skill::Number, language);
        // Both skills must be readable in every language: one failed read drops the learner's
        // whole text, not just that language.
        if (!byName || !byNumber)
            return std::nullopt;
        const bool everyRow = language == chosen;
        const auto answered = [](const NumberRecord& entry) { return entry.asked > 0; };
        // A language other than the chosen one is skipped when no number of either skill was ever
        // asked.
        if (!everyRow && std::none_of(byName->begin(), byName->end(), answered) &&
            std::none_of(byNumber->begin(), byNumber->end(), answered))
            continue;
        const NumberNames spelled = names(language);
        const QString code = languageCode(language);
        for (int n = 0; n <= kHighestNumber; ++n) {
            for (Skill skill : {Skill::Name, Skill::Number}) {
                const NumberRecord& entry = (skill == Skill::Name ? *byName : *byNumber)[static_cast<std::size_t>(n)];
                // Outside the chosen language only answered entries get a row, so a number may
                // have its name row without its number row.
                if (!everyRow && !answered(entry))
                    continue;
                // A number never asked leaves last_answer empty rather than writing an invalid
                // date's text.
                const QString last = entry.lastAnswer.isValid() ? entry.lastAnswer.toString(Qt::ISODate) : QString();
                // The spelled name goes through csvField here, while the leading fields are used
                // as the caller wrote them.
                const QStringList fields = leading + QStringList{QString::number(n),
                                                                 csvField(spelled[static_cast<std::size_t>(n)]),
                                                                 skillWord(skill),
                                                                 QString::number(entry.asked),
                                                                 QString::number(entry.right),
                                                                 QString::number(entry.wrong()),
                                                                 last,
                                                                 stateWord(numberState(entry)),
                                                                 code};
                // Each row is encoded as UTF-8 and ends with a bare line feed.
                text += fields.join(QLatin1Char(',')).toUtf8() + '\n';
            }
        }
    }
    return text;
}
