/*
 * Builds the learner's progress screen: two grids of ProgressCell buttons, one per skill, each
 * cell coloured and marked by its number's state, plus a numbers-language list, a practice check
 * box and save and forget buttons. refresh reads everything from the LearnerJournal and is
 * connected to its changed signal. When a journal setter refuses a change made through a control,
 * the handler calls refresh to put the control back. The constructor measures the content twice,
 * with the grids side by side and stacked, and sizeHint and resizeEvent choose between those two
 * sizes. Free helpers give each state a colour pair, a word and a drawn mark, shared by the cells
 * and the legend.
 */
#include "screens/progressscreen.h"

#include "platform/prompts.h"
#include "progress/learnerjournal.h"
#include "screens/classview.h"
#include "ui/appinfo.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/screenhost.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Ten cells per grid row. The Up and Down keys move by this many numbers, so the grid placement in
// buildGrid and the arrow steps stay in step only while both use this value.
constexpr int kColumns = 10;
// The legend shows the states in this order.
constexpr NumberState kStates[] = {NumberState::NotAsked, NumberState::Missed, NumberState::Learning,
                                   NumberState::Known};

// Drawn with twice the pixels and a device pixel ratio of 2, so the logical size stays 28 x 20.
// The 27 x 19 box starts half a pixel in so its 1-px outline falls on whole pixels. Inset by 7 px
// at the sides and 3 px at top and bottom, the mark gets a 13 x 13 area.
QPixmap legendSwatch(NumberState state)
{
    const qreal ratio = 2.0;  // sharp on a high-density screen too
    QPixmap pixmap(QSize(28, 20) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const StateLook look = stateLook(state);
    const QRectF box(0.5, 0.5, 27, 19);
    painter.setPen(QPen(look.ink.lighter(150), 1));
    painter.setBrush(look.background);
    painter.drawRect(box);
    paintStateMark(painter, box.adjusted(7, 3, -7, -3), state, look.ink);
    return pixmap;
}
}  // namespace

StateLook stateLook(NumberState state)
{
    // Far apart in lightness as well as in hue, so that the states stay apart in grey.
    switch (state) {
    // NotAsked breaks out to the white-with-black-ink default after the switch, and so does any
    // value outside the four cases.
    case NumberState::NotAsked:
        break;
    case NumberState::Missed:
        return {QColor(0xe0, 0x66, 0x4a), Qt::black};
    case NumberState::Learning:
        return {QColor(0xff, 0xe0, 0x66), Qt::black};
    case NumberState::Known:
        return {QColor(0x2e, 0x7d, 0x32), Qt::white};
    }
    return {Qt::white, Qt::black};
}

QString shownStateWord(NumberState state)
{
    switch (state) {
    // As in stateLook, NotAsked and any unlisted value reach the "not asked yet" word after the
    // switch.
    case NumberState::NotAsked:
        break;
    case NumberState::Missed:
        return ProgressScreen::tr("missed");
    case NumberState::Learning:
        return ProgressScreen::tr("learning");
    case NumberState::Known:
        return ProgressScreen::tr("known");
    }
    return ProgressScreen::tr("not asked yet");
}

void paintStateMark(QPainter& painter, const QRectF& box, NumberState state, const QColor& ink)
{
    // The mark uses the largest square centred in the box. Its inner area is one eighth of a side
    // in from each edge, and the pen is a seventh of the side but never under 1.5. For a 16-px box
    // this gives a pen of about 2.29 and a 12 x 12 inner square starting 2 px in. save and restore
    // leave the caller's pen, brush and hints as they were.
    const qreal side = std::min(box.width(), box.height());
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(ink, std::max(1.5, side / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF inner = square.adjusted(side / 8, side / 8, -side / 8, -side / 8);
    switch (state) {
    case NumberState::NotAsked:
        painter.drawEllipse(inner);
        break;
    case NumberState::Missed:
        painter.drawLine(inner.topLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomLeft());
        break;
    case NumberState::Learning: {
        painter.drawEllipse(inner);
        QPainterPath half;
        half.moveTo(inner.center());
        // Qt angles start at three o'clock and run counter-clockwise, so starting at 90 degrees
        // (the top) and sweeping 180 degrees fills the left half of the ring.
        half.arcTo(inner, 90, 180);
        half.closeSubpath();
        painter.fillPath(half, ink);
        break;
    }
    case NumberState::Known: {
        QPainterPath tick;
        // The tick runs from the middle of the left edge down to 40% across the bottom, then up to
        // the top-right corner.
        tick.moveTo(inner.left(), inner.center().y());
        tick.lineTo(inner.left() + inner.width() * 0.4, inner.bottom());
        tick.lineTo(inner.right(), inner.top());
        painter.drawPath(tick);
        break;
    }
    }
    painter.restore();
}

ProgressCell::ProgressCell(int number, QWidget* parent) : QAbstractButton(parent), m_number(number)
{
    setText(QString::number(number));
    setFont(sansFont(10, true));
    // ClickFocus keeps every cell out of the Tab order. buildGrid and moveRequested hand
    // StrongFocus to one cell per grid.
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ProgressCell::sizeHint() const
{
    // The Fixed size policy set in the constructor makes this the cell's actual size.
    return {52, 30};
}

void ProgressCell::setState(NumberState state, const QString& accessibleName)
{
    m_state = state;
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    update();
}

void ProgressCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const StateLook look = stateLook(m_state);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillRect(rect(), look.background);
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    painter.drawRect(box);
    painter.setPen(look.ink);
    // The digits keep the left part of the cell and leave 70% of its height free at the right for
    // the mark. The mark is a square 55% of the height, 4 px in from the right edge. For the 52 x
    // 30 cell, the box is 51 x 29, the digits run from x 4.5 to about 31.2, and the mark is about
    // 15.95 square, starting at x 31.55.
    const QRectF digits = box.adjusted(4, 0, -box.height() * 0.7, 0);
    painter.drawText(digits, Qt::AlignVCenter | Qt::AlignLeft, text());
    const qreal markSide = box.height() * 0.55;
    const QRectF mark(box.right() - markSide - 4, box.center().y() - markSide / 2, markSide, markSide);
    paintStateMark(painter, mark, m_state, look.ink);
    // The focus shows as a 3-px ring in the palette's highlight colour, drawn over the state's
    // border.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

void ProgressCell::keyPressEvent(QKeyEvent* event)
{
    // The arrow keys only ask to move; the grid's handler decides whether the target exists.
    // Because the step is a plain offset, Right on the last cell of a row moves to the first cell
    // of the next row, for example from 9 to 10. Return and Enter click like Space. Every other
    // key goes to QAbstractButton.
    switch (event->key()) {
    case Qt::Key_Left:
        emit moveRequested(-1);
        return;
    case Qt::Key_Right:
        emit moveRequested(1);
        return;
    case Qt::Key_Up:
        emit moveRequested(-kColumns);
        return;
    case Qt::Key_Down:
        emit moveRequested(kColumns);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        return;
    default:
        break;
    }
    QAbstractButton::keyPressEvent(event);
}

ProgressScreen::ProgressScreen(LearnerJournal& journal, NamesOf names, Prompts& prompts, ScreenHost& host,
                               HearHandler hear, QWidget* parent)
    : QWidget(parent),
      m_journal(journal),
      m_namesOf(std::move(names)),
      m_prompts(prompts),
      m_host(host),
      m_hear(std::move(hear)),
      m_grids{{Skill::Name, {}, nullptr}, {Skill::Number, {}, nullptr}}
{
    setWindowTitle(tr("Progress"));
    setFont(sansFont(10));
    // A small screen (a school's 1024 x 768) gets the grids one above the other, and
    // scrolls: every cell stays whole and readable.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    auto* layout = new QVBoxLayout(content);

    // The problem and waiting lines show dark red, selectable text. refresh hides each of them
    // while its text is empty.
    m_problem = named(new QLabel(content), "lblProblem");
    m_problem->setWordWrap(true);
    m_problem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setTextColor(m_problem, QColor(0xa0, 0x10, 0x10));
    layout->addWidget(m_problem);
    m_waiting = named(new QLabel(content), "lblWaiting");
    m_waiting->setWordWrap(true);
    m_waiting->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setTextColor(m_waiting, QColor(0xa0, 0x10, 0x10));
    layout->addWidget(m_waiting);

    // Each language in its own name, so that a child finds theirs whatever the screens speak.
    auto* languageRow = new QHBoxLayout;
    auto* languageCaption = new QLabel(tr("Numbers in:"), content);
    m_numbersLanguage = named(new QComboBox(content), "cboNumbersLanguage");
    // Each item carries its language code as data; refresh and the index handler find the language
    // through that code.
    for (NumbersLanguage language : kNumbersLanguages)
        m_numbersLanguage->addItem(endonym(language), languageCode(language));
    languageCaption->setBuddy(m_numbersLanguage);
    m_numbersLanguage->setAccessibleName(tr("Numbers in:"));
    languageRow->addWidget(languageCaption);
    languageRow->addWidget(m_numbersLanguage);
    languageRow->addStretch();
    layout->addLayout(languageRow);

    m_gridRow = new QBoxLayout(QBoxLayout::LeftToRight);
    m_gridRow->addWidget(buildGrid(m_grids[0], tr("Names"), "grdNames"));
    m_gridRow->addWidget(buildGrid(m_grids[1], tr("Numbers"), "grdNumbers"));
    layout->addLayout(m_gridRow);

    m_practice = named(new QCheckBox(tr("Mixed brings back the numbers I missed"), content), "chkPractice");
    layout->addWidget(m_practice);
    auto* buttons = new QHBoxLayout;
    QPushButton* save = named(makeButton(content, tr("Save for the teacher…")), "cmdSave");
    QPushButton* forget = named(makeButton(content, tr("Forget my answers…")), "cmdForget");
    buttons->addWidget(save);
    buttons->addWidget(forget);
    buttons->addStretch();
    layout->addLayout(buttons);
    m_saved = named(new QLabel(content), "lblSaved");
    m_saved->setWordWrap(true);
    m_saved->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_saved->hide();
    layout->addWidget(m_saved);
    layout->addStretch();
    scroll->setWidget(content);
    // The side-by-side hint is taken first. The direction is then flipped and the layout
    // invalidated so that the stacked hint is measured afresh, and finally the direction is put
    // back. Both sizes stay fixed from here on.
    m_sideBySide = content->sizeHint();
    m_gridRow->setDirection(QBoxLayout::TopToBottom);
    layout->invalidate();  // the outer layout keeps its hint until told
    m_stacked = content->sizeHint();
    m_gridRow->setDirection(QBoxLayout::LeftToRight);
    layout->invalidate();
    m_scroll = scroll;
    m_content = layout;

    connect(save, &QPushButton::clicked, this, &ProgressScreen::saveForTheTeacher);
    connect(forget, &QPushButton::clicked, this, &ProgressScreen::forgetAnswers);
    connect(m_practice, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_journal.setBringsMissedBack(on))
            refresh();  // not kept: the box shows what holds
    });
    connect(m_numbersLanguage, &QComboBox::currentIndexChanged, this, [this](int index) {
        const std::optional<NumbersLanguage> language = languageFromCode(m_numbersLanguage->itemData(index).toString());
        if (!language || !m_journal.setNumbersLanguage(*language))
            refresh();  // not kept: the list shows what holds
    });
    // Every journal change redraws the whole screen, including changes made through this screen's
    // own controls.
    connect(&m_journal, &LearnerJournal::changed, this, &ProgressScreen::refresh);

    auto* help = named(new QAction(tr("Help"), this), "mnuHelp");
    auto* exit = named(new QAction(tr("Exit"), this), "mnuExit");
    addAction(help);
    addAction(exit);
    // Help opens or brings forward the frmHelp7 screen through the host. Exit asks the host to
    // close this screen by its object name.
    connect(help, &QAction::triggered, this, [this] { m_host.openOrActivate(QLatin1String(ScreenName::frmHelp7)); });
    connect(exit, &QAction::triggered, this, [this] { m_host.closeScreen(objectName()); });

    // refresh runs before the focus is set, so the first cell already has its name and state. That
    // cell is the one buildGrid made the Names grid's Tab stop.
    refresh();
    m_grids[0].cells.first()->setFocus();
}

QSize ProgressScreen::sizeHint() const
{
    // The whole content, the grids side by side where the area the screen opens in is
    // wide enough, else one above the other; the host fits it into a smaller area.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int frame = 2 * style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    // The screen sits in a window, which sits in the area, so the area is the parent's parent. The
    // grids go side by side when that area holds the side-by-side width plus a scroll bar and two
    // window frames, or when there is no area at all. A scroll bar's extent is added in both
    // directions so the content fits even when bars show.
    const QWidget* window = parentWidget();
    const QWidget* area = window ? window->parentWidget() : nullptr;
    const bool sideBySide = !area || area->width() >= m_sideBySide.width() + bar + frame;
    return (sideBySide ? m_sideBySide : m_stacked) + QSize(bar, bar);
}

void ProgressScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The viewport's width is compared, not the screen's, so a vertical scroll bar that takes room
    // can turn the grids to stacked. The direction is set only when it differs.
    const QBoxLayout::Direction direction =
        m_scroll->viewport()->width() >= m_sideBySide.width() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_gridRow->direction() != direction)
        m_gridRow->setDirection(direction);
}

QWidget* ProgressScreen::buildGrid(Grid& grid, const QString& title, const char* name)
{
    auto* box = named(new QGroupBox(title, this), name);
    auto* layout = new QVBoxLayout(box);
    auto* cells = new QGridLayout;
    cells->setSpacing(2);
    // Number n goes to row n / kColumns and column n % kColumns, so 37 sits at row 3, column 7. A
    // cell's position in grid.cells equals its number, and the move handler indexes by that.
    for (int n = 0; n <= kHighestNumber; ++n) {
        auto* cell = new ProgressCell(n, box);
        cell->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name), QString::number(n)));
        cells->addWidget(cell, n / kColumns, n % kColumns);
        grid.cells.append(cell);
        connect(cell, &QAbstractButton::clicked, this, [this, n] {
            // The language is read when the cell is clicked, so it is the one refresh last took
            // from the journal. With no handler, a click does nothing.
            if (m_hear)
                m_hear(n, m_language);
        });
        // grid refers into m_grids, which lives as long as the screen that owns the cells.
        connect(cell, &ProgressCell::moveRequested, this, [&grid, n](int step) {
            const int target = n + step;
            // A move past either end is ignored: Up from 5 asks for -5 and nothing happens.
            if (target < 0 || target > kHighestNumber)
                return;
            // One cell of the grid is in the Tab order: the one last moved to.
            for (ProgressCell* other : std::as_const(grid.cells))
                other->setFocusPolicy(Qt::ClickFocus);
            ProgressCell* next = grid.cells[target];
            next->setFocusPolicy(Qt::StrongFocus);
            next->setFocus(Qt::OtherFocusReason);
        });
    }
    // Until an arrow key moves the focus, the grid's Tab stop is its first cell.
    grid.cells.first()->setFocusPolicy(Qt::StrongFocus);
    layout->addLayout(cells);

    auto* legend = new QHBoxLayout;
    for (NumberState state : kStates) {
        auto* swatch = new QLabel(box);
        swatch->setPixmap(legendSwatch(state));
        // The swatch's accessible name is the same word as the label beside it, so a screen reader
        // announces the picture too.
        swatch->setAccessibleName(shownStateWord(state));
        legend->addWidget(swatch);
        legend->addWidget(new QLabel(shownStateWord(state), box));
        legend->addSpacing(8);
    }
    legend->addStretch();
    layout->addLayout(legend);
    // mid(3) drops the first three characters of the grid's name, so "grdNames" gives
    // "lblKnownNames".
    grid.known = named(new QLabel(box), QStringLiteral("lblKnown%1").arg(QLatin1String(name).mid(3)));
    grid.known->setFont(sansFont(10, true));
    layout->addWidget(grid.known);
    return box;
}

QString ProgressScreen::cellName(int number, const NumberRecord& record) const
{
    // m_namesOf(m_language) gives the spoken names indexed by number. A number learning with 2
    // right of 3 asked reads "7, <its name>: learning, 2 of 3 right".
    const QString name = m_namesOf(m_language)[static_cast<std::size_t>(number)];
    const NumberState state = numberState(record);
    if (state == NumberState::NotAsked)
        return tr("%1, %2: not asked yet").arg(QString::number(number), name);
    return tr("%1, %2: %3, %4 of %5 right")
        .arg(QString::number(number), name, shownStateWord(state), QString::number(record.right),
             QString::number(record.asked));
}

void ProgressScreen::showRecord(Grid& grid)
{
    // A skill with no record in this language falls back to a default-constructed SkillRecord. The
    // count line reads "Known: k of kHighestNumber + 1".
    const SkillRecord record = m_journal.record(grid.skill, m_language).value_or(SkillRecord{});
    int known = 0;
    for (int n = 0; n <= kHighestNumber; ++n) {
        const NumberRecord& entry = record[static_cast<std::size_t>(n)];
        const NumberState state = numberState(entry);
        known += state == NumberState::Known ? 1 : 0;
        grid.cells[n]->setState(state, cellName(n, entry));
    }
    grid.known->setText(tr("Known: %1 of %2").arg(known).arg(kHighestNumber + 1));
    // Heard after each cell of the grid as the focus reaches it: a screen reader reads
    // neither the line beside the grid nor a group's description.
    for (ProgressCell* cell : std::as_const(grid.cells))
        cell->setAccessibleDescription(grid.known->text());
}

void ProgressScreen::refresh()
{
    m_language = m_journal.numbersLanguage();
    // If the code is not among the items, findData gives -1 and the list shows no selection. The
    // signal blockers here and below stop the journal's own values from being written back into
    // its setters.
    const int chosen = m_numbersLanguage->findData(languageCode(m_language));
    if (m_numbersLanguage->currentIndex() != chosen) {
        const QSignalBlocker quiet(m_numbersLanguage);
        m_numbersLanguage->setCurrentIndex(chosen);
    }
    for (Grid& grid : m_grids)
        showRecord(grid);
    const bool on = m_journal.bringsMissedBack();
    if (m_practice->isChecked() != on) {
        const QSignalBlocker quiet(m_practice);
        m_practice->setChecked(on);
    }
    // Read last: reading may itself find the problem.
    const QString problem = m_journal.problem();
    m_problem->setText(problem);
    m_problem->setAccessibleName(problem);
    m_problem->setVisible(!problem.isEmpty());
    const QString waiting = m_journal.waitingLine();
    m_waiting->setText(waiting);
    m_waiting->setAccessibleName(waiting);
    m_waiting->setVisible(!waiting.isEmpty());
}

// The controls are found by object name and hidden, not deleted. The language caption is found as
// the label whose buddy is the list.
void ProgressScreen::makeReadOnly()
{
    for (const char* name : {"chkPractice", "cmdSave", "cmdForget"}) {
        if (auto* control = findChild<QWidget*>(QLatin1String(name)))
            control->hide();
    }
    // The grids show the language they were read in; the learner's choice is not the teacher's.
    m_numbersLanguage->hide();
    for (auto* label : findChildren<QLabel*>()) {
        if (label->buddy() == m_numbersLanguage)
            label->hide();
    }
}

void ProgressScreen::offerClassView(ClassData& data)
{
    // A second call does nothing. Index 2 puts the view after the problem and waiting lines and
    // above the language row and grids.
    if (m_classView)
        return;
    m_classView = new ClassView(data, m_namesOf, m_prompts, m_host, m_hear, m_content->parentWidget());
    m_content->insertWidget(2, m_classView);
}

void ProgressScreen::saveForTheTeacher()
{
    // A teacher collects one file from each learner: its name says whose and from when.
    QString learner = qEnvironmentVariable("LOGNAME", qEnvironmentVariable("USER", QDir::home().dirName()));
    // The learner comes from LOGNAME, else USER, else the home folder's name. Each run of
    // characters that are not word characters, dots or hyphens becomes one hyphen, so "first last"
    // gives "first-last". The date follows in ISO form.
    learner.replace(QRegularExpression(QStringLiteral("[^\\w.-]+")), QStringLiteral("-"));
    const QString suggested =
        QStringLiteral("tallybird-progress-%1-%2.csv").arg(learner, QDate::currentDate().toString(Qt::ISODate));
    const QString path =
        m_prompts.saveFileName(tr("Save for the teacher"), QDir::home().filePath(suggested), tr("CSV files (*.csv)"));
    // An empty path returns without writing anything.
    if (path.isEmpty())
        return;
    // exportCsv returns an error text on failure and nothing on success. On failure an earlier
    // "saved" line is hidden so it cannot point to a file this attempt did not write.
    if (const std::optional<QString> error = m_journal.exportCsv(path, m_namesOf)) {
        m_saved->hide();
        m_prompts.message(*error, kAppTitle);
        return;
    }
    const QString saved = tr("Saved for the teacher as \"%1\".").arg(QDir::toNativeSeparators(path));
    m_saved->setText(saved);
    m_saved->setAccessibleName(saved);
    m_saved->show();
}

void ProgressScreen::forgetAnswers()
{
    if (!m_prompts.confirm(tr("Forget every answer kept for this user? The pictures of the names and the numbers "
                              "start again from \"not asked yet\"."),
                           kAppTitle))
        return;
    // On failure the message carries the journal's problem text. Success shows nothing here.
    if (!m_journal.forget())
        m_prompts.message(tr("The answers could not be forgotten: %1").arg(m_journal.problem()), kAppTitle);
}
