#include "screens/drillscreen.h"

#include "drill/drillmethod.h"
#include "drill/drillstate.h"
#include "drill/namejudging.h"
#include "platform/platform.h"
#include "platform/prompts.h"
#include "screens/countingpanel.h"
#include "screens/picturestore.h"
#include "ui/announcer.h"
#include "ui/appinfo.h"
#include "ui/captionfit.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/screenhost.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

namespace {
const QString kRightPicture = QStringLiteral("gsmile.bmp");
const QString kWrongPicture = QStringLiteral("bsmile.bmp");

struct RangeOption {
    const char* name;
    int bound;
    const char* caption;  // nullptr: the screen's own caption for "0 - 20"
};
constexpr RangeOption kRangeOptions[] = {
    {"Option1", 10, "0 - 10"}, {"Option2", 20, nullptr}, {"Option3", 50, "0 - 50 "}, {"Option4", 100, "0 - 100"}};

QLabel* drillLabel(QWidget* parent, const char* name, const QString& text, qreal points, bool bold = false)
{
    QLabel* label = named(makeLabel(parent, text), name);
    label->setFont(sansFont(points, bold));
    return label;
}

// Gives a control the text a screen reader says with it as the focus moves to it: its
// accessible description. Emptied first, so that a reader that also speaks a change of
// the focused control's description hears the same text twice when it comes twice.
void say(QWidget* control, const QString& text)
{
    control->setAccessibleDescription(QString());
    control->setAccessibleDescription(text);
}

QLineEdit* drillTextBox(QWidget* parent, const char* name, const QString& accessibleName)
{
    QLineEdit* box = named(makeTextBox(parent, accessibleName), name);
    box->setFont(sansFont(24, true));
    return box;
}

// A long name (quatre-vingt-dix-sept) is drawn a little smaller, whole, rather than cut
// at the box's edge; no English name needs it.
void fitWholeText(QLineEdit* box)
{
    QFont font = sansFont(24, true);
    int pixels = font.pixelSize();
    const QMargins margins = box->textMargins();
    const int room = box->width() - margins.left() - margins.right() - 12;  // frame and the line edit's own margin
    while (pixels > 12 && QFontMetrics(font).horizontalAdvance(box->text()) > room)
        font.setPixelSize(--pixels);
    box->setFont(font);
}
}  // namespace

DrillScreen::DrillScreen(const DrillScreenSpec& spec, const DrillServices& services, HearHandler hear, QWidget* parent)
    : QWidget(parent),
      m_spec(spec),
      m_session({spec.method, spec.hasCountingPanel, spec.resetsRangeOnStartOver}, services.drill, services.random,
                services.names, services.colors, services.journal),
      m_names(services.names),
      m_namesOf(services.namesOf),
      m_colors(services.colors),
      m_dataFolder(services.dataFolder),
      m_platform(services.platform),
      m_prompts(services.prompts),
      m_host(services.host),
      m_pictures(services.pictures),
      m_hear(std::move(hear))
{
    setObjectName(QLatin1String(spec.name));
    setWindowTitle(tr(spec.caption));
    setFont(sansFont(13.5));
    setBackground(this, QColor::fromRgb(spec.background));
    buildControls();
    placeControls();
    connectControls();
    open();
}

QSize DrillScreen::sizeHint() const
{
    return m_clientSize;
}

void DrillScreen::buildControls()
{
    drillLabel(this, "Label8", tr(m_spec.title), 18, true);

    auto* modeFrame = named(new QGroupBox(tr(m_spec.modeFrameCaption), this), "Frame2");
    m_inOrder = named(new QRadioButton(tr("In Order"), modeFrame), "Option5");
    auto* mixed = named(new QRadioButton(tr("Mixed"), modeFrame), "Option6");
    m_inOrder->setChecked(true);

    // The range frame only draws a border: the range options are the screen's own
    // children, made after it so they lie on top.
    auto* rangeFrame = named(new QGroupBox(tr(m_spec.rangeFrameCaption), this), "Frame1");
    if (m_spec.rangeFrameTextColor != 0)
        setTextColor(rangeFrame, QColor::fromRgb(m_spec.rangeFrameTextColor));
    m_range = new QButtonGroup(this);
    for (const RangeOption& option : kRangeOptions) {
        const char* caption = option.caption ? option.caption : m_spec.option2Caption;
        m_range->addButton(named(new QRadioButton(QLatin1String(caption), this), option.name), option.bound);
    }

    drillLabel(this, "Label5", tr("Number"), 24);
    m_number = drillLabel(this, "Label1", QStringLiteral("0"), 24, true);
    drillLabel(this, "Label6", tr("Name"), 24);
    m_name = drillLabel(this, "Label2", QStringLiteral("zero"), 24, true);

    if (m_spec.hasFeedbackPicture) {
        m_picture = named(new QLabel(this), "Picture1");
        m_picture->setAlignment(Qt::AlignCenter);
        m_picture->setAccessibleName(tr("Feedback picture"));
        if (m_spec.pictureOnSystemColor)
            setBackground(m_picture, QGuiApplication::palette().color(QPalette::Window));
    }

    m_typed = drillTextBox(this, "txtName", tr("Your answer"));
    m_answer = drillTextBox(this, "txtAnswer", tr("Correct answer"));
    // What the child types of a long name stays in view whole, as the correct answer does;
    // in English the box is as it always was.
    connect(m_typed, &QLineEdit::textChanged, this, [this] {
        if (m_session.numbersLanguage() == NumbersLanguage::English)
            m_typed->setFont(sansFont(24, true));
        else
            fitWholeText(m_typed);
    });
    if (m_spec.whiteAnswerBox) {
        QPalette palette = m_answer->palette();
        palette.setColor(QPalette::Base, Qt::white);
        m_answer->setPalette(palette);
    }
    m_feedback = drillLabel(this, "Label9", QString(), 13.5);
    // Placed under the answer box in placeControls(); filled for a language with accents.
    m_letters = named(new QWidget(this), "fraLetters");
    auto* letterRow = new QHBoxLayout(m_letters);
    letterRow->setContentsMargins(0, 0, 0, 0);
    letterRow->setSpacing(1);
    m_letters->hide();

    auto scoreLabel = [this](const char* caption, const char* captionText, const char* value) {
        m_scoreCaptions.append(drillLabel(this, caption, tr(captionText), 13.5));
        QLabel* label = drillLabel(this, value, QString(), 13.5);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        return label;
    };
    m_score.right = scoreLabel("Label10", QT_TR_NOOP("No. Right"), "Label13");
    m_score.wrong = scoreLabel("Label11", QT_TR_NOOP("No.Wrong"), "Label14");
    m_score.total = scoreLabel("Label16", QT_TR_NOOP("Total"), "Label17");
    m_score.percent = scoreLabel("Label12", QT_TR_NOOP("Percent"), "Label15");

    m_next = named(makeButton(this, tr("Next Number")), "cmdNext");
    m_check = named(makeButton(this, tr("Check Answer")), "cmdCheck");
    m_startOver = named(makeButton(this, tr("Start Over")), "cmdStartOver");

    // Made last so that no empty or hidden control lying over it takes its clicks.
    if (m_spec.hasCountingPanel)
        m_panel = new CountingPanel(this);
    m_announcer = named(new Announcer(this), "annSpoken");

    auto* help = named(new QAction(tr("Help"), this), "mnuHelp");
    auto* exit = named(new QAction(tr("Exit"), this), "mnuExit");
    addAction(help);
    addAction(exit);
    connect(help, &QAction::triggered, this, [this] { m_host.openOrActivate(QLatin1String(m_spec.helpScreen)); });
    connect(exit, &QAction::triggered, this, [this] { m_host.closeScreen(objectName()); });

    QWidget* const tabOrder[] = {m_typed,
                                 m_letters,
                                 m_check,
                                 m_next,
                                 m_startOver,
                                 m_inOrder,
                                 mixed,
                                 m_range->button(10),
                                 m_range->button(20),
                                 m_range->button(50),
                                 m_range->button(100),
                                 m_answer};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void DrillScreen::placeControls()
{
    // The designed size, grown to the furthest control edge plus a margin.
    QRect used(QPoint(0, 0), QSize(twips(m_spec.designWidth), twips(m_spec.designHeight)));
    const int margin = twips(kClientMarginTwips);
    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const QByteArray name = control->objectName().toLatin1();
        if (const ControlBox* box = controlBox(m_spec, name.constData())) {
            placeTwips(control, {box->left, box->top, box->width, box->height});
            if (control->parentWidget() == this)
                used = used.united(control->geometry().adjusted(0, 0, margin, margin));
        }
    }
    m_clientSize = used.size();
    resize(m_clientSize);
    // Under the answer box, as wide as it, clear of the buttons below.
    const QRect typed = m_typed->geometry();
    m_letters->setGeometry(typed.left(), typed.bottom() + 5, typed.width(), twips(420));

    // Fixed texts fit once; the number and name labels fit at every change.
    const CanShow showable = [this](const QWidget* control) { return canShow(control); };
    for (QWidget* control : controls) {
        const bool fixedLabel = qobject_cast<QLabel*>(control) && control->parentWidget() == this &&
                                control != m_number && control != m_name;
        if (fixedLabel)
            fitText(control, control->font(), showable);
    }
    // The buttons of the screen, and the options of one group, are drawn at one size.
    QList<QList<QWidget*>> rows = {{m_next, m_check, m_startOver}, {}, {}};
    for (QAbstractButton* option : m_range->buttons())
        rows[1].append(option);
    for (QRadioButton* option : m_inOrder->parentWidget()->findChildren<QRadioButton*>())
        rows[2].append(option);
    for (QList<QWidget*>& row : rows) {
        row.removeIf([this](const QWidget* control) { return !canShow(control); });
        if (!row.isEmpty())
            fitTextsAlike(row, row.first()->font(), showable);
    }
}

bool DrillScreen::canShow(const QWidget* control) const
{
    const MethodSteps steps = methodSteps(m_spec.method);
    const QList<const QWidget*> scoreValues = {m_score.right, m_score.wrong, m_score.total, m_score.percent};
    const bool scoreCaption = std::any_of(m_scoreCaptions.cbegin(), m_scoreCaptions.cend(),
                                          [control](const QLabel* caption) { return caption == control; });
    if (scoreCaption || scoreValues.contains(control))
        return steps.showsScore;
    // What answering shows: the answer boxes, Check Answer and the feedback text.
    if (control == m_typed || control == m_answer || control == m_check || control == m_feedback)
        return steps.asksAnswer;
    if (control == m_letters)
        return steps.asksAnswer && skillOf(m_spec.method) == Skill::Name;
    return true;
}

void DrillScreen::connectControls()
{
    connect(m_range, &QButtonGroup::idToggled, this, [this](int bound, bool checked) {
        if (checked)
            m_session.chooseRange(bound);
    });
    connect(m_next, &QPushButton::clicked, this, &DrillScreen::nextNumber);
    connect(m_check, &QPushButton::clicked, this, &DrillScreen::checkAnswer);
    connect(m_startOver, &QPushButton::clicked, this, &DrillScreen::startOver);

    for (QPushButton* button : {m_next, m_check, m_startOver})
        button->installEventFilter(this);

    const QString hint = tr("Click to hear the number");
    auto hearOn = [&](QWidget* target) {
        target->setAccessibleDescription(hint);
        target->installEventFilter(this);
        m_hearTargets.insert(target);
    };
    if (m_spec.hearOn & HearNumberLabel)
        hearOn(m_number);
    if (m_spec.hearOn & HearNameLabel)
        hearOn(m_name);
    if ((m_spec.hearOn & HearPanel) && m_panel) {
        hearOn(m_panel);
        for (QLabel* cell : m_panel->cells())
            hearOn(cell);
    }
}

bool DrillScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && m_hearTargets.contains(watched)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* target = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton && target->rect().contains(mouse->position().toPoint()) && m_hear)
            m_hear(m_number->text(), m_session.numbersLanguage());
        // Handled here, so a picture's click does not reach the panel around it as a second one.
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DrillScreen::open()
{
    if (m_picture)
        m_picture->hide();
    m_check->setEnabled(false);
    m_answer->hide();
    if (m_spec.rebuildsTablesOnOpening) {
        if (const auto error = regenerateTables(m_dataFolder, m_names, m_colors)) {
            m_prompts.message(tr("The name list could not be rebuilt: the file %1 could not be "
                                 "written, read back or deleted.\n\n%2\n\n"
                                 "The built-in names and pictures are used.")
                                  .arg(fileInFolder(*error), error->problem),
                              kAppTitle);
        }
    }
    // After the rebuild, so the name label shows the name the rebuilt list holds.
    const Opening opening = m_session.open();
    m_range->button(opening.rangeBound)->setChecked(true);
    writeNumberLabels(opening.labels);
    setScoreVisible(false);
    m_typed->hide();
    m_check->hide();
    showLetterRow();
    m_next->setFocus();
}

void DrillScreen::nextNumber()
{
    m_feedback->hide();
    if (m_picture)
        m_picture->hide();
    const Question question =
        m_session.nextNumber(m_inOrder->isChecked() ? DrillOrder::InOrder : DrillOrder::Mixed, m_range->checkedId());
    if (m_panel)
        m_panel->fill(question.number, m_pictures.countingPicture(question.colorFile));

    const MethodSteps& steps = question.layout;
    setScoreVisible(steps.showsScore);
    m_number->setVisible(steps.showsNumber);
    m_name->setVisible(steps.showsName);
    writeNumberLabels(question.labels);
    m_answer->hide();
    // Hidden, it would still hold the last answer for a screen reader: the same number
    // may be asked again.
    m_answer->clear();
    m_typed->setVisible(steps.asksAnswer);
    m_check->setVisible(steps.asksAnswer);
    showLetterRow();
    m_check->setEnabled(steps.asksAnswer);
    // The question is said as the focus lands where the learner answers: a screen reader
    // speaks the description of the control that takes the focus. It hears what is asked,
    // never what is hidden, and not the last verdict again. The focus moves before the
    // box is emptied and Next Number disabled, so that the reader hears it land on the box
    // and nothing of the steps on the way (it would take the emptied box's caret for the
    // focus and say nothing).
    const QString digits = QString::number(question.number);
    if (steps.asksAnswer) {
        say(m_next, QString());
        say(m_typed, steps.showsNumber ? tr("Type the name of %1").arg(digits)
                                       : tr("Type the number for %1").arg(question.labels.name));
        m_typed->setFocus();
        m_typed->clear();
    } else {
        // The focus stays on Next Number, so the example is also said as it shows.
        //: What a screen reader says of the example shown: %1 the number in digits, %2 its name.
        const QString example = tr("%1, %2").arg(digits, question.labels.name);
        say(m_next, example);
        m_next->setFocus();
        m_announcer->announce(example);
    }
    m_next->setEnabled(steps.keepsNextEnabled);
}

void DrillScreen::checkAnswer()
{
    const Verdict verdict = m_session.checkAnswer(m_typed->text());
    m_answer->show();
    writeCorrectAnswer(verdict.expected);
    if (verdict.right) {
        m_feedback->setText(tr("Very Good, Correct Answer"));
    } else {
        //: Said when the typed name has the right letters but not the right accents.
        m_feedback->setText(verdict.accentsOnly ? tr("Sorry, Wrong Answer: only the accents differ")
                                                : tr("Sorry, Wrong Answer"));
        m_platform.beep();
    }
    fitText(m_feedback, sansFont(13.5), [this](const QWidget* control) { return canShow(control); });
    if (m_picture) {
        const QPixmap picture = m_pictures.picture(verdict.right ? kRightPicture : kWrongPicture);
        if (picture.isNull())
            m_picture->clear();
        else
            m_picture->setPixmap(picture);
        m_picture->setAccessibleName(verdict.right ? tr("Happy face: right answer") : tr("Sad face: wrong answer"));
        m_picture->show();
    }
    writeScore(verdict.score);
    m_next->setEnabled(true);
    m_check->setEnabled(false);
    m_answer->setEnabled(true);
    // Said once with Next Number as the focus moves there: the verdict, the correct
    // answer when it was wrong, and the score where the screen shows one.
    QStringList verdictWords = {m_feedback->text()};
    if (!verdict.right)
        verdictWords.append(tr("The correct answer is %1").arg(verdict.expected));
    if (methodSteps(m_spec.method).showsScore) {
        for (QLabel* value : {m_score.right, m_score.wrong, m_score.total, m_score.percent})
            verdictWords.append(value->accessibleName());
    }
    say(m_next, verdictWords.join(QStringLiteral(". ")));
    m_next->setFocus();
    m_feedback->show();
}

void DrillScreen::startOver()
{
    const StartedOver startedOver = m_session.startOver();
    if (m_panel)
        m_panel->clear();
    m_answer->hide();
    writeNumberLabels({});
    writeScoreValues({QString(), QString(), QString(), QString()});
    m_feedback->clear();
    m_next->setEnabled(true);
    m_check->setEnabled(false);
    m_typed->clear();
    m_answer->clear();
    say(m_next, QString());
    if (startedOver.rangeToSelect)
        m_range->button(*startedOver.rangeToSelect)->setChecked(true);
}

void DrillScreen::setScoreVisible(bool visible)
{
    for (QLabel* caption : std::as_const(m_scoreCaptions))
        caption->setVisible(visible);
    for (QLabel* value : {m_score.right, m_score.wrong, m_score.total, m_score.percent})
        value->setVisible(visible);
}

void DrillScreen::writeScore(const Score& score)
{
    writeScoreValues(
        {numberText(score.right), numberText(score.wrong), numberText(score.total), numberText(score.percent)});
}

void DrillScreen::writeScoreValues(const std::array<QString, 4>& texts)
{
    QLabel* const values[] = {m_score.right, m_score.wrong, m_score.total, m_score.percent};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        values[i]->setText(texts[i]);
        // A screen reader reads the value alone, away from its caption: "No. Right 3", not " 3".
        // An empty value has nothing to say, and its caption is heard on its own.
        values[i]->setAccessibleName(
            texts[i].isEmpty() ? QString() : m_scoreCaptions[static_cast<qsizetype>(i)]->text() + texts[i]);
    }
}

void DrillScreen::setNumbersLanguage(NumbersLanguage language)
{
    if (language == m_session.numbersLanguage())
        return;
    const NumberNames names =
        language == NumbersLanguage::English || !m_namesOf ? NumberNames(m_names) : m_namesOf(language);
    m_session.setNumbers(m_namesOf ? language : NumbersLanguage::English, names);

    QLayout* row = m_letters->layout();
    while (QLayoutItem* item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QWidget* before = m_typed;
    for (const QString& letter : accentedLetters(m_session.numbersLanguage())) {
        auto* key = named(new QToolButton(m_letters), QStringLiteral("cmdLetter%1").arg(row->count()));
        key->setText(letter);
        key->setFont(sansFont(13.5, true));
        key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        //: A button beside the answer box that types one letter; %1 is the letter.
        key->setAccessibleName(tr("Type %1").arg(letter));
        // Reached with Tab; a click leaves the focus, and the caret, in the answer box.
        key->setFocusPolicy(Qt::TabFocus);
        connect(key, &QToolButton::clicked, this, [this, letter] {
            m_typed->insert(letter);
            m_typed->setFocus();
        });
        row->addWidget(key);
        setTabOrder(before, key);
        before = key;
    }
    setTabOrder(before, m_check);
    // Named only while it holds letters: in English the screen is as it always was.
    m_letters->setAccessibleName(row->count() > 0 ? tr("Letters with accents") : QString());
    showLetterRow();

    // What shows of the current number follows the language; what was judged stays judged.
    if (!m_number->text().isEmpty()) {
        const NumberLabels labels = m_session.labelsOf(m_session.shownNumber());
        writeNumberLabels(labels);
        // The question asked by name is said again in the new language.
        if (!m_typed->isHidden() && m_number->isHidden())
            say(m_typed, tr("Type the number for %1").arg(labels.name));
    }
    if (!m_answer->text().isEmpty())
        writeCorrectAnswer(m_session.expectedFor(m_session.shownNumber()));
}

void DrillScreen::showLetterRow()
{
    m_letters->setVisible(canShow(m_letters) && !m_typed->isHidden() && m_letters->layout()->count() > 0);
}

void DrillScreen::writeCorrectAnswer(const QString& answer)
{
    m_answer->setText(answer);
    fitWholeText(m_answer);
}

void DrillScreen::writeNumberLabels(const NumberLabels& labels)
{
    m_number->setText(labels.number);
    //: The number label's name for a screen reader; %1 is the number as shown, with its leading blank.
    m_number->setAccessibleName(tr("Number%1").arg(labels.number));
    const CanShow showable = [this](const QWidget* control) { return canShow(control); };
    fitText(m_number, sansFont(24, true), showable);
    m_name->setText(labels.name);
    fitText(m_name, sansFont(24, true), showable);
    //: The name label's name for a screen reader; %1 is the English name of the number.
    m_name->setAccessibleName(labels.name.isEmpty() ? tr("Name") : tr("Name %1").arg(labels.name));
    // A hidden label is the answer asked for: a screen reader walking the screen hears
    // only its caption, and its own text stays out of reach (a label's name is its text
    // unless it has one of its own).
    if (m_number->isHidden())
        m_number->setAccessibleName(tr("Number"));
    if (m_name->isHidden())
        m_name->setAccessibleName(tr("Name"));
}
