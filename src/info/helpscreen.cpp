/*
 * Builds one help window from a HelpPage. Each label row becomes either a plain wrapped QLabel or
 * a LinkLabel, is placed in its twips box with its face's font, and the window is sized to enclose
 * all of them. An Exit action closes the screen through the host, the link opens through the
 * platform, and labels with text are read line by line in table order.
 */
#include "info/helpscreen.h"

#include "info/emblem.h"
#include "info/helppages.h"
#include "info/weblink.h"
#include "platform/platform.h"
#include "ui/appinfo.h"
#include "ui/captionfit.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/screenhost.h"

#include <QAction>

namespace {
QFont faceFont(HelpLabel::Face face)
{
    // Only Title (13.5 pt) and Contact (italic) differ; Line, Notice and Link fall through to the
    // 12 pt bold default.
    switch (face) {
    case HelpLabel::Face::Title:
        return sansFont(13.5, true);
    case HelpLabel::Face::Contact: {
        QFont font = sansFont(12, true);
        font.setItalic(true);
        return font;
    }
    case HelpLabel::Face::Line:
    case HelpLabel::Face::Notice:
    case HelpLabel::Face::Link:
        break;
    }
    return sansFont(12, true);
}

// The maker's contact lines are names and an address, shown as written.
QString labelText(const HelpLabel& spec)
{
    switch (spec.face) {
    case HelpLabel::Face::Contact:
    case HelpLabel::Face::Link:
        break;
    case HelpLabel::Face::Notice:
        return HelpScreen::tr(spec.text).arg(shortVersionNumber());
    case HelpLabel::Face::Line:
    case HelpLabel::Face::Title:
        return HelpScreen::tr(spec.text);
    }
    // Contact and Link texts come back as Latin-1, untranslated. The constructor never asks for a
    // link's text here, since it builds links separately.
    return QString::fromLatin1(spec.text);
}
}  // namespace

HelpScreen::HelpScreen(const HelpPage& page, ScreenHost& host, Platform& platform, QWidget* parent)
    : QWidget(parent), m_host(host), m_platform(platform)
{
    setWindowTitle(tr(page.caption));
    setBackground(this, Qt::white);
    setWindowIcon(QPixmap::fromImage(tallybirdEmblem()));

    // extent starts null, so the first |= takes that label's geometry whole; each later label then
    // grows it.
    QRect extent;
    QList<QLabel*> lines;
    QList<QWidget*> readingOrder;
    for (const HelpLabel& spec : page.labels) {
        const bool isLink = spec.face == HelpLabel::Face::Link;
        QLabel* label = nullptr;
        if (isLink) {
            auto* link = new LinkLabel(this);
            connect(link, &LinkLabel::clicked, this, [this, link] { OpenWebLink(m_platform, link->text()); });
            label = link;
        } else {
            label = new QLabel(labelText(spec), this);
            label->setWordWrap(true);
            lines.append(label);
        }
        placed(label, spec.name, spec.box);
        readingOrder.append(label);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFont(faceFont(spec.face));
        if (spec.onWindowColour)
            setBackground(label, palette().color(QPalette::Base));
        extent |= label->geometry();
        // The load step: the link takes its address and its look each time the screen opens.
        if (isLink)
            showAsLink(*label, QString::fromLatin1(spec.text));
    }

    auto* exit = named(new QAction(tr("Exit"), this), "mnuExit");
    connect(exit, &QAction::triggered, this, [this] { m_host.closeScreen(objectName()); });
    addAction(exit);

    // The window reaches 120 twips past the rightmost and lowest label edges.
    resize(extent.right() + twips(120), extent.bottom() + twips(120));
    // A line longer in the learner's language, or in a wider face, takes the free room around it.
    for (QLabel* line : std::as_const(lines))
        fitWrappedText(line, line->font());
    // Labels with blank text drop out of reading. A LinkLabel is a QLabel too, so a blank link
    // drops out as well.
    readingOrder.removeIf([](const QWidget* line) {
        const auto* label = qobject_cast<const QLabel*>(line);
        return label && label->text().trimmed().isEmpty();
    });
    readLineByLine(readingOrder);
}
