/*
 * A Qt Test suite that drives the help screens of a multi-document window through an InfoHost
 * fixture. It checks their layout, exact wording, that only one copy of each is open, and the
 * return to the screen beneath. It also checks how the link label behaves for a mouse, a screen
 * reader and the keyboard. Each test builds a fresh InfoHost and opens a screen by object name,
 * either with openOrActivate or by triggering an mnuHelp action, then inspects widgets found by
 * object name. Each _data function declares columns and rows, and the body of the same name
 * QFETCHes them in that order, running once per row. Link clicks are judged by
 * host.platform.addresses and host.prompts.shown.
 */
#include "infohost.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

// QTEST_MAIN runs these private slots, and each slot whose name ends in _data supplies the rows
// for the slot of the same name without that suffix.
class TestHelpScreens : public QObject {
    Q_OBJECT
private slots:
    void helpScreens_data();
    void helpScreens();
    void oddSpacingKeptExactly_data();
    void oddSpacingKeptExactly();
    void openHelpScreenIsNotOpenedTwice();
    void exitReturnsToScreenBeneathUnchanged_data();
    void exitReturnsToScreenBeneathUnchanged();
    void generalHelpRestoresToItsPlace();
    void linkOpensItsCurrentText();
    void linkLoadRunsAgainAfterReopening();
    void linksAreLinksToAScreenReader_data();
    void linksAreLinksToAScreenReader();
    void linksFollowTheKeyboard_data();
    void linksFollowTheKeyboard();
    void arrowKeysReadTheTextsOneByOne_data();
    void arrowKeysReadTheTextsOneByOne();
};

void TestHelpScreens::helpScreens_data()
{
    // Every row must feed the columns in this order; numberedLines is how many labels start with a
    // digit, a full stop and a blank.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");  // empty: no title line
    QTest::addColumn<int>("numberedLines");
    QTest::addColumn<bool>("standardControls");
    // The general help is the only row with standard controls and no title, so its Label5 is
    // checked as an ordinary 12 pt line rather than a title.
    QTest::newRow("main menu Help") << "frmhelp"
                                    << "Help 1 -- General Information"
                                    << "" << 5 << true;
    QTest::newRow("Learn") << "frmHelp2"
                           << "Help Learn"
                           << "Name Help" << 6 << false;
    QTest::newRow("Learn Name") << "frmHelp3"
                                << "Help Name"
                                << "Name Help" << 3 << false;
    QTest::newRow("Learn Number") << "frmHelp4"
                                  << "Help Number"
                                  << "Number Help" << 3 << false;
    QTest::newRow("Test Name") << "frmHelp5"
                               << "Help Test Name"
                               << "Test Name Help" << 3 << false;
    // The trailing blank in this caption is expected as it stands; QCOMPARE on QString is exact,
    // so trimming the caption would fail this row.
    QTest::newRow("Test Number") << "frmHelp6"
                                 << "Help Test Number "
                                 << "Test Number Help" << 3 << false;
    QTest::newRow("Progress") << "frmHelp7"
                              << "Help Progress"
                              << "Progress Help" << 4 << false;
}

void TestHelpScreens::helpScreens()
{
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(int, numberedLines);
    QFETCH(bool, standardControls);
    InfoHost host;
    // Only the general help is reached through the main window's Help action (owner nullptr); the
    // other screens are opened by name, so no drill screen has to be open first.
    if (screen == QLatin1String("frmhelp"))
        host.action(nullptr, QStringLiteral("mnuHelp"))->trigger();
    else
        host.window.openOrActivate(screen);

    QWidget* help = host.window.findScreen(screen);
    QVERIFY(help);
    QMdiSubWindow* frame = host.frameOf(screen);
    QCOMPARE(frame->windowTitle(), caption);
    QVERIFY(frame->isMaximized());
    QCOMPARE(host.activeScreen(), help);
    QCOMPARE(help->palette().color(help->backgroundRole()), QColor(Qt::white));
    QVERIFY(help->autoFillBackground());
    const Qt::WindowFlags flags = frame->windowFlags();
    // With standard controls the frame keeps its system menu and default hints; otherwise
    // CustomizeWindowHint is set with no system menu, min/max or close hint left, so the Exit menu
    // is the only way out.
    if (standardControls) {
        QVERIFY(frame->systemMenu());
        QVERIFY(!flags.testFlag(Qt::CustomizeWindowHint));
    } else {
        QVERIFY(!frame->systemMenu());
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)));
    }
    // QTRY_COMPARE retries for a while, so a menu bar that changes only after pending events are
    // processed still passes.
    QTRY_COMPARE(host.menuCaptions(), QStringList{"Exit"});

    // Labels only, each line wrapping inside its box.
    QVERIFY(help->findChildren<QPushButton*>().isEmpty());
    QVERIFY(help->findChildren<QLineEdit*>().isEmpty());
    // Matches one digit, a full stop and a blank at the start, e.g. "3. Other software..." counts
    // but "Name Help" does not; being static, it is compiled once for all rows.
    static const QRegularExpression numbered(QStringLiteral("^\\d\\. "));
    int numberedCount = 0;
    for (QLabel* label : help->findChildren<QLabel*>()) {
        // lblLink is exempt because another test expects it sized to its own text on one line (its
        // size equals its sizeHint).
        if (label->objectName() != QLatin1String("lblLink"))
            QVERIFY2(label->wordWrap(), qPrintable(label->objectName()));
        numberedCount += numbered.match(label->text()).hasMatch() ? 1 : 0;
    }
    QCOMPARE(numberedCount, numberedLines);

    // On the drill help screens Label5 holds the title; on the general help it is one of the
    // ordinary lines.
    auto* titleLine = help->findChild<QLabel*>(QStringLiteral("Label5"));
    if (title.isEmpty()) {
        QVERIFY(!titleLine->font().italic());
        QCOMPARE(titleLine->font().pixelSize(), 16);  // 12 pt: every line of the general help
    } else {
        QCOMPARE(titleLine->text(), title);
        QCOMPARE(titleLine->font().pixelSize(), 18);  // 13.5 pt
        QVERIFY(titleLine->font().bold());
        // With a title present, Label1 keeps the ordinary 16-pixel size, so only the title line is
        // enlarged and bold.
        QCOMPARE(help->findChild<QLabel*>(QStringLiteral("Label1"))->font().pixelSize(), 16);
    }
}

// Each row names a label whose spacing or punctuation is unusual and must survive unchanged; any
// trim or whitespace simplification of label text fails these rows.
void TestHelpScreens::oddSpacingKeptExactly_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("two trailing blanks") << "frmhelp"
                                         << "Label3"
                                         << "3. Other software is available at:  ";
    QTest::newRow("two blanks before to") << "frmHelp2"
                                          << "Label4"
                                          << "5. Use the MIXED selection  to scramble the numbers.";
    QTest::newRow("no full stop") << "frmHelp2"
                                  << "Label2"
                                  << "2. Click the NEXT button to get the next number";
    QTest::newRow("blank before the full stop, Learn Number") << "frmHelp4"
                                                              << "Label1"
                                                              << "1. Select the number range .";
    QTest::newRow("blank before the full stop, Test Number") << "frmHelp6"
                                                             << "Label1"
                                                             << "1. Select the number range .";
    QTest::newRow("maker's name without full stop") << "frmhelp"
                                                    << "Label4"
                                                    << "4. This program was designed by Quillmoor";
    QTest::newRow("notice with major and minor version") << "frmhelp"
                                                         << "Label1"
                                                         << "1. Tallybird 2.0, copyright Quillmoor.";
}

void TestHelpScreens::oddSpacingKeptExactly()
{
    QFETCH(QString, screen);
    QFETCH(QString, label);
    QFETCH(QString, text);
    InfoHost host;
    // The widget openOrActivate returns is used directly as the root of the label search.
    QWidget* help = host.window.openOrActivate(screen);
    QCOMPARE(help->findChild<QLabel*>(label)->text(), text);
}

void TestHelpScreens::openHelpScreenIsNotOpenedTwice()
{
    InfoHost host;
    QWidget* learn = host.window.openOrActivate(QStringLiteral("frmLearn"));
    // The Help action owned by frmLearn is expected to open frmHelp2.
    host.action(learn, QStringLiteral("mnuHelp"))->trigger();
    QWidget* help = host.window.findScreen(QStringLiteral("frmHelp2"));
    QVERIFY(help);
    // A dynamic property used as a marker: if the second Help replaced the screen with a new
    // widget, the marker would be missing and the check below would fail.
    help->setProperty("untouched", true);
    QWidget* setUp = host.window.openOrActivate(QStringLiteral("frmSetUp"));
    // frmSetUp's Help must lead to the same frmHelp2, so the copy count stays at one and that
    // screen is only brought forward.
    host.action(setUp, QStringLiteral("mnuHelp"))->trigger();
    QCOMPARE(host.copiesOf(QStringLiteral("frmHelp2")), 1);
    QCOMPARE(host.window.findScreen(QStringLiteral("frmHelp2")), help);
    QVERIFY(help->property("untouched").toBool());
    QCOMPARE(host.activeScreen(), help);

    // The general help behind another child: the main menu's Help brings it forward.
    QAction* mainHelp = host.action(nullptr, QStringLiteral("mnuHelp"));
    mainHelp->trigger();
    QWidget* general = host.window.findScreen(QStringLiteral("frmhelp"));
    // Opening frmWelcome puts another child in front of the general help before the second
    // trigger.
    host.window.openOrActivate(QStringLiteral("frmWelcome"));
    mainHelp->trigger();
    QCOMPARE(host.copiesOf(QStringLiteral("frmhelp")), 1);
    QCOMPARE(host.activeScreen(), general);
}

void TestHelpScreens::exitReturnsToScreenBeneathUnchanged_data()
{
    // opener is the screen whose Help is used; closeButton chooses closing the frame over the Exit
    // menu item.
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("Learn, Exit") << "frmLearn"
                                 << "frmHelp2" << false;
    QTest::newRow("Learn Name, Exit") << "frmLearnName"
                                      << "frmHelp3" << false;
    QTest::newRow("Learn Number, Exit") << "frmLearnNumber"
                                        << "frmHelp4" << false;
    QTest::newRow("Test Name, Exit") << "frmTestName"
                                     << "frmHelp5" << false;
    QTest::newRow("Test Number, Exit") << "frmTestNumber"
                                       << "frmHelp6" << false;
    QTest::newRow("general help, Exit") << "frmWelcome"
                                        << "frmhelp" << false;
    QTest::newRow("general help, close button") << "frmWelcome"
                                                << "frmhelp" << true;
}

void TestHelpScreens::exitReturnsToScreenBeneathUnchanged()
{
    QFETCH(QString, opener);
    QFETCH(QString, screen);
    QFETCH(bool, closeButton);
    InfoHost host;
    // Every opener except frmWelcome is a drill screen, opened with an answer already entered and
    // left through its own Help action; the frmWelcome rows use the main window's Help action
    // instead.
    const bool drill = opener != QLatin1String("frmWelcome");
    QWidget* beneath = drill ? host.openDrillWithAnswer(opener) : host.window.openOrActivate(opener);
    QVERIFY(beneath);
    // What the screen beneath shows: its number, correct answer and score.
    auto shown = [beneath] {
        QStringList texts;
        for (const char* name : {"Label1", "Label2", "Label9", "Label13", "Label14", "Label15", "Label17"}) {
            if (auto* label = beneath->findChild<QLabel*>(QLatin1String(name)))
                texts << label->text() + (label->isVisible() ? "" : " (hidden)");
        }
        for (const char* name : {"txtName", "txtAnswer"}) {
            if (auto* box = beneath->findChild<QLineEdit*>(QLatin1String(name)))
                texts << box->text() + (box->isVisible() ? "" : " (hidden)");
        }
        return texts;
    };
    const QStringList before = shown();
    // frmLearn is left out of this check; every other drill screen must show the typed answer
    // "one" before help opens.
    if (drill && opener != QLatin1String("frmLearn"))
        QVERIFY(before.contains(QStringLiteral("one")));  // the answer typed is part of what must survive
    // Taken before Help is triggered so the same menu can be required after the help screen goes.
    const QStringList menuBeneath = host.menuCaptions();

    QAction* help = host.action(drill ? beneath : nullptr, QStringLiteral("mnuHelp"));
    help->trigger();
    QWidget* helpScreen = host.window.findScreen(screen);
    QVERIFY(helpScreen);
    QTRY_COMPARE(host.menuCaptions(), QStringList{"Exit"});
    if (closeButton)
        host.frameOf(screen)->close();
    else
        host.action(helpScreen, QStringLiteral("mnuExit"))->trigger();

    // A count of zero means the help widget is gone after Exit or the close button, not just
    // hidden.
    QCOMPARE(host.copiesOf(screen), 0);
    QCOMPARE(host.activeScreen(), beneath);
    // Polled for the same reason as the Exit menu: the menu of the screen beneath may come back
    // only after pending events run.
    QTRY_COMPARE(host.menuCaptions(), menuBeneath);
    QCOMPARE(shown(), before);
}

void TestHelpScreens::generalHelpRestoresToItsPlace()
{
    InfoHost host;
    host.window.openOrActivate(QStringLiteral("frmhelp"));
    QMdiSubWindow* frame = host.frameOf(QStringLiteral("frmhelp"));
    QVERIFY(frame->isMaximized());
    // showNormal leaves the maximized state; the restored frame must sit exactly on the rectangle
    // that twipsRect converts from twips.
    frame->showNormal();
    QCOMPARE(frame->geometry(), twipsRect(60, 345, 4680, 5370));
}

// Clicking the link must open whatever text the label holds at the moment of the click, not an
// address fixed when the screen loaded.
void TestHelpScreens::linkOpensItsCurrentText()
{
    InfoHost host;
    QWidget* help = host.window.openOrActivate(QStringLiteral("frmhelp"));
    auto* link = help->findChild<QLabel*>(QStringLiteral("lblLink"));
    const QString address = link->text();
    QVERIFY(address.startsWith(QLatin1String("https://")));

    QTest::mouseClick(link, Qt::LeftButton);
    // One click adds exactly one entry, the label's text, to the recorded addresses.
    QCOMPARE(host.platform.addresses, QStringList{address});

    link->setText(QStringLiteral("https://other.example.org/page"));
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(host.platform.addresses.last(), QStringLiteral("https://other.example.org/page"));

    // Pressed on the link and released away from it: no click.
    QTest::mousePress(link, Qt::LeftButton);
    // Released 20 pixels past the bottom-right corner: the count stays at two from the two clicks
    // above, and no prompt is shown.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 20, link->height() + 20));
    QCOMPARE(host.platform.addresses.size(), 2);
    QVERIFY(host.prompts.shown.isEmpty());
}

void TestHelpScreens::linkLoadRunsAgainAfterReopening()
{
    InfoHost host;
    // Two passes, where the second opening follows an Exit that removed the first copy; the text,
    // colour, font, size and position must come from setup run on each opening.
    for (int opening = 0; opening < 2; ++opening) {
        QWidget* help = host.window.openOrActivate(QStringLiteral("frmhelp"));
        auto* link = help->findChild<QLabel*>(QStringLiteral("lblLink"));
        QCOMPARE(link->text(), QStringLiteral("https://tallybird.example.org/software"));
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(link->font().underline());
        QVERIFY(link->font().bold());
        QCOMPARE(link->font().pixelSize(), 16);
        // Equal to sizeHint means the label fits its text rather than keeping a fixed box.
        QCOMPARE(link->size(), link->sizeHint());  // sized to its text
        QCOMPARE(link->pos(), QPoint(twips(5040), twips(1800)));
        // Spoil what the load step set; a fresh opening must set it again.
        link->setText(QStringLiteral("changed"));
        // Setting the screen's font drops the bold and underline, so the second pass passes only
        // if the opening sets them again.
        link->setFont(help->font());
        host.action(help, QStringLiteral("mnuExit"))->trigger();
        QCOMPARE(host.copiesOf(QStringLiteral("frmhelp")), 0);
    }
}

void TestHelpScreens::linksAreLinksToAScreenReader_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("address");
    QTest::newRow("general help") << "frmhelp"
                                  << "https://tallybird.example.org/software";
    QTest::newRow("About") << "frmAbout"
                           << "https://tallybird.example.org/";
}

// Through QAccessible the link must have the Link role, the address as its exact Name, a
// Description containing the address and the linked state.
void TestHelpScreens::linksAreLinksToAScreenReader()
{
    QFETCH(QString, screen);
    QFETCH(QString, address);
    InfoHost host;
    QWidget* shown = host.window.openOrActivate(screen);
    QVERIFY(shown);
    auto* link = shown->findChild<QLabel*>(QStringLiteral("lblLink"));
    QVERIFY(link);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Link);
    QCOMPARE(face->text(QAccessible::Name), address);
    QVERIFY2(face->text(QAccessible::Description).contains(address), qPrintable(face->text(QAccessible::Description)));
    QVERIFY(face->state().linked);

    // A screen reader follows the link as a click does.
    QAccessibleActionInterface* actions = face->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Pressing through the accessibility interface must act as a mouse click does: one recorded
    // address and no prompt.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(host.platform.addresses, QStringList{address});
    QVERIFY(host.prompts.shown.isEmpty());
}

void TestHelpScreens::linksFollowTheKeyboard_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("key");
    // Three keys for each of two screens gives six rows, and addRow builds each row name from the
    // screen name.
    for (const char* screen : {"frmhelp", "frmAbout"}) {
        QTest::addRow("%s, Enter", screen) << screen << int(Qt::Key_Return);
        QTest::addRow("%s, Enter of the number pad", screen) << screen << int(Qt::Key_Enter);
        QTest::addRow("%s, Space", screen) << screen << int(Qt::Key_Space);
    }
}

void TestHelpScreens::linksFollowTheKeyboard()
{
    QFETCH(QString, screen);
    QFETCH(int, key);
    InfoHost host;
    QWidget* shown = host.window.openOrActivate(screen);
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    auto* link = shown->findChild<QLabel*>(QStringLiteral("lblLink"));

    // Tab moves on until the link has the focus, as in a browser (the help screen's
    // only Tab stop may hold it from the start; Tab keeps it there).
    int presses = 0;
    // Tab goes to whatever holds focus, or to the screen when nothing does; after at most five
    // presses the loop ends, so a link that never takes focus fails the comparison below instead
    // of looping forever.
    do {
        QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : shown;
        QTest::keyClick(from, Qt::Key_Tab);
    } while (++presses < 5 && QApplication::focusWidget() != link);
    QCOMPARE(QApplication::focusWidget(), link);
    // Reaching the link by Tab must not open it.
    QVERIFY(host.platform.addresses.isEmpty());
    // A person sees where the keyboard is: the link with the focus is drawn with a frame.
    const QImage focused = link->grab().toImage();
    link->clearFocus();
    QVERIFY2(link->grab().toImage() != focused, "the link looks the same with and without the focus");
    link->setFocus(Qt::TabFocusReason);

    // Return, keypad Enter and Space must each open the link's current text exactly once.
    QTest::keyClick(link, Qt::Key(key));
    QCOMPARE(host.platform.addresses, QStringList{link->text()});
    QCOMPARE(host.copiesOf(screen), 1);  // About's Enter does not also close the screen
}

void TestHelpScreens::arrowKeysReadTheTextsOneByOne_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("first");  // how the text with the focus as the screen opens begins; empty: none of them
    QTest::newRow("main menu Help") << "frmhelp"
                                    << "1. ";
    QTest::newRow("Test Name") << "frmHelp5"
                               << "Test Name Help";
    QTest::newRow("Progress") << "frmHelp7"
                              << "Progress Help";
    QTest::newRow("About") << "frmAbout" << QString();
}

void TestHelpScreens::arrowKeysReadTheTextsOneByOne()
{
    QFETCH(QString, screen);
    QFETCH(QString, first);
    InfoHost host;
    QWidget* shown = host.window.openOrActivate(screen);
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    QList<QLabel*> texts = shown->findChildren<QLabel*>();
    // Labels that are blank after trimming are not arrow stops and are dropped, so texts.size() is
    // the number of texts the arrow keys must visit.
    texts.removeIf([](const QLabel* label) { return label->text().trimmed().isEmpty(); });
    QVERIFY(!texts.isEmpty());
    // Gives the focused label's text, or an empty string when focus is on something that is not a
    // QLabel, such as About's OK button.
    auto focusedText = [] {
        auto* label = qobject_cast<QLabel*>(QApplication::focusWidget());
        return label ? label->text() : QString();
    };
    if (first.isEmpty()) {
        // About opens at OK; its texts follow in the Tab order.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedText(), QStringLiteral("Tallybird"));
        for (int i = 0; i < texts.size(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    } else {
        QVERIFY2(focusedText().startsWith(first), qPrintable(focusedText()));
    }

    // Down goes through every text once, from the top, and stops at the last; Up goes back.
    QStringList down{focusedText()};
    for (int i = 0; i < texts.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        if (focusedText() != down.last())
            down << focusedText();
    }
    // With repeats skipped, equal size means no text was skipped and none was counted twice.
    QCOMPARE(down.size(), texts.size());
    QStringList all;
    for (const QLabel* label : std::as_const(texts))
        all << label->text();
    QStringList visited = down;
    visited.sort();
    all.sort();
    // Sorted, because findChildren order need not match the arrow order; the visited texts must be
    // exactly the screen's texts.
    QCOMPARE(visited, all);
    QStringList up{focusedText()};
    for (int i = 0; i < texts.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        if (focusedText() != up.last())
            up << focusedText();
    }
    // Reversed, the path taken by Up must equal the path taken by Down, so Up retraces the same
    // order back to the top.
    std::reverse(up.begin(), up.end());
    QCOMPARE(up, down);
}

QTEST_MAIN(TestHelpScreens)
#include "test_helpscreens.moc"
