#include "info/helpscreen.h"

#include "info/emblem.h"
#include "info/helppages.h"
#include "info/weblink.h"
#include "platform/platform.h"
#include "platform/screenhost.h"
#include "ui/controls.h"
#include "ui/fonts.h"

#include <QAction>

namespace {
QFont faceFont(HelpLabel::Face face)
{
    switch (face) {
    case HelpLabel::Face::Title:
        return sansFont(13.5, true);
    case HelpLabel::Face::Contact: {
        QFont font = sansFont(12, true);
        font.setItalic(true);
        return font;
    }
    case HelpLabel::Face::Line:
    case HelpLabel::Face::Link:
        break;
    }
    return sansFont(12, true);
}
}  // namespace

HelpScreen::HelpScreen(const HelpPage& page, ScreenHost& host, Platform& platform, QWidget* parent)
    : QWidget(parent), m_host(host), m_platform(platform)
{
    setWindowTitle(QString::fromLatin1(page.caption));
    setBackground(this, Qt::white);
    setWindowIcon(QPixmap::fromImage(tallybirdEmblem()));

    QRect extent;
    for (const HelpLabel& spec : page.labels) {
        const bool isLink = spec.face == HelpLabel::Face::Link;
        QLabel* label = nullptr;
        if (isLink) {
            auto* link = new LinkLabel(this);
            connect(link, &LinkLabel::clicked, this, [this, link] { OpenWebLink(m_platform, link->text()); });
            label = link;
        } else {
            label = new QLabel(QString::fromLatin1(spec.text), this);
            label->setWordWrap(true);
        }
        placed(label, spec.name, spec.box);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFont(faceFont(spec.face));
        if (spec.onWindowColour)
            setBackground(label, palette().color(QPalette::Base));
        extent |= label->geometry();
        // The load step: the link takes its address and its look each time the screen opens.
        if (isLink)
            showAsLink(*label, QString::fromLatin1(spec.text));
    }

    auto* exit = named(new QAction(QStringLiteral("Exit"), this), "mnuExit");
    connect(exit, &QAction::triggered, this, [this] { m_host.closeScreen(objectName()); });
    addAction(exit);

    resize(extent.right() + twips(120), extent.bottom() + twips(120));
}
