#pragma once

#include "data/tables.h"
#include "drill/drillsession.h"
#include "screens/drillscreenspec.h"

#include <QDir>
#include <QList>
#include <QSet>
#include <QSize>
#include <QWidget>

#include <array>
#include <functional>

class AnswerJournal;
class Announcer;
class CountingPanel;
class Platform;
class PictureStore;
class Prompts;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RandomSource;
class ScreenHost;

// What a drill screen works with; every part outlives the screen.
struct DrillServices {
    DrillState& drill;  // shared by every drill screen
    NameTable& names;
    ColorTable& colors;
    RandomSource& random;
    // The folder of the data files: where a screen that rebuilds the tables on opening
    // writes the name and colour lists.
    QDir dataFolder;
    Platform& platform;
    Prompts& prompts;
    ScreenHost& host;
    PictureStore& pictures;
    // Where each judged answer goes; none: answers are judged and scored only.
    AnswerJournal* journal = nullptr;
    // The names in a numbers language other than English; English names are `names`.
    // Empty: the screen stays with English.
    NamesOf namesOf = {};
};

// One of the five drill screens, configured by its row of the family table. Its
// drill session holds the rules; the screen forwards clicks to it and draws what it
// returns. Its actions "Help" and "Exit" are its menu. Opening runs when it is
// constructed.
class DrillScreen final : public QWidget {
    Q_OBJECT
public:
    // Called with the current text of the screen's number label (Label1), whichever
    // click target of the screen was clicked, and the language to say it in. An empty
    // handler does nothing.
    using HearHandler = std::function<void(const QString& numberLabelText, NumbersLanguage language)>;

    DrillScreen(const DrillScreenSpec& spec, const DrillServices& services, HearHandler hear,
                QWidget* parent = nullptr);

    // The client area: the designed size, grown to hold every control placed on it.
    [[nodiscard]] QSize sizeHint() const override;

    // The names shown, judged and heard from now on are in this language: the shown
    // number's name and correct answer change at once, the score stays.
    void setNumbersLanguage(NumbersLanguage language);
    [[nodiscard]] NumbersLanguage numbersLanguage() const { return m_session.numbersLanguage(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void placeControls();
    void connectControls();
    void open();
    void nextNumber();
    void checkAnswer();
    void startOver();

    void setScoreVisible(bool visible);
    // False for a control this screen's method never shows; such a control leaves its
    // room to the captions beside it.
    [[nodiscard]] bool canShow(const QWidget* control) const;
    void writeScore(const Score& score);
    // Right, wrong, total and percent, in that order; each caption label's order too.
    void writeScoreValues(const std::array<QString, 4>& texts);
    void writeNumberLabels(const NumberLabels& labels);
    void writeCorrectAnswer(const QString& answer);
    // The row of the language's accented letters shows beside the answer box while the
    // learner types a name in a language that has them.
    void showLetterRow();

    // The value labels beside the score captions.
    struct ScoreLabels {
        QLabel* right = nullptr;    // Label13
        QLabel* wrong = nullptr;    // Label14
        QLabel* total = nullptr;    // Label17
        QLabel* percent = nullptr;  // Label15
    };

    const DrillScreenSpec& m_spec;
    DrillSession m_session;
    NameTable& m_names;
    NamesOf m_namesOf;
    ColorTable& m_colors;
    QDir m_dataFolder;
    Platform& m_platform;
    Prompts& m_prompts;
    ScreenHost& m_host;
    PictureStore& m_pictures;
    HearHandler m_hear;

    QButtonGroup* m_range = nullptr;
    QRadioButton* m_inOrder = nullptr;
    QLabel* m_number = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_picture = nullptr;  // Picture1; null on a screen without it
    QLineEdit* m_typed = nullptr;
    QLineEdit* m_answer = nullptr;
    QWidget* m_letters = nullptr;  // the accented letters; empty and hidden for English
    QLabel* m_feedback = nullptr;
    QList<QLabel*> m_scoreCaptions;
    ScoreLabels m_score;
    QPushButton* m_next = nullptr;
    QPushButton* m_check = nullptr;
    QPushButton* m_startOver = nullptr;
    CountingPanel* m_panel = nullptr;  // Frame4; null on a screen without it
    Announcer* m_announcer = nullptr;
    QSet<QObject*> m_hearTargets;
    QSize m_clientSize;
};
