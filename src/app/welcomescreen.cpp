/*
 * Builds the title card. It places four centred labels, each by a name and a box in twips, and
 * gives each a serif font of its listed point size. The labels sit over a pale cyan background,
 * and the window is then sized.
 */
#include "app/welcomescreen.h"

#include "ui/appinfo.h"
#include "ui/controls.h"
#include "ui/fonts.h"

#include <QLabel>

namespace {
struct WelcomeLabel {
    const char* name;
    TwipsBox box;
    qreal points;
};
// The entries pair by position with the texts array in the constructor: the first entry places the
// first text, and so on. Both lists must keep the same length and order.
constexpr WelcomeLabel kLabels[] = {
    {"Label3", {960, 2040, 9975, 1215}, 48},
    {"Label5", {3840, 3840, 5295, 495}, 22.5},
    {"Label2", {4440, 4680, 4215, 735}, 20.25},
    {"Label1", {4560, 6960, 4215, 495}, 14.25},
};
}  // namespace

WelcomeScreen::WelcomeScreen(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(tr("Welcome"));
    const QColor background(192, 255, 255);
    setBackground(this, background);
    const QString texts[] = {kAppTitle, shortVersionLine(), versionLine(), QStringLiteral("Quillmoor Software")};
    int i = 0;
    for (const WelcomeLabel& spec : kLabels) {
        auto* label = placed(new QLabel(texts[i++], this), spec.name, spec.box);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(serifFont(spec.points, true, true));
    }
    resize(twips(11000), twips(7600));
}
