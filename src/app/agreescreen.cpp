#include "app/agreescreen.h"

#include "platform/ui.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

AgreeScreen::AgreeScreen(const QString& licenseText, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAgree"));
    setWindowTitle(QStringLiteral("License"));
    setFont(sansFont(8));
    setFixedSize(twips(9420), twips(8490));

    auto* title = new QLabel(QStringLiteral("Software License Agreement"), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setFont(sansFont(12, true));
    placeTwips(title, 2400, 240, 3855, 495);

    auto* notice = new QLabel(QString(40, QLatin1Char(' ')) +
                                  QStringLiteral("You must read the License Agreement in order to continue."),
                              this);
    notice->setObjectName(QStringLiteral("Label2"));
    notice->setFont(sansFont(9.75, true));
    setBackground(notice, palette().color(QPalette::Base));
    placeTwips(notice, -1200, 720, 11895, 375);

    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("Text1"));
    text->setAccessibleName(QStringLiteral("License agreement text"));
    text->setPlainText(licenseText);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    placeTwips(text, 1200, 1440, 7095, 4695);

    m_accept = new QRadioButton(QStringLiteral("I accept terms of the  License."), this);
    m_accept->setObjectName(QStringLiteral("Option1"));
    placeTwips(m_accept, 3480, 6360, 2655, 255);
    auto* refuse = new QRadioButton(QStringLiteral("I do not accept terms of the  License."), this);
    refuse->setObjectName(QStringLiteral("Option2"));
    placeTwips(refuse, 3480, 6720, 3255, 255);
    // Neither option is chosen when the screen opens; a group keeps them exclusive.
    auto* group = new QButtonGroup(this);
    group->addButton(m_accept);
    group->addButton(refuse);

    auto* next = new QPushButton(QStringLiteral("Next >"), this);
    next->setObjectName(QStringLiteral("Command1"));
    next->setAutoDefault(false);
    placeTwips(next, 2640, 7200, 1815, 615);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setAutoDefault(false);
    placeTwips(cancel, 4920, 7200, 1575, 615);

    setTabOrder(text, m_accept);
    setTabOrder(m_accept, refuse);
    setTabOrder(refuse, next);
    setTabOrder(next, cancel);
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

void AgreeScreen::closeEvent(QCloseEvent* event)
{
    if (!m_decided) {
        m_decided = true;
        emit ended();
    }
    event->accept();
}
