// Every text of every screen fits its box in English and in every shipped language,
// measured with the font the control ends up with, and is drawn at 10 px or more.
#include "everyscreen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include <climits>

namespace {
// 7.5 pt at 96 DPI.
constexpr int kSmallestPixels = 10;

// The room for the text inside the control as its style draws it, and the width the
// text takes there; a wrapped label's text must fit its height as well.
struct Fit {
    bool fits = true;
    QString why;
};

// Only trailing spaces are removed, so radio buttons and unwrapped labels with padded text such as
// "Off  " are measured as "Off".
QString trimmedEnd(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// Picks the case by control type, in order. Push, radio and check buttons are tried before the
// general QAbstractButton case because all three derive from it. The last case treats anything
// left as a QLabel, which holds because textControls passes only labels, buttons and group boxes.
Fit fitOf(const QWidget* control)
{
    // Uses the font the control ends up with after any inherited or style settings, so text is
    // measured as it is drawn.
    const QFontMetrics metrics(control->font());
    // Returns a fit when the drawn width is at most the room. The reason string is built every
    // time but reported only on failure.
    const auto tooWide = [](int drawn, int room) {
        return Fit{drawn <= room, QStringLiteral("needs %1 px, has %2 px").arg(drawn).arg(room)};
    };
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // Qt::TextShowMnemonic measures "&OK" without its ampersand, the way the button draws it.
        return tooWide(metrics.size(Qt::TextShowMnemonic, button->text()).width(), room.width());
    }
    if (const auto* option = qobject_cast<const QRadioButton*>(control)) {
        QStyleOptionButton styleOption;
        styleOption.initFrom(option);
        styleOption.text = option->text();
        const QRect room = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &styleOption, option);
        return tooWide(metrics.size(Qt::TextShowMnemonic, trimmedEnd(option->text())).width(), room.width());
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
        QStyleOptionButton styleOption;
        styleOption.initFrom(box);
        styleOption.text = box->text();
        const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &styleOption, box);
        return tooWide(metrics.size(Qt::TextShowMnemonic, box->text()).width(), room.width());
    }
    if (const auto* square = qobject_cast<const QAbstractButton*>(control)) {
        // A square of the Progress screen: its digits stand left of its state mark, which
        // takes the right 0.7 of its height, with 4 px before them.
        const int room = square->width() - 4 - square->height() * 7 / 10;
        return tooWide(metrics.horizontalAdvance(square->text()), room);
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = frame->alignment();
        const QRect label =
            frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        const int drawn = metrics.size(Qt::TextShowMnemonic, frame->title()).width();
        // The group box title fails when the label's left offset plus the title's width passes the
        // frame's full width.
        return tooWide(label.left() + drawn, frame->width());
    }
    const auto* label = qobject_cast<const QLabel*>(control);
    // The label's margin is taken off all four sides, on top of what contentsRect already leaves
    // out.
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (!label->wordWrap())
        return tooWide(metrics.horizontalAdvance(trimmedEnd(label->text())), room.width());
    // An unbounded height lets the text wrap at the room's width, so the returned height is the
    // height the text needs.
    const QRect drawn = metrics.boundingRect(QRect(0, 0, room.width(), INT_MAX),
                                             int(label->alignment()) | Qt::TextWordWrap, label->text());
    // A single word longer than the line can still come out wider than the room, so width is
    // checked before height.
    if (drawn.width() > room.width())
        return tooWide(drawn.width(), room.width());
    return {drawn.height() <= room.height(),
            QStringLiteral("needs %1 px high, has %2 px").arg(drawn.height()).arg(room.height())};
}

// The controls whose text a person reads on the screen now.
QList<QWidget*> textControls(QWidget* screen)
{
    QList<QWidget*> controls;
    for (QWidget* control : screen->findChildren<QWidget*>()) {
        // Skips controls the screen would not show, and Qt's own internal children, whose names
        // start with "qt_".
        if (!control->isVisibleTo(screen) || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const auto* label = qobject_cast<const QLabel*>(control);
        // A label holding only spaces counts as having no text. Button text and group box titles
        // count as text when they are not empty.
        const bool hasText =
            (label && !label->text().trimmed().isEmpty()) ||
            (qobject_cast<QAbstractButton*>(control) && !static_cast<QAbstractButton*>(control)->text().isEmpty()) ||
            (qobject_cast<QGroupBox*>(control) && !static_cast<QGroupBox*>(control)->title().isEmpty());
        if (hasText)
            controls.append(control);
    }
    return controls;
}

QString textOf(const QWidget* control)
{
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    // The "text" property covers both labels and buttons.
    return control->property("text").toString();
}
}  // namespace

class TestLanguageFit : public QObject {
    Q_OBJECT
private slots:
    void everyTextFitsItsBox_data();
    void everyTextFitsItsBox();
};

void TestLanguageFit::everyTextFitsItsBox_data()
{
    QTest::addColumn<QString>("language");
    // An empty language means the untranslated English screens.
    QTest::newRow("English") << QString();
    for (const QString& language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguageFit::everyTextFitsItsBox()
{
    QFETCH(QString, language);
    const EveryScreen every(language);
    // Each other row must have loaded its translation, or it would only measure the English
    // screens again.
    QVERIFY(language.isEmpty() || every.translated);

    QStringList faults;
    // Tracks the smallest pixel size along with every place that reaches it. A new minimum clears
    // the list, and a tie adds to it.
    int smallest = INT_MAX;
    QStringList smallestWhere;
    for (const auto& [name, screen] : every.all()) {
        QVERIFY2(screen, qPrintable(name));
        for (QWidget* control : textControls(screen)) {
            const QString where = QStringLiteral("%1/%2 \"%3\"").arg(name, control->objectName(), textOf(control));
            const int pixels = QFontInfo(control->font()).pixelSize();
            if (pixels < smallest) {
                smallest = pixels;
                smallestWhere.clear();
            }
            if (pixels == smallest)
                smallestWhere.append(where);
            if (pixels < kSmallestPixels)
                faults.append(QStringLiteral("%1 is drawn at %2 px").arg(where).arg(pixels));
            if (const Fit fit = fitOf(control); !fit.fits)
                faults.append(QStringLiteral("%1 is cut off: %2").arg(where, fit.why));
        }
    }
    // The smallest size is reported whether or not the test passes.
    qInfo("smallest text: %d px at %s", smallest, qUtf8Printable(smallestWhere.join(QStringLiteral(", "))));
    // Faults from every screen are gathered first, so a single failure lists them all.
    QVERIFY2(faults.isEmpty(), qUtf8Printable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLanguageFit)
#include "test_languagefit.moc"
