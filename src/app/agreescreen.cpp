#include "app/agreescreen.h"

#include "ui/captionfit.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/screenhost.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {
// A group that only a screen reader perceives: it names the options inside it and
// draws nothing, so the options look as they would on the screen itself.
class UnseenGroup final : public QGroupBox {
public:
    explicit UnseenGroup(QWidget* parent) : QGroupBox(parent) { setFlat(true); }

protected:
    void paintEvent(QPaintEvent*) override {}
};
}  // namespace

AgreeScreen::AgreeScreen(const QString& licenseText, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QLatin1String(ScreenName::frmAgree));
    setWindowTitle(tr("License"));
    setFont(sansFont(8));
    setFixedSize(twips(9420), twips(8490));

    auto* title = placed(new QLabel(tr("Software License Agreement"), this), "Label1", {2400, 240, 3855, 495});
    title->setFont(sansFont(12, true));

    const QString noticeText =
        QString(40, QLatin1Char(' ')) + tr("You must read the License Agreement in order to continue.");
    auto* notice = placed(new QLabel(noticeText, this), "Label2", {-1200, 720, 11895, 375});
    notice->setFont(sansFont(9.75, true));
    setBackground(notice, palette().color(QPalette::Base));

    auto* text = placed(new QPlainTextEdit(this), "Text1", {1200, 1440, 7095, 4695});
    text->setAccessibleName(tr("License agreement text"));
    text->setPlainText(licenseText);
    // A licence is shown for reading: typing changes nothing, and Tab moves on to the
    // options, else a keyboard user starting in the box could never reach them.
    text->setReadOnly(true);
    // A caret, so that the arrow keys move through the text line by line and a screen
    // reader reads each line it reaches.
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text->setTabChangesFocus(true);
    // Heard with the text as the screen opens: the heading and the instruction above it.
    text->setAccessibleDescription(QStringList{title->text(), noticeText.trimmed()}.join(QStringLiteral(". ")));
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    // The options lie in a group of their own, as wide as the room to their right on
    // the screen; their places on the screen are unchanged.
    auto* choice = placed(new UnseenGroup(this), "fraChoice", {3480, 6360, 9420 - 3480, 615});
    choice->setAccessibleName(tr("Your answer to the License Agreement"));
    m_accept = placed(new QRadioButton(tr("I accept terms of the  License."), choice), "Option1", {0, 0, 2655, 255});
    auto* refuse =
        placed(new QRadioButton(tr("I do not accept terms of the  License."), choice), "Option2", {0, 360, 3255, 255});
    // Neither option is chosen when the screen opens; a group keeps them exclusive.
    auto* group = new QButtonGroup(this);
    group->addButton(m_accept);
    group->addButton(refuse);

    QPushButton* next = placed(makeButton(this, tr("Next >")), "Command1", {2640, 7200, 1815, 615});
    QPushButton* cancel = placed(makeButton(this, tr("Cancel")), "Command2", {4920, 7200, 1575, 615});

    fitText(title, title->font());
    fitTextsAlike({m_accept, refuse}, m_accept->font());
    fitTextsAlike({next, cancel}, next->font());

    m_tabOrder = {text, m_accept, refuse, next, cancel};
    for (qsizetype i = 1; i < m_tabOrder.size(); ++i)
        setTabOrder(m_tabOrder[i - 1], m_tabOrder[i]);
    text->setFocus();

    connect(next, &QPushButton::clicked, this, [this] {
        m_decided = true;
        if (m_accept->isChecked())
            emit accepted();
        else
            emit ended();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_decided = true;
        emit ended();
    });

    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

bool AgreeScreen::focusNextPrevChild(bool next)
{
    // Both options are tab stops, chosen or not: an option group would otherwise keep
    // only one of them in the chain, and the order would not be the screen's own.
    const qsizetype at = m_tabOrder.indexOf(focusWidget());
    if (at < 0)
        return QWidget::focusNextPrevChild(next);
    const qsizetype count = m_tabOrder.size();
    m_tabOrder[(at + (next ? 1 : count - 1)) % count]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void AgreeScreen::closeEvent(QCloseEvent* event)
{
    if (!m_decided) {
        m_decided = true;
        emit ended();
    }
    event->accept();
}
