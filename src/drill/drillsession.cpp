/*
 * Runs one drill screen's steps over a DrillState shared with the other screens: open resets it,
 * nextNumber picks a number in order or mixed, checkAnswer judges and scores, and startOver clears
 * the counts. m_askedNumber remembers what this screen last showed, because another screen may
 * change the shared currentNumber in between. The optional journal receives each judged answer and
 * can weight mixed picks.
 */
#include "drill/drillsession.h"

#include "drill/namejudging.h"
#include "drill/randomsource.h"
#include "drill/weightedpick.h"

DrillSession::DrillSession(DrillRules rules, DrillState& state, RandomSource& random, NumberNames names,
                           std::span<const QString> colors, AnswerJournal* journal)
    : m_rules(rules), m_state(state), m_random(random), m_names(names), m_colors(colors), m_journal(journal)
{
}

Opening DrillSession::open()
{
    // A default DrillState supplies the start values. The score fields go through ResetScore, and
    // the picture file is reset only on the counting panel.
    const DrillState start;
    m_state.currentNumber = start.currentNumber;
    m_state.colorIndex = start.colorIndex;
    m_state.rangeBound = start.rangeBound;
    ResetScore(m_state);
    if (m_rules.countsPictures)
        m_state.colorFile = start.colorFile;
    m_askedNumber = start.currentNumber;
    return {{numberText(start.currentNumber), m_names[static_cast<std::size_t>(start.currentNumber)]},
            start.rangeBound};
}

void DrillSession::chooseRange(int bound)
{
    m_state.rangeBound = bound;
}

Question DrillSession::nextNumber(DrillOrder order, int screenBound)
{
    if (order == DrillOrder::InOrder) {
        StepInOrder(m_state, screenBound);
    } else {
        const std::optional<Skill> skill = skillOf(m_rules.method);
        // The journal is asked only when there is one and the method has a skill. Learning, no
        // journal, or no states returned falls back to the plain random pick.
        const std::optional<NumberStates> states =
            m_journal && skill ? m_journal->practiceStates(*skill, m_language) : std::nullopt;
        if (states)
            pickWeightedNumber(m_state, m_random, *states);
        else
            PickRandomNumber(m_state, m_random);
    }
    const int n = m_state.currentNumber;
    m_askedNumber = n;
    return {n, {numberText(n), m_names[static_cast<std::size_t>(n)]}, methodSteps(m_rules.method), m_state.colorFile};
}

Verdict DrillSession::checkAnswer(const QString& typed)
{
    // After another screen's Start Over the shared number is -1, and this screen's last asked
    // number is judged instead. For example, asked 7 with currentNumber -1 gives n = 7.
    int n = m_state.currentNumber;
    if (n < 0 || n > kHighestNumber)
        n = m_askedNumber;
    Verdict verdict;
    verdict.expected = expectedAnswer(m_rules.method, n, m_names);
    verdict.right = judge(verdict.expected, typed, &verdict.accentsOnly);
    if (verdict.right)
        ++m_state.numRight;
    else
        ++m_state.numWrong;
    UpdateScore(m_state);
    verdict.score = score();
    // The journal learns what the learner knows: the answer to the number this screen
    // showed, judged against it, even where the verdict follows a number another
    // screen has moved on to since.
    if (m_journal && skillOf(m_rules.method)) {
        // When the shared number has moved, the typed text is judged a second time against the
        // shown number. Only the journal gets that result; the verdict keeps the first.
        const bool rightForShown =
            n == m_askedNumber ? verdict.right : judge(expectedAnswer(m_rules.method, m_askedNumber, m_names), typed);
        m_journal->keep({m_rules.method, m_askedNumber, typed, rightForShown, m_language});
    }
    return verdict;
}

StartedOver DrillSession::startOver()
{
    if (m_rules.countsPictures) {
        // The picture moves to the next ColorTable entry. colorIndex starts at -1, so the first
        // Start Over takes entry 0.
        NextColor(m_state);
        m_state.colorFile = m_colors[static_cast<std::size_t>(m_state.colorIndex)];
    }
    m_state.numRight = 0;
    m_state.numWrong = 0;
    StartedOver result;
    if (m_rules.resetsRangeOnStartOver) {
        m_state.rangeBound = DrillState{}.rangeBound;
        result.rangeToSelect = m_state.rangeBound;
    }
    // -1 makes the next in-order step give 0, and tells checkAnswer there is no current number.
    m_state.currentNumber = -1;
    return result;
}

bool DrillSession::judge(const QString& expected, const QString& typed, bool* accentsOnly) const
{
    // Digits compare exactly. Names go through judgeName, which also reports a miss in the accents
    // only.
    if (skillOf(m_rules.method) != Skill::Name)
        return expected == typed;
    const NameMatch match = judgeName(m_language, expected, typed);
    if (accentsOnly)
        *accentsOnly = match == NameMatch::AccentsOnly;
    return match == NameMatch::Right;
}

void DrillSession::setNumbers(NumbersLanguage language, NumberNames names)
{
    m_language = language;
    m_names = names;
}

NumberLabels DrillSession::labelsOf(int number) const
{
    // Out-of-range numbers, such as -1 after Start Over, give empty labels instead of indexing the
    // table.
    if (number < 0 || number > kHighestNumber)
        return {};
    return {numberText(number), m_names[static_cast<std::size_t>(number)]};
}

QString DrillSession::expectedFor(int number) const
{
    if (number < 0 || number > kHighestNumber)
        return {};
    return expectedAnswer(m_rules.method, number, m_names);
}

Score DrillSession::score() const
{
    return {m_state.numRight, m_state.numWrong, m_state.numRight + m_state.numWrong, m_state.percentRight};
}
