#pragma once

#include "drill/answerjournal.h"
#include "drill/drillmethod.h"
#include "progress/classrecords.h"

#include <QDateTime>
#include <QList>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QWidget>

#include <array>
#include <functional>

class ClassData;
class Prompts;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class ScreenHost;

// Draws a learner's 101 numbers as a strip of small cells in the states' colours and
// marks, from the states kept in the item's Qt::UserRole (one byte per number).
class StateStripDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // One state's cell, drawn once for the screen's pixel ratio: a class of 30 is 3,030
    // cells, and each mark is a path.
    [[nodiscard]] const QPixmap& cell(NumberState state, qreal pixelRatio) const;
    mutable std::array<QPixmap, 4> m_cells;
};

// "today", "yesterday", "3 days ago", or "never" for an invalid time.
[[nodiscard]] QString howLongAgo(const QDateTime& when, const QDateTime& now);

// The teacher's view of a class: the classes the school's server lets this login read,
// one row per learner (known, missed, last answer, the 101 numbers' states) for a skill
// and numbers language, the numbers the most learners miss, one learner's two grids
// read-only, and the class's file. It shows itself only once the server says the login
// is a teacher; a fault is one line on it, never a box.
class ClassView final : public QWidget {
    Q_OBJECT
public:
    using HearHandler = std::function<void(int number, NumbersLanguage language)>;
    using Clock = std::function<QDateTime()>;

    ClassView(ClassData& data, NamesOf names, Prompts& prompts, ScreenHost& host, HearHandler hear,
              QWidget* parent = nullptr);

    // Reads the classes and the chosen class again (nothing while the login is not known
    // to be a teacher, or a reading is under way).
    void refresh();
    void setClock(Clock clock) { m_now = std::move(clock); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class Asked { Teacher, Classes, Class };
    void ask(Asked what);
    void answered();
    void onTeacher(bool isTeacher);
    void onClasses(const QStringList& names);
    void onClassRead(const ClassRecords& records);
    void onFailed(const QString& reason);
    void showRows();
    void openLearner(QTreeWidgetItem* item);
    void saveClass();
    void say(const QString& line);
    [[nodiscard]] Skill skill() const;
    [[nodiscard]] NumbersLanguage language() const;

    ClassData& m_data;
    NamesOf m_namesOf;
    Prompts& m_prompts;
    ScreenHost& m_host;
    HearHandler m_hear;
    Clock m_now = [] { return QDateTime::currentDateTime(); };
    QList<Asked> m_asked;  // each answer comes in the order asked
    bool m_teacher = false;
    bool m_watching = false;
    ClassRecords m_records;
    QComboBox* m_class = nullptr;
    QComboBox* m_skill = nullptr;
    QComboBox* m_language = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_save = nullptr;
    QLabel* m_status = nullptr;
    QStackedWidget* m_pages = nullptr;
    QTreeWidget* m_rows = nullptr;
    QListWidget* m_missed = nullptr;
    QLabel* m_learner = nullptr;
    QWidget* m_learnerGrids = nullptr;
};
