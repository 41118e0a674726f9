/*
 * Builds the teacher's class screen and keeps it fed from ClassData. The constructor asks whether
 * the login is a teacher, and each answer that arrives removes the oldest entry from m_asked
 * before its handler runs, so refresh can tell a reading is still under way. A teacher answer
 * leads to a request for the list of classes, and that list leads to a request for the chosen
 * class's records. showRows then rebuilds the learner tree and the most-missed list from m_records
 * for the chosen skill and language, and StateStripDelegate paints each row's number states from
 * cached pixmaps. Activating a row opens a ProgressScreen over a ReadOnlyJournal on the second
 * page. Window activation, seen through filters installed on every ancestor at the first show,
 * calls refresh.
 */
#include "screens/classview.h"

#include "data/datafile.h"
#include "platform/prompts.h"
#include "progress/readonlyjournal.h"
#include "screens/progressscreen.h"
#include "ui/controls.h"
#include "ui/fonts.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Column indexes of the learner tree; ColumnCount is given to setColumnCount, so a new column goes
// before it.
enum Column { Learner, Known, Missed, LastAnswer, Strip, ColumnCount };
// One cell's size in device-independent pixels; the cached pixmap is one pixel taller than
// kCellHeight.
constexpr int kCellWidth = 6;
constexpr int kCellHeight = 16;
// Numeric sort key for each column. It needs its own role because Qt::UserRole on the Strip column
// already holds the state bytes.
constexpr int kSortRole = Qt::UserRole + 1;

// Sorts each column by what it means (a count, a time), not by its text.
class LearnerItem final : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // An item not yet in a tree compares by column 0, the learner's name. Other columns compare by
    // their kSortRole value, with the name breaking ties, so learners with equal counts stay in
    // name order.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == Learner)
            return text(Learner).localeAwareCompare(other.text(Learner)) < 0;
        // A column without a sort key reads as 0.
        const qint64 mine = data(column, kSortRole).toLongLong();
        const qint64 theirs = other.data(column, kSortRole).toLongLong();
        if (mine != theirs)
            return mine < theirs;
        return text(Learner).localeAwareCompare(other.text(Learner)) < 0;
    }
};
}  // namespace

// The base paint is never called, so the selection highlight is filled here by hand before the
// cells are drawn over it.
void StateStripDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, option.palette.highlight());
    // One byte per number, each a NumberState value, as showRows stores it.
    const QByteArray states = index.data(Qt::UserRole).toByteArray();
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Centres the cells vertically: a row of the hinted height, kCellHeight + 6 = 22, puts them 3
    // pixels below the row's top.
    const int top = option.rect.top() + (option.rect.height() - kCellHeight) / 2;
    // Example: number 25 is drawn at left + 2 + 150 + 2, which is 2 cells' worth of ten-gaps plus
    // the 2-pixel margin.
    for (int n = 0; n < states.size(); ++n) {
        // A gap after every ten, so that a number can be found by counting.
        painter->drawPixmap(QPoint(option.rect.left() + 2 + n * kCellWidth + n / 10, top),
                            cell(static_cast<NumberState>(states[n]), ratio));
    }
}

// The cache is indexed by the state's value, so every state must be below 4. It is mutable because
// paint is const. A cell is redrawn only when it was never drawn or the pixel ratio changed, for
// example when the window moves to another screen.
const QPixmap& StateStripDelegate::cell(NumberState state, qreal pixelRatio) const
{
    QPixmap& cached = m_cells.at(static_cast<std::size_t>(state));
    if (!cached.isNull() && qFuzzyCompare(cached.devicePixelRatio(), pixelRatio))
        return cached;
    // At ratio 2.0 this is 12 by 34 device pixels. The box is one pixel narrower than the cell,
    // which leaves a gap between neighbours, and the extra row of height leaves room for the box's
    // bottom edge at y = kCellHeight.
    cached = QPixmap(QSize(kCellWidth, kCellHeight + 1) * pixelRatio);
    cached.setDevicePixelRatio(pixelRatio);
    cached.fill(Qt::transparent);
    QPainter painter(&cached);
    const StateLook look = stateLook(state);
    const QRectF box(0, 0, kCellWidth - 1, kCellHeight);
    painter.fillRect(box, look.background);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.5));
    painter.drawRect(box);
    paintStateMark(painter, box.adjusted(1, 4, -1, -4), state, look.ink);
    return cached;
}

// Width is a 2-pixel margin on each side, every cell, and one pixel per ten-gap. For 101 numbers
// that is 4 + 606 + 10 = 620.
QSize StateStripDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {4 + (kHighestNumber + 1) * kCellWidth + kHighestNumber / 10, kCellHeight + 6};
}

// Counts calendar days in local time, not 24-hour spans: 23:50 one day to 00:10 the next is
// "yesterday". A time after now is clamped to 0 and reads "today".
QString howLongAgo(const QDateTime& when, const QDateTime& now)
{
    if (!when.isValid())
        return ClassView::tr("never");
    const qint64 days = std::max<qint64>(0, when.toLocalTime().date().daysTo(now.toLocalTime().date()));
    if (days == 0)
        return ClassView::tr("today");
    if (days == 1)
        return ClassView::tr("yesterday");
    // %n chooses the translation's plural form.
    return ClassView::tr("%n days ago", nullptr, int(days));
}

ClassView::ClassView(ClassData& data, NamesOf names, Prompts& prompts, ScreenHost& host, HearHandler hear,
                     QWidget* parent)
    : QWidget(parent),
      m_data(data),
      m_namesOf(std::move(names)),
      m_prompts(prompts),
      m_host(host),
      m_hear(std::move(hear))
{
    setObjectName(QStringLiteral("fraClass"));
    hide();  // until the server says the login is a teacher
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* box = new QGroupBox(tr("My classes"), this);
    outer->addWidget(box);
    auto* layout = new QVBoxLayout(box);

    auto* choices = new QHBoxLayout;
    // Sets the label as the combo's buddy, so the & mnemonic focuses the combo. The accessible
    // name drops & and the colon, so "&Class:" becomes "Class".
    const auto labelled = [&](const QString& text, QComboBox* combo, const char* name) {
        auto* label = new QLabel(text, box);
        label->setBuddy(named(combo, name));
        combo->setAccessibleName(QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        choices->addWidget(label);
        choices->addWidget(combo);
        choices->addSpacing(8);
    };
    m_class = new QComboBox(box);
    m_class->setMinimumContentsLength(8);
    labelled(tr("&Class:"), m_class, "cboClass");
    m_skill = new QComboBox(box);
    m_skill->addItem(ProgressScreen::tr("Names"), int(Skill::Name));
    m_skill->addItem(ProgressScreen::tr("Numbers"), int(Skill::Number));
    labelled(tr("&Skill:"), m_skill, "cboSkill");
    m_language = new QComboBox(box);
    for (NumbersLanguage language : kNumbersLanguages)
        m_language->addItem(endonym(language), int(language));
    labelled(tr("&Numbers in:"), m_language, "cboLanguage");
    choices->addStretch();
    m_refresh = named(makeButton(box, tr("&Refresh")), "cmdRefresh");
    choices->addWidget(m_refresh);
    layout->addLayout(choices);

    m_status = named(new QLabel(box), "lblClassStatus");
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->hide();
    layout->addWidget(m_status);

    m_pages = new QStackedWidget(box);
    auto* classPage = new QWidget(m_pages);
    auto* classLayout = new QHBoxLayout(classPage);
    classLayout->setContentsMargins(0, 0, 0, 0);
    m_rows = named(new QTreeWidget(classPage), "lstLearners");
    m_rows->setAccessibleName(tr("Learners"));
    m_rows->setColumnCount(ColumnCount);
    m_rows->setHeaderLabels({tr("Learner"), tr("Known"), tr("Missed"), tr("Last answer"), tr("Numbers 0 to 100")});
    // Who misses most comes first at the first click.
    m_rows->headerItem()->setData(Missed, Qt::InitialSortOrderRole, int(Qt::DescendingOrder));
    m_rows->setRootIsDecorated(false);
    m_rows->setUniformRowHeights(true);
    m_rows->setAllColumnsShowFocus(true);
    // The delegate is parented to the tree and is deleted with it.
    m_rows->setItemDelegateForColumn(Strip, new StateStripDelegate(m_rows));
    m_rows->header()->setStretchLastSection(false);
    m_rows->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Sorting is switched on first, then the initial order is set by learner name.
    m_rows->setSortingEnabled(true);
    m_rows->sortByColumn(Learner, Qt::AscendingOrder);
    m_rows->setMinimumHeight(180);
    classLayout->addWidget(m_rows, 1);

    auto* missedBox = new QVBoxLayout;
    auto* missedTitle = new QLabel(tr("Missed by the most:"), classPage);
    m_missed = named(new QListWidget(classPage), "lstMissed");
    m_missed->setAccessibleName(tr("Missed by the most"));
    missedTitle->setBuddy(m_missed);
    m_missed->setMaximumWidth(110);
    missedBox->addWidget(missedTitle);
    missedBox->addWidget(m_missed);
    classLayout->addLayout(missedBox);
    m_pages->addWidget(classPage);

    auto* learnerPage = new QWidget(m_pages);
    auto* learnerLayout = new QVBoxLayout(learnerPage);
    learnerLayout->setContentsMargins(0, 0, 0, 0);
    auto* learnerTop = new QHBoxLayout;
    QPushButton* back = named(makeButton(learnerPage, tr("&Back to the class")), "cmdBack");
    m_learner = named(new QLabel(learnerPage), "lblLearner");
    m_learner->setFont(sansFont(11, true));
    learnerTop->addWidget(back);
    learnerTop->addWidget(m_learner, 1);
    learnerLayout->addLayout(learnerTop);
    m_pages->addWidget(learnerPage);
    layout->addWidget(m_pages);

    auto* buttons = new QHBoxLayout;
    m_save = named(makeButton(box, tr("Save the class for the teacher…")), "cmdSaveClass");
    buttons->addWidget(m_save);
    buttons->addStretch();
    layout->addLayout(buttons);

    // Each ClassData signal first calls answered() to retire one outstanding request. Only then
    // does the handler run, and it may ask the next question (teacher leads to classes, classes
    // lead to class).
    connect(&m_data, &ClassData::teacher, this, [this](bool isTeacher) {
        answered();
        onTeacher(isTeacher);
    });
    connect(&m_data, &ClassData::classes, this, [this](const QStringList& names) {
        answered();
        onClasses(names);
    });
    connect(&m_data, &ClassData::classRead, this, [this](const ClassRecords& records) {
        answered();
        onClassRead(records);
    });
    connect(&m_data, &ClassData::failed, this, [this](const QString& reason) {
        answered();
        onFailed(reason);
    });
    // activated fires only on the user's choice, not when onClasses refills the combo. The old
    // class's records are cleared so its rows do not stand under the new name while the new class
    // is read.
    connect(m_class, &QComboBox::activated, this, [this] {
        m_records = {};
        showRows();
        ask(Asked::Class);
    });
    // A change of skill or language redraws from the records already held and asks the server
    // nothing.
    connect(m_skill, &QComboBox::currentIndexChanged, this, &ClassView::showRows);
    connect(m_language, &QComboBox::currentIndexChanged, this, &ClassView::showRows);
    connect(m_refresh, &QPushButton::clicked, this, &ClassView::refresh);
    connect(m_save, &QPushButton::clicked, this, &ClassView::saveClass);
    connect(m_rows, &QTreeWidget::itemActivated, this, &ClassView::openLearner);
    connect(back, &QPushButton::clicked, this, [this] {
        m_pages->setCurrentIndex(0);
        m_rows->setFocus();
    });
    // The number to hear is kept in the item's Qt::UserRole by showRows.
    const auto hearItem = [this](QListWidgetItem* item) {
        if (m_hear)
            m_hear(item->data(Qt::UserRole).toInt(), language());
    };
    connect(m_missed, &QListWidget::itemClicked, this, hearItem);
    connect(m_missed, &QListWidget::itemActivated, this, hearItem);

    ask(Asked::Teacher);
}

// The request is recorded before ClassData is called, so an answer emitted at once still finds its
// entry. A class request with no class selected takes its entry back and asks nothing.
void ClassView::ask(Asked what)
{
    m_asked.append(what);
    switch (what) {
    case Asked::Teacher:
        m_data.askTeacher();
        return;
    case Asked::Classes:
        m_data.readClasses();
        return;
    case Asked::Class:
        if (m_class->currentIndex() < 0) {
            m_asked.removeLast();
            return;
        }
        say(tr("Reading the class…"));
        m_data.readClass(m_class->currentText());
        return;
    }
}

// Removes the oldest request. An answer that arrives with nothing outstanding is ignored.
void ClassView::answered()
{
    if (!m_asked.isEmpty())
        m_asked.removeFirst();
}

// Dropped while the login is not known to be a teacher or any request is outstanding, so repeated
// activations never pile up readings.
void ClassView::refresh()
{
    if (!m_teacher || !m_asked.isEmpty())
        return;
    ask(Asked::Classes);
}

void ClassView::onTeacher(bool isTeacher)
{
    m_teacher = isTeacher;
    setVisible(isTeacher);
    if (isTeacher)
        ask(Asked::Classes);
}

// Keeps the previous choice by name. If that class is gone, indexOf gives -1, which max turns into
// 0, the first class. The blocker keeps the clear and refill from emitting change signals.
void ClassView::onClasses(const QStringList& names)
{
    const QString chosen = m_class->currentText();
    {
        const QSignalBlocker quiet(m_class);
        m_class->clear();
        m_class->addItems(names);
        m_class->setCurrentIndex(std::max(0, int(names.indexOf(chosen))));
    }
    // With no classes the combo stays at index -1, and the rows are emptied instead of asking for
    // a class.
    if (names.isEmpty()) {
        m_records = {};
        showRows();
        say(tr("The school's server names no class of yours."));
        return;
    }
    ask(Asked::Class);
}

// Records whose class name differs from the combo's current text are dropped, so a reading
// finished after the choice changed cannot overwrite the new one.
void ClassView::onClassRead(const ClassRecords& records)
{
    if (records.className != m_class->currentText())
        return;  // an answer to an earlier choice
    m_records = records;
    say({});
    showRows();
}

void ClassView::onFailed(const QString& reason)
{
    // A teacher whose server cannot be reached sees the learner's screen only.
    if (!m_teacher)
        return;
    say(tr("The class cannot be read: %1").arg(reason));
}

// An empty line hides the status label altogether.
void ClassView::say(const QString& line)
{
    m_status->setText(line);
    m_status->setAccessibleName(line);
    m_status->setVisible(!line.isEmpty());
}

// Skill and language are read from the item data set in the constructor, not from the visible
// text.
Skill ClassView::skill() const
{
    return static_cast<Skill>(m_skill->currentData().toInt());
}

NumbersLanguage ClassView::language() const
{
    return static_cast<NumbersLanguage>(m_language->currentData().toInt());
}

// The current learner is remembered by name and selected again after the rebuild. Sorting is off
// while the items are added and is switched back on afterwards, which re-sorts them by the column
// the user chose.
void ClassView::showRows()
{
    const QString current = m_rows->currentItem() ? m_rows->currentItem()->text(Learner) : QString();
    m_rows->setSortingEnabled(false);
    m_rows->clear();
    const QDateTime now = m_now();
    const QString total = QString::number(kHighestNumber + 1);
    for (const LearnerRecords& learner : std::as_const(m_records.learners)) {
        const SkillRecord record = learner.record(skill(), language());
        const LearnerSummary summary = summarize(record);
        // counts is indexed by the state's value, so it relies on the four NumberState values 0 to
        // 3, the same range the delegate's cache uses.
        QByteArray states(kHighestNumber + 1, 0);
        int counts[4] = {};
        for (int n = 0; n <= kHighestNumber; ++n) {
            const NumberState state = numberState(record[static_cast<std::size_t>(n)]);
            states[n] = char(state);
            ++counts[int(state)];
        }
        const QString ago = howLongAgo(summary.lastAnswer, now);
        auto* item = new LearnerItem(m_rows);
        item->setText(Learner, learner.learner);
        item->setText(Known, tr("Known: %1 of %2").arg(summary.known).arg(total));
        item->setText(Missed, QString::number(summary.missed));
        item->setText(LastAnswer, ago);
        item->setData(Known, kSortRole, summary.known);
        item->setData(Missed, kSortRole, summary.missed);
        // A learner who never answered gets -1, which sorts before every real time.
        item->setData(LastAnswer, kSortRole,
                      summary.lastAnswer.isValid() ? summary.lastAnswer.toMSecsSinceEpoch() : -1);
        // The strip column sorts by the known count.
        item->setData(Strip, kSortRole, summary.known);
        item->setData(Strip, Qt::UserRole, states);
        // The row as a screen reader says it, in one sentence.
        item->setData(
            Learner, Qt::AccessibleTextRole,
            tr("%1: known %2 of %3, %4 missed, last answer %5")
                .arg(learner.learner, QString::number(summary.known), total, QString::number(summary.missed), ago));
        const QString strip = tr("%1 known, %2 learning, %3 missed, %4 not asked yet")
                                  .arg(counts[int(NumberState::Known)])
                                  .arg(counts[int(NumberState::Learning)])
                                  .arg(counts[int(NumberState::Missed)])
                                  .arg(counts[int(NumberState::NotAsked)]);
        item->setData(Strip, Qt::AccessibleTextRole, strip);
        item->setToolTip(Strip, strip);
        if (learner.learner == current)
            m_rows->setCurrentItem(item);
    }
    // If the remembered learner is gone, the first row becomes current, so keyboard focus always
    // has a row to start from.
    m_rows->setSortingEnabled(true);
    if (!m_rows->currentItem() && m_rows->topLevelItemCount() > 0)
        m_rows->setCurrentItem(m_rows->topLevelItem(0));

    m_missed->clear();
    // The denominator is the class size: a row reads, for example, "7: 5 of 24".
    const QString learners = QString::number(m_records.learners.size());
    for (const MissedNumber& number : mostMissed(m_records, skill(), language())) {
        auto* item = new QListWidgetItem(
            tr("%1: %2 of %3").arg(QString::number(number.number), QString::number(number.learners), learners),
            m_missed);
        item->setData(Qt::UserRole, number.number);
    }
    // Saving is possible only once a class's records are held.
    m_save->setEnabled(!m_records.className.isEmpty());
}

// Finds the learner by the row's displayed name, taking the first match. A row whose learner is no
// longer in m_records opens nothing.
void ClassView::openLearner(QTreeWidgetItem* item)
{
    const QString name = item->text(Learner);
    const auto found = std::find_if(m_records.learners.cbegin(), m_records.learners.cend(),
                                    [&name](const LearnerRecords& learner) { return learner.learner == name; });
    if (found == m_records.learners.cend())
        return;
    // The previous learner's grids are deleted later, not at once, so no signal still running from
    // them is cut short.
    if (m_learnerGrids)
        m_learnerGrids->deleteLater();
    // The journal holds both skills in the language chosen now. It is made without a parent
    // because ProgressScreen takes it by reference, then reparented to the grids so it is deleted
    // with them.
    auto* journal = new ReadOnlyJournal(found->record(Skill::Name, language()),
                                        found->record(Skill::Number, language()), language());
    auto* grids =
        new ProgressScreen(*journal, m_namesOf, m_prompts, m_host, ProgressScreen::HearHandler(), m_pages->widget(1));
    journal->setParent(grids);
    grids->setObjectName(QStringLiteral("frmLearnerProgress"));
    grids->makeReadOnly();
    m_learnerGrids = grids;
    m_pages->widget(1)->layout()->addWidget(grids);
    m_learner->setText(tr("%1, as the learner sees it").arg(name));
    m_pages->setCurrentIndex(1);
    // Focus goes to the back button, found by its object name on the learner page.
    m_pages->widget(1)->findChild<QPushButton*>(QStringLiteral("cmdBack"))->setFocus();
}

// The class name is made filename-friendly: every run of characters other than word characters,
// dots and hyphens becomes one hyphen, so "Year 3/B" becomes "Year-3-B". Today's date is added in
// ISO form.
void ClassView::saveClass()
{
    if (m_records.className.isEmpty())
        return;
    QString className = m_records.className;
    className.replace(QRegularExpression(QStringLiteral("[^\\w.-]+")), QStringLiteral("-"));
    const QString suggested =
        QStringLiteral("tallybird-class-%1-%2.csv").arg(className, QDate::currentDate().toString(Qt::ISODate));
    const QString path = m_prompts.saveFileName(tr("Save the class for the teacher"), QDir::home().filePath(suggested),
                                                ProgressScreen::tr("CSV files (*.csv)"));
    // An empty path means the dialog was cancelled, and nothing is written.
    if (path.isEmpty())
        return;
    const QByteArray text = classCsv(m_records, language(), m_namesOf);
    // replaceWholeFile returns a problem text only when the write fails. The outcome either way is
    // one status line, not a message box.
    if (const std::optional<QString> problem =
            replaceWholeFile(path, text, {.followLink = false, .newFileOwnerOnly = true})) {
        say(tr("The file \"%1\" could not be written: %2").arg(QDir::toNativeSeparators(path), *problem));
        return;
    }
    say(tr("The class was saved as \"%1\".").arg(QDir::toNativeSeparators(path)));
}

void ClassView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Brought back to front, the view reads the class again: the MDI child's frame and
    // the main window hear of it, this widget does not. A refresh asked while a reading
    // is under way is dropped, so hearing of it twice costs nothing.
    if (m_watching)
        return;
    // Set on the first show only, so filters and connections are installed once however often the
    // view is shown again.
    m_watching = true;
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        ancestor->installEventFilter(this);
        if (auto* child = qobject_cast<QMdiSubWindow*>(ancestor))
            connect(child, &QMdiSubWindow::aboutToActivate, this, &ClassView::refresh);
    }
}

// Reacts only to WindowActivate while the view is visible, and passes every event on to the base
// filter, so nothing is consumed.
bool ClassView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && isVisible())
        refresh();
    return QWidget::eventFilter(watched, event);
}
