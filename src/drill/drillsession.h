#pragma once

#include "drill/answerjournal.h"
#include "drill/drillmethod.h"
#include "drill/drillstate.h"

#include <QString>

#include <optional>
#include <span>

class RandomSource;

// What sets one drill screen's rules apart from its sisters'.
struct DrillRules {
    DrillMethod method = DrillMethod::Learning;
    bool countsPictures = false;          // the counting panel: its picture restarts on opening, moves on at Start Over
    bool resetsRangeOnStartOver = false;  // Start Over takes the start range again
};

enum class DrillOrder { InOrder, Mixed };

// The number label and the name label.
struct NumberLabels {
    QString number;  // the number text, " 7"
    QString name;
};

// The four score values.
struct Score {
    int right = 0;
    int wrong = 0;
    int total = 0;    // right + wrong, added afresh
    int percent = 0;  // as the last judged answer worked it out
    friend bool operator==(const Score&, const Score&) = default;
};

struct Opening {
    NumberLabels labels;
    int rangeBound = 0;  // the range option to select
};

struct Question {
    int number = 0;  // 0..100
    NumberLabels labels;
    MethodSteps layout{};
    QString colorFile;  // the picture the counting panel fills with
};

struct Verdict {
    bool right = false;
    bool accentsOnly = false;  // wrong, but only in its accents
    QString expected;          // the correct answer, shown beside the learner's
    Score score;
};

struct StartedOver {
    std::optional<int> rangeToSelect;  // the range option Start Over selects, if it selects one
};

// One drill screen's rules over the drill state that every drill screen shares:
// opening, range choice, Next Number, Check Answer, Start Over and the score. It
// knows no widget: the screen forwards the learner's clicks and draws what each
// step returns. The state, random source and tables outlive the session.
class DrillSession {
public:
    // Each judged answer goes to the journal, when there is one; it also tells a mixed
    // pick which numbers to bring back.
    DrillSession(DrillRules rules, DrillState& state, RandomSource& random, NumberNames names,
                 std::span<const QString> colors, AnswerJournal* journal = nullptr);

    // The shared state takes its start values; the labels show 0.
    [[nodiscard]] Opening open();
    // The range option with this bound became the selected one.
    void chooseRange(int bound);
    // In order, the step follows the bound selected on the screen; a mixed pick the shared
    // one, weighted by the journal's states when it asks for that.
    [[nodiscard]] Question nextNumber(DrillOrder order, int screenBound);
    // A name in English is right only when the typed text is the expected answer exactly;
    // in another numbers language as judgeName() compares them; digits exactly. Judges the number
    // this session asked last when another screen's Start Over left none to judge. The
    // journal keeps the answer under the number this screen shows, judged against it.
    [[nodiscard]] Verdict checkAnswer(const QString& typed);
    // The counts start again, and the next step in order gives 0.
    [[nodiscard]] StartedOver startOver();
    [[nodiscard]] Score score() const;

    // The language of the names from now on, and its names; English and the names given
    // at construction until told otherwise. The score and the shown number stay.
    void setNumbers(NumbersLanguage language, NumberNames names);
    [[nodiscard]] NumbersLanguage numbersLanguage() const { return m_language; }
    // The number this screen shows, and its labels and expected answer in today's language.
    [[nodiscard]] int shownNumber() const { return m_askedNumber; }
    [[nodiscard]] NumberLabels labelsOf(int number) const;
    [[nodiscard]] QString expectedFor(int number) const;

private:
    DrillRules m_rules;
    DrillState& m_state;
    RandomSource& m_random;
    NumberNames m_names;
    std::span<const QString> m_colors;
    AnswerJournal* m_journal;
    NumbersLanguage m_language = NumbersLanguage::English;
    int m_askedNumber = 0;

    [[nodiscard]] bool judge(const QString& expected, const QString& typed, bool* accentsOnly = nullptr) const;
};
