#pragma once

#include "drill/answerjournal.h"
#include "drill/drillmethod.h"

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>

class ClassData;
class ClassView;
class LearnerJournal;
class Prompts;
class QCheckBox;
class QComboBox;
class QBoxLayout;
class QLabel;
class QScrollArea;
class ScreenHost;
struct NumberRecord;

// The look of a state: colour and mark together, so that it reads without colour.
struct StateLook {
    QColor background;
    QColor ink;  // the number and the mark
};
[[nodiscard]] StateLook stateLook(NumberState state);
// The state as a person reads it: "not asked yet", "missed", "learning", "known".
[[nodiscard]] QString shownStateWord(NumberState state);

// One number of a grid: its digits, its state's colour and mark. A click, Space or
// Enter asks to hear it; the arrow keys move to the neighbouring number.
class ProgressCell final : public QAbstractButton {
    Q_OBJECT
public:
    ProgressCell(int number, QWidget* parent = nullptr);
    void setState(NumberState state, const QString& accessibleName);
    [[nodiscard]] NumberState state() const { return m_state; }
    [[nodiscard]] int number() const { return m_number; }
    [[nodiscard]] QSize sizeHint() const override;

signals:
    // Rows of ten: an arrow key asks for the number this far away.
    void moveRequested(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_number;
    NumberState m_state = NumberState::NotAsked;
};

// Paints a state's mark into a box: a ring (not asked yet), a cross (missed), a half-
// filled circle (learning) or a tick (known).
void paintStateMark(QPainter& painter, const QRectF& box, NumberState state, const QColor& ink);

// What the learner knows: a grid of 0..100 for the names and one for the numbers, each
// with its legend and count of known numbers, the teacher's file, forgetting, the
// practice setting and the language the numbers are learnt in. It shows the journal as
// it is now, for the chosen numbers language, and follows each change.
class ProgressScreen final : public QWidget {
    Q_OBJECT
public:
    // Called with the number of a cell the learner asked to hear, and its language.
    using HearHandler = std::function<void(int number, NumbersLanguage language)>;

    ProgressScreen(LearnerJournal& journal, NamesOf names, Prompts& prompts, ScreenHost& host, HearHandler hear,
                   QWidget* parent = nullptr);

    // Reads the journal again and redraws every cell.
    void refresh();
    // Shows the grids only, as a teacher sees a learner's: no practice setting, no
    // file, no Forget.
    void makeReadOnly();
    // Offers the teacher's view of their classes above the grids, once the school's
    // server says this login is a teacher.
    void offerClassView(ClassData& data);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Grid {
        Skill skill;
        QList<ProgressCell*> cells;
        QLabel* known = nullptr;
    };
    QWidget* buildGrid(Grid& grid, const QString& title, const char* name);
    void showRecord(Grid& grid);
    void saveForTheTeacher();
    void forgetAnswers();
    [[nodiscard]] QString cellName(int number, const NumberRecord& record) const;

    LearnerJournal& m_journal;
    NamesOf m_namesOf;
    NumbersLanguage m_language = NumbersLanguage::English;
    Prompts& m_prompts;
    ScreenHost& m_host;
    HearHandler m_hear;
    Grid m_grids[2];
    QLabel* m_problem = nullptr;
    QLabel* m_waiting = nullptr;  // answers waiting for another place, and why
    QCheckBox* m_practice = nullptr;
    QComboBox* m_numbersLanguage = nullptr;
    QLabel* m_saved = nullptr;  // where the teacher's file went
    QScrollArea* m_scroll = nullptr;
    QBoxLayout* m_content = nullptr;
    ClassView* m_classView = nullptr;
    QBoxLayout* m_gridRow = nullptr;  // the two grids, side by side where there is room
    QSize m_sideBySide;               // the content's size with the grids side by side
    QSize m_stacked;                  // and with them one above the other
};
