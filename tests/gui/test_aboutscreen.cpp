/*
 * Tests the About screen inside InfoHost: opening it from the menu closes the welcome screen, and
 * it shows its texts and picture in a fixed, borderless frame. Any of OK, Enter, keypad Enter or
 * Esc closes it and brings the welcome screen back without prompts or program starts. System Info
 * either reports that it is unavailable or starts the tool found in the fake platform's settings.
 * The link opens whatever text it holds when clicked, and each new opening restores that text.
 */
#include "infohost.h"
#include "ui/twips.h"

#include <QPushButton>

namespace {
const QString kAbout = QStringLiteral("frmAbout");
const QString kWelcome = QStringLiteral("frmWelcome");

QLabel* label(QWidget* screen, const char* name)
{
    return screen->findChild<QLabel*>(QString::fromLatin1(name));
}
}  // namespace

class TestAboutScreen : public QObject {
    Q_OBJECT
private slots:
    void openingClosesWelcomeAndLoads();
    void layoutAndFrame();
    void aboutWhileOpenMakesNoSecondCopy();
    void okBringsWelcomeBack_data();
    void okBringsWelcomeBack();
    void systemInfoButtonStartsTool();
    void linkOpensItsCurrentText();
};

void TestAboutScreen::openingClosesWelcomeAndLoads()
{
    InfoHost host;
    QVERIFY(host.window.findScreen(kWelcome));
    // A null owner makes action search the main window's menu actions.
    host.action(nullptr, QStringLiteral("mnuAbout"))->trigger();
    QWidget* about = host.window.findScreen(kAbout);
    QVERIFY(about);
    QCOMPARE(host.copiesOf(kWelcome), 0);
    QCOMPARE(host.activeScreen(), about);

    QCOMPARE(host.frameOf(kAbout)->windowTitle(), QStringLiteral("About Tallybird"));
    QCOMPARE(label(about, "lblTitle")->text(), QStringLiteral("Tallybird"));
    QCOMPARE(label(about, "lblVersion")->text(), QStringLiteral("Version 2.0.0"));
    // The description is split on CR LF into five lines: a first line, a blank one, a fixed third
    // line and two more lines.
    const QStringList description = label(about, "lblDescription")->text().split(QStringLiteral("\r\n"));
    QCOMPARE(description.size(), 5);
    QVERIFY(!description[0].isEmpty());
    QCOMPARE(description[1], QString());
    QCOMPARE(description[2], QStringLiteral("QUILLMOOR"));
    QVERIFY(!description[3].isEmpty() && !description[4].isEmpty());
    QVERIFY(!label(about, "lblDisclaimer")->text().isEmpty());
    QVERIFY(!label(about, "lblLink")->text().isEmpty());
    // The link is drawn pure blue and underlined.
    QCOMPARE(label(about, "lblLink")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(label(about, "lblLink")->font().underline());
    // No placeholder of the design shows.
    for (QLabel* l : about->findChildren<QLabel*>()) {
        for (const char* placeholder : {"Application Title", "App Description", "Label1", "dd"})
            QVERIFY2(l->text() != QLatin1String(placeholder), qPrintable(l->objectName()));
    }
    QCOMPARE(about->findChild<QPushButton*>(QStringLiteral("cmdOK"))->text(), QStringLiteral("OK"));
    QCOMPARE(about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->text(), QStringLiteral("&System Info..."));
}

void TestAboutScreen::layoutAndFrame()
{
    InfoHost host;
    QWidget* about = host.window.openOrActivate(kAbout);
    QMdiSubWindow* frame = host.frameOf(kAbout);
    // The frame's place and size are given in twips and converted by twipsRect.
    QCOMPARE(frame->geometry(), twipsRect(45, 330, 5865, 4125));
    QVERIFY(!frame->isMaximized());
    // Equal minimum and maximum sizes keep the frame from being resized.
    QCOMPARE(frame->minimumSize(), frame->maximumSize());  // a fixed dialog border
    QVERIFY(!frame->systemMenu());
    QVERIFY(
        !(frame->windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)));
    // The client area holds every control.
    for (QWidget* control : about->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(about->rect().contains(control->geometry()), qPrintable(control->objectName()));

    auto* icon = label(about, "picIcon");
    QCOMPARE(icon->geometry(), twipsRect(120, 240, 1305, 1125));  // sized to the picture and its border
    const QImage emblem = icon->pixmap().toImage();
    // The emblem keeps its own size, and its top corners are light grey.
    QCOMPARE(emblem.size(), QSize(83, 71));
    QCOMPARE(QColor(emblem.pixel(0, 0)), QColor(192, 192, 192));
    QCOMPARE(QColor(emblem.pixel(82, 0)), QColor(192, 192, 192));
}

void TestAboutScreen::aboutWhileOpenMakesNoSecondCopy()
{
    InfoHost host;
    QAction* about = host.action(nullptr, QStringLiteral("mnuAbout"));
    about->trigger();
    QWidget* first = host.window.findScreen(kAbout);
    // The mark is set only on this instance, so a screen built afresh would lack it.
    first->setProperty("untouched", true);
    host.window.openOrActivate(QStringLiteral("frmTestName"));
    about->trigger();
    QCOMPARE(host.copiesOf(kAbout), 1);
    QCOMPARE(host.window.findScreen(kAbout), first);
    QVERIFY(first->property("untouched").toBool());
    QCOMPARE(host.activeScreen(), first);
    QCOMPARE(host.copiesOf(kWelcome), 0);
}

void TestAboutScreen::okBringsWelcomeBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("drillOpenedMeanwhile");
    QTest::newRow("OK clicked") << "click" << false;
    QTest::newRow("Enter") << "Return" << false;
    QTest::newRow("Enter on the keypad") << "Enter" << false;
    QTest::newRow("Esc") << "Escape" << false;
    QTest::newRow("Esc with System Info focused") << "Escape on System Info" << false;
    // The drill screen opened meanwhile must stay open after OK, while the welcome screen still
    // comes back.
    QTest::newRow("OK after a drill screen opened meanwhile") << "click" << true;
}

void TestAboutScreen::okBringsWelcomeBack()
{
    QFETCH(QString, how);
    QFETCH(bool, drillOpenedMeanwhile);
    InfoHost host;
    QWidget* about = host.window.openOrActivate(kAbout);
    if (drillOpenedMeanwhile) {
        host.window.openOrActivate(QStringLiteral("frmLearnName"));
        host.window.openOrActivate(kAbout);
    }
    auto* ok = about->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    auto* sysInfo = about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
    // OK holds focus from the start, so the key rows send their keys to it.
    QCOMPARE(about->focusWidget(), ok);

    if (how == QLatin1String("click"))
        QTest::mouseClick(ok, Qt::LeftButton);
    else if (how == QLatin1String("Return"))
        QTest::keyClick(ok, Qt::Key_Return);
    else if (how == QLatin1String("Enter"))
        QTest::keyClick(ok, Qt::Key_Enter);
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(ok, Qt::Key_Escape);
    else
        QTest::keyClick(sysInfo, Qt::Key_Escape);

    QCOMPARE(host.copiesOf(kAbout), 0);
    QWidget* welcome = host.window.findScreen(kWelcome);
    QVERIFY(welcome);
    QCOMPARE(host.activeScreen(), welcome);
    QCOMPARE(label(welcome, "Label2")->text(), QStringLiteral("Version 2.0.0"));
    QCOMPARE(host.copiesOf(QStringLiteral("frmLearnName")), drillOpenedMeanwhile ? 1 : 0);
    // Closing must neither prompt nor start anything.
    QVERIFY(host.prompts.shown.isEmpty());
    QVERIFY(host.platform.starts.isEmpty());
}

void TestAboutScreen::systemInfoButtonStartsTool()
{
    InfoHost host;
    QWidget* about = host.window.openOrActivate(kAbout);
    auto* sysInfo = about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));

    // The fake platform holds no settings yet, so the tool cannot be found and a message is shown
    // instead.
    QTest::mouseClick(sysInfo, Qt::LeftButton);  // no settings at all
    QCOMPARE(host.prompts.messages(), QStringList{"System Information Is Unavailable At This Time"});
    QCOMPARE(host.prompts.shown.front().title, QStringLiteral("Tallybird"));
    QCOMPARE(host.copiesOf(kAbout), 1);  // the screen stays open

    host.platform.setSetting(QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"),
                             {Platform::Setting::Type::Text, QByteArray("/usr/bin/sys tool\0", 18)});
    // The access key reaches the button only while the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    QTest::keyClick(about, Qt::Key_S, Qt::AltModifier);  // its access key; the press shows before the click
    // QTRY_COMPARE is needed because the press is shown before the click lands.
    QTRY_COMPARE(host.platform.starts.size(), 1);
    QCOMPARE(host.platform.starts.front().program, QStringLiteral("/usr/bin/sys tool"));
    // A successful start adds no second prompt.
    QCOMPARE(host.prompts.shown.size(), 1);

    // Enter on the focused System Info button presses that button, as dialogs do.
    sysInfo->setFocus();
    QTest::keyClick(sysInfo, Qt::Key_Return);
    QCOMPARE(host.platform.starts.size(), 2);
    QCOMPARE(host.copiesOf(kAbout), 1);
}

void TestAboutScreen::linkOpensItsCurrentText()
{
    InfoHost host;
    // Two openings show that the text changed in the first one does not carry over into the
    // second.
    for (int opening = 0; opening < 2; ++opening) {
        QWidget* about = host.window.openOrActivate(kAbout);
        QLabel* link = label(about, "lblLink");
        QCOMPARE(link->size(), link->sizeHint());
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(host.platform.addresses.last(), link->text());
        link->setText(QStringLiteral("https://other.example.org/"));
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(host.platform.addresses.last(), QStringLiteral("https://other.example.org/"));
        QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    }
    // Each opening records two addresses: the link's loaded text and the changed text.
    QCOMPARE(host.platform.addresses.size(), 4);
    QCOMPARE(host.platform.addresses[0], host.platform.addresses[2]);  // the load step set it afresh
}

QTEST_MAIN(TestAboutScreen)
#include "test_aboutscreen.moc"
