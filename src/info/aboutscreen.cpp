/*
 * Builds the About window in code. Labels and buttons are placed by name in twips boxes. A load
 * step then closes the welcome screen, fills in the texts, fits them to their boxes and extends
 * the Tab order. OK, Enter and Esc all end in ok(), which closes this screen and opens or
 * activates the welcome screen. System Info and the link hand their work to the platform.
 */
#include "info/aboutscreen.h"

#include "info/emblem.h"
#include "info/makertexts.h"
#include "info/sysinfo.h"
#include "info/weblink.h"
#include "platform/platform.h"
#include "ui/appinfo.h"
#include "ui/captionfit.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/screenhost.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
// The etched rule across the screen: a grey line with a white one beneath it.
class EtchedLine final : public QWidget {
public:
    explicit EtchedLine(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Row 0: a one-pixel grey line across the full width.
        painter.fillRect(QRect(0, 0, width(), 1), QColor(128, 128, 128));
        // Rows 1 and 2: white, starting twips(15) in, so the white stroke begins just right of the
        // grey one's start.
        painter.fillRect(QRect(twips(240 - 225), 1, width() - twips(240 - 225), 2), Qt::white);
    }
};

QLabel* addLabel(QWidget* parent, const char* name, const TwipsBox& box)
{
    QLabel* label = placed(makeLabel(parent), name, box);
    // Wrapping lets a label's text take more than one line inside its box.
    label->setWordWrap(true);
    return label;
}
}  // namespace

AboutScreen::AboutScreen(ScreenHost& host, Platform& platform, Prompts& prompts, QWidget* parent)
    : QWidget(parent), m_host(host), m_platform(platform), m_prompts(prompts)
{
    setFont(sansFont(8));

    auto* icon = named(new QLabel(this), "picIcon");
    icon->setAccessibleName(tr("%1 emblem").arg(kAppTitle));
    icon->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    icon->setPixmap(QPixmap::fromImage(tallybirdEmblem()));
    icon->move(twips(120), twips(240));
    // The icon takes its size from the emblem pixmap, so it has no twips box.
    icon->adjustSize();

    QLabel* title = addLabel(this, "lblTitle", {1650, 240, 3135, 480});
    setTextColor(title, Qt::black);
    QLabel* version = addLabel(this, "lblVersion", {1650, 780, 4095, 225});
    QLabel* description = addLabel(this, "lblDescription", {1650, 1125, 2895, 1050});
    setTextColor(description, Qt::black);
    auto* link = placed(new LinkLabel(this), "lblLink", {1560, 2400, 3135, 255});
    QLabel* disclaimer = addLabel(this, "lblDisclaimer", {255, 2880, 3870, 825});
    setTextColor(disclaimer, Qt::black);

    auto* line = named(new EtchedLine(this), "Line1");
    // A height of 3 pixels holds exactly what EtchedLine paints: one grey row and two white rows.
    line->setGeometry(twips(225), twips(2760), twips(5657) - twips(225), 3);

    m_ok = placed(makeButton(this, tr("OK")), "cmdOK", {4245, 2880, 1467, 345});
    m_ok->setDefault(true);
    QPushButton* sysInfo = placed(makeButton(this, tr("&System Info...")), "cmdSysInfo", {4260, 3315, 1452, 345});
    sysInfo->setAutoDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &AboutScreen::ok);
    connect(sysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(m_platform, m_prompts); });
    connect(link, &LinkLabel::clicked, this, [this, link] { OpenWebLink(m_platform, link->text()); });
    // First part of the Tab chain: OK, then System Info, then the link.
    setTabOrder(m_ok, sysInfo);
    setTabOrder(sysInfo, link);
    m_ok->setFocus();

    // The load step.
    m_host.closeScreen(QLatin1String(ScreenName::frmWelcome));
    version->setText(versionLine());
    title->setText(kAppTitle);
    setWindowTitle(tr("About %1").arg(kAppTitle));
    // The credit, a blank line, the maker's name and the two address lines are joined with CR LF,
    // so each starts a new line.
    description->setText(QStringList{tr(kMakerCredit), QString(), QStringLiteral("QUILLMOOR"),
                                     QString::fromLatin1(kMakerStreet), QString::fromLatin1(kMakerTown)}
                             .join(QStringLiteral("\r\n")));
    disclaimer->setText(tr(kMakerDisclaimer) + QStringLiteral("\r\n") +
                        tr(kVoiceCredit).arg(QString::fromLatin1(kVoiceEngines)));
    showAsLink(*link, QString::fromLatin1(kMakerSite));
    // Fitting comes after every setText, so each label is fitted to its final text.
    for (QLabel* text : {title, version, description, disclaimer})
        fitWrappedText(text, text->font());
    // The two buttons are fitted as one group with OK's font.
    fitTextsAlike({m_ok, sysInfo}, m_ok->font());
    // The texts follow the buttons and the link in the Tab order, and the arrow keys
    // read them one after another.
    readLineByLine({title, version, description, link, disclaimer});
    // The chain continues from the link, the last control above, so Tab runs OK, System Info,
    // link, then the four texts.
    setTabOrder(link, title);
    setTabOrder(title, version);
    setTabOrder(version, description);
    setTabOrder(description, disclaimer);
}

void AboutScreen::keyPressEvent(QKeyEvent* event)
{
    // Enter reaches here when no button takes it; Esc always does: both act as OK.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // click() runs ok() through the clicked connection, so all three keys leave the screen the
        // same way the button does.
        m_ok->click();
        return;
    default:
        // Any other key gets the default QWidget handling.
        QWidget::keyPressEvent(event);
    }
}

void AboutScreen::ok()
{
    // The host finds this screen by its own objectName.
    m_host.closeScreen(objectName());
    m_host.openOrActivate(QLatin1String(ScreenName::frmWelcome));
}
