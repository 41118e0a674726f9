/*
 * Checks the program's start and its main window. Each start test lays out a Folder of the four
 * installation files, builds Module1 on it with FakePrompts, and calls Program::start, which
 * returns no value while the program goes on and 1 when a bad file stops it after one message. The
 * first field of agree.dat decides between the licence agreement screen, whose licence follows the
 * chosen language with English as fallback, and the main window with Welcome; accepting writes
 * "yes". The remaining tests drive MainWindow directly: screens registered by name open once
 * inside MDI sub-windows, and the active child decides the menu bar and window title.
 */
#include "app/agreescreen.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "app/screencatalog.h"
#include "app/startup.h"
#include "data/builtins.h"
#include "data/fields.h"
#include "data/module1.h"
#include "fakes/fakeplatform.h"
#include "fakes/fakeprompts.h"
#include "support/testfiles.h"
#include "ui/screenhost.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

namespace {
void writeFile(const QString& path, const QByteArray& bytes)
{
    // QVERIFY in a helper returns from the helper only; the failure is recorded and the calling
    // test goes on.
    QVERIFY(writeFileBytes(path, bytes));
}

QByteArray readFile(const QString& path)
{
    // The marker makes a missing file differ from an empty one when bytes are compared.
    return QFile::exists(path) ? readFileBytes(path) : QByteArray("<missing>");
}

// A program folder as the installation lays it out.
struct Folder {
    QTemporaryDir dir;
    // The default flag "no" makes the start show the agreement; version.dat holds path "None" with
    // code 20, and numbers.dat the builtin names written by writeLines.
    explicit Folder(const QByteArray& flag = "no\r\n")
    {
        writeFile(path("agree.dat"), flag);
        writeFile(path("license.txt"), "First line\nSecond line\n");
        writeFile(path("numbers.dat"), writeLines(builtinNames()));
        writeFile(path("version.dat"), "None\r\n 20 \r\n");
    }
    [[nodiscard]] QString path(const QString& name) const { return dir.filePath(name); }
};
}  // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void agreementFlag_data();
    void agreementFlag();
    void licenseTextIsShownLineByLine();
    void licenseFollowsTheDesktopsLanguage_data();
    void licenseFollowsTheDesktopsLanguage();
    void damagedTranslatedLicenseFallsBackToEnglish_data();
    void damagedTranslatedLicenseFallsBackToEnglish();
    void missingEnglishLicenseStopsTheStartInEveryLanguage();
    void tabMovesFocusAlongTheAgreement();
    void agreementIsHeardAndReadWithTheKeyboard();
    void nextWithoutAcceptanceEndsAndKeepsFlag_data();
    void nextWithoutAcceptanceEndsAndKeepsFlag();
    void acceptanceWritesYesAndOpensMainWindow();
    void failedAcceptanceWriteIsReportedAndStartGoesOn();
    void badStartupFiles_data();
    void badStartupFiles();
    void sharedStateAfterStart();
    void mainMenuHasTenCommandsInOrder();
    void childMenuReplacesMainMenuWhileActive();
    void maximisedChildCaptionJoinsTheTitle();
    void openScreenIsNeverOpenedTwice();
    void unknownScreenNameWarns();
    void everyCommandOpensARegisteredScreen();
    void f10OpensTheMenuBarAsAltDoes();
};

void TestStartup::agreementFlag_data()
{
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<bool>("showsAgreement");
    // Only a first field equal to lowercase no shows the agreement: surrounding quotes are
    // removed, leading blanks skipped and the field ends at a comma, but case counts and an empty
    // field is not "no".
    QTest::newRow("no") << QByteArray("no\r\n") << true;
    QTest::newRow("quoted no") << QByteArray("\"no\"\r\n") << true;
    QTest::newRow("blanks then no") << QByteArray("   no\r\n") << true;
    QTest::newRow("no then comma") << QByteArray("no,x\r\n") << true;
    QTest::newRow("No") << QByteArray("No\r\n") << false;
    QTest::newRow("NO") << QByteArray("NO\r\n") << false;
    QTest::newRow("yes") << QByteArray("yes\r\n") << false;
    QTest::newRow("1") << QByteArray("1\r\n") << false;
    QTest::newRow("empty field") << QByteArray("\r\n") << false;
}

void TestStartup::agreementFlag()
{
    QFETCH(QByteArray, flag);
    QFETCH(bool, showsAgreement);
    Folder folder(flag);
    Module1 module{QDir(folder.dir.path())};
    FakePrompts prompts;
    Program program(module, prompts, {});
    // No exit code means the program goes on; no prompt is shown either way.
    QCOMPARE(program.start(), std::nullopt);
    QCOMPARE(program.agreeScreen() != nullptr, showsAgreement);
    QCOMPARE(program.mainWindow() != nullptr, !showsAgreement);
    QVERIFY(prompts.shown.isEmpty());
    if (showsAgreement) {
        QCOMPARE(program.agreeScreen()->windowTitle(), QStringLiteral("License"));
        QVERIFY(program.agreeScreen()->isVisible());
    } else {
        // The welcome screen opens maximised and active.
        QCOMPARE(program.mainWindow()->windowTitle(), QStringLiteral("Tallybird - [Welcome]"));
        QVERIFY(program.mainWindow()->findScreen(QStringLiteral("frmWelcome")));
    }
}

void TestStartup::licenseTextIsShownLineByLine()
{
    Folder folder;
    // CRLF line ends and no break after the last line.
    writeFile(folder.path("license.txt"), "First line\r\nSecond line");  // no final line break
    Module1 module{QDir(folder.dir.path())};
    FakePrompts prompts;
    Program program(module, prompts, {});
    QCOMPARE(program.start(), std::nullopt);
    auto* text = program.agreeScreen()->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    QVERIFY(text);
    // The box shows one line per line of the file, each ended by LF, so the missing final break is
    // added.
    QCOMPARE(text->toPlainText(), QStringLiteral("First line\nSecond line\n"));

    Expected<QString> raw = readLicenseText(QDir(folder.dir.path()));
    QVERIFY(raw);
    // readLicenseText ends every line with CRLF, the last one included.
    QCOMPARE(*raw, QStringLiteral("First line\r\nSecond line\r\n"));
    writeFile(folder.path("license.txt"), "");
    raw = readLicenseText(QDir(folder.dir.path()));
    QVERIFY(raw);
    QCOMPARE(*raw, QString());  // an empty licence is an empty box, not an error
}

namespace {
QString shownLicense(const Program& program)
{
    const auto* text = program.agreeScreen()->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    // The marker makes a missing box fail the comparison with a readable value.
    return text ? text->toPlainText() : QStringLiteral("<no licence box>");
}

// A licence file as the agreement screen shows it: its lines, each ended; the box's
// plain text gives a no-break space (French quotes) as a plain one.
QString asShown(const QByteArray& file)
{
    QString text = QString::fromUtf8(file);
    // "a\r\nb" becomes "a\nb" here, then the missing final LF gives "a\nb\n".
    text.remove(QLatin1Char('\r'));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n');
}
}  // namespace

void TestStartup::licenseFollowsTheDesktopsLanguage_data()
{
    QTest::addColumn<QStringList>("desktop");  // the desktop's UI languages, best first
    QTest::addColumn<QString>("licenseFile");
    // Each row: the desktop languages, best first, and the shipped file whose text must be shown.
    // German as used in Switzerland finds the "de" licence, Brazilian Portuguese its own "pt_BR"
    // one, and Swedish, having none, gets the English one.
    QTest::newRow("English") << QStringList{"en-US", "en"} << "license.txt";
    QTest::newRow("French") << QStringList{"fr-FR", "fr"} << "license.fr.txt";
    QTest::newRow("Swiss German") << QStringList{"de-CH", "de"} << "license.de.txt";
    QTest::newRow("Spanish") << QStringList{"es-ES", "es"} << "license.es.txt";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt"} << "license.pt_BR.txt";
    QTest::newRow("Italian") << QStringList{"it-IT", "it"} << "license.it.txt";
    QTest::newRow("Dutch") << QStringList{"nl-NL", "nl"} << "license.nl.txt";
    QTest::newRow("Polish") << QStringList{"pl-PL", "pl"} << "license.pl.txt";
    QTest::newRow("unshipped Swedish") << QStringList{"sv-SE", "sv"} << "license.txt";
}

// The licences the installation ships, under the desktop's language: the screens' language
// picks the licence, and a translated licence names the screen's own captions.
void TestStartup::licenseFollowsTheDesktopsLanguage()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, licenseFile);
    // The second argument answers each query with one fixed value, so the rows differ only in
    // their desktop list; the result is then matched against the shipped languages.
    const QString language = chooseLanguage(
        desktopLanguages(desktop, [](const char*) { return QStringLiteral("xx_XX.UTF-8"); }), shippedLanguages());
    // Parent for the installed translations; an empty language installs none and the screens stay
    // English.
    QObject translations;
    if (!language.isEmpty())
        QVERIFY(installTranslations(language, &translations));

    Folder folder;
    const QDir assets(QStringLiteral(TALLYBIRD_ASSETS_DIR));
    // Every shipped licence replaces the Folder's own, so the program reads the files the
    // installation carries.
    for (const QString& name : assets.entryList({QStringLiteral("license*.txt")}, QDir::Files)) {
        QFile::remove(folder.path(name));
        QVERIFY(QFile::copy(assets.filePath(name), folder.path(name)));
    }
    Module1 module{QDir(folder.dir.path())};
    FakePrompts prompts;
    Program program(module, prompts, {}, language);
    QCOMPARE(program.start(), std::nullopt);
    QVERIFY(prompts.shown.isEmpty());
    const QString shown = shownLicense(program);
    QCOMPARE(shown, asShown(readFile(assets.filePath(licenseFile))));
    if (language.isEmpty())
        return;
    // The licence tells the reader which options and buttons to choose, by the captions
    // the screen above it shows.
    const QString words = shown.simplified();
    // A translated Command2 caption is no longer "Cancel", which shows the translation took effect
    // before the captions are checked.
    QVERIFY(program.agreeScreen()->findChild<QAbstractButton*>(QStringLiteral("Command2"))->text() !=
            QLatin1String("Cancel"));
    for (const char* control : {"Option1", "Command1", "Command2"}) {
        const auto* button = program.agreeScreen()->findChild<QAbstractButton*>(QLatin1String(control));
        QVERIFY(button);
        // simplified() on both sides lets a caption match across the line breaks and runs of
        // blanks in the licence.
        QVERIFY2(words.contains(button->text().simplified()),
                 qUtf8Printable(QStringLiteral("%1 does not name \"%2\"").arg(licenseFile, button->text())));
    }
}

void TestStartup::damagedTranslatedLicenseFallsBackToEnglish_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");  // "<folder>": a folder in the file's place; "": no file
    // Each row requests a language whose translated licence is unusable, so the English one the
    // Folder wrote must be shown.
    QTest::newRow("missing") << "fr"
                             << "license.fr.txt" << QByteArray();
    QTest::newRow("empty") << "fr"
                           << "license.fr.txt" << QByteArray("<empty>");
    QTest::newRow("not UTF-8") << "fr"
                               << "license.fr.txt" << QByteArray("Contrat de licence \xe9t\xe9\n");
    QTest::newRow("a folder") << "fr"
                              << "license.fr.txt" << QByteArray("<folder>");
    // "pl" is requested while only the French licence lies in the folder.
    QTest::newRow("another language's only") << "pl"
                                             << "license.fr.txt" << QByteArray("Contrat\n");
    // Were the code taken as it is, "license.../fr.txt" would be this file.
    QTest::newRow("a code with a folder part") << "../fr"
                                               << "license.../fr.txt" << QByteArray("Contrat\n");
}

void TestStartup::damagedTranslatedLicenseFallsBackToEnglish()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    Folder folder;
    // A folder where the licence file should be.
    if (content == "<folder>") {
        QVERIFY(QDir(folder.dir.path()).mkdir(file));
    } else if (!content.isEmpty()) {
        // The file's parent is made first, as "license.../fr.txt" needs a folder named
        // "license..."; for the other rows it already exists.
        QVERIFY(QDir().mkpath(QFileInfo(folder.path(file)).path()));
        writeFile(folder.path(file), content == "<empty>" ? QByteArray() : content);
    }
    Module1 module{QDir(folder.dir.path())};
    FakePrompts prompts;
    Program program(module, prompts, {}, language);
    QCOMPARE(program.start(), std::nullopt);
    QVERIFY(prompts.shown.isEmpty());
    // In every row the English licence from the Folder is shown and no message appears.
    QCOMPARE(shownLicense(program), QStringLiteral("First line\nSecond line\n"));
}

// The English licence is the installation's: without it the start fails as it always
// did, whichever translation lies beside it.
void TestStartup::missingEnglishLicenseStopsTheStartInEveryLanguage()
{
    // The empty language and French alike need the English licence.
    for (const QString& language : {QString(), QStringLiteral("fr")}) {
        Folder folder;
        writeFile(folder.path("license.fr.txt"), "Contrat\n");
        QVERIFY(QFile::remove(folder.path("license.txt")));
        Module1 module{QDir(folder.dir.path())};
        FakePrompts prompts;
        Program program(module, prompts, {}, language);
        // Exit code 1 after exactly one message naming "license.txt", with no agreement screen
        // built.
        QCOMPARE(program.start(), std::optional<int>(1));
        QCOMPARE(prompts.messages().size(), 1);
        QVERIFY2(prompts.messages().first().contains(QStringLiteral("\"license.txt\"")),
                 qPrintable(prompts.messages().first()));
        QVERIFY(!program.agreeScreen());
    }
}

void TestStartup::tabMovesFocusAlongTheAgreement()
{
    Folder folder;
    Module1 module{QDir(folder.dir.path())};
    FakePrompts prompts;
    Program program(module, prompts, {});
    QCOMPARE(program.start(), std::nullopt);
    AgreeScreen* agree = program.agreeScreen();
    agree->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(agree));
    auto* text = agree->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    // The licence box holds focus as the screen opens.
    QCOMPARE(QApplication::focusWidget(), text);
    const QString shown = text->toPlainText();

    auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
    // The order ends back at the box, so the last forward step checks the wrap from Command2 to
    // Text1.
    const QStringList order{"Text1", "Option1", "Option2", "Command1", "Command2", "Text1"};
    // Starts at 1, since focus is already on order[0].
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), order[i]);
    }
    // Starts at the element before the final Text1 and walks back from Command2 to Text1.
    for (qsizetype i = order.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), order[i]);
    }
    // From the box, Shift+Tab wraps round to the last button.
    QTest::keyClick(text, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused(), QStringLiteral("Command2"));

    // The licence is for reading: neither Tab nor typing changes it.
    text->setFocus();
    // Typing, Tab, Return, Delete and Backspace must leave the text as it was and put no tab
    // character into it.
    QTest::keyClicks(text, QStringLiteral("typed\t"));
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClick(text, Qt::Key_Delete);
    QTest::keyClick(text, Qt::Key_Backspace);
    QCOMPARE(text->toPlainText(), shown);
    QVERIFY(!text->toPlainText().contains(QLatin1Char('\t')));
}

void TestStartup::agreementIsHeardAndReadWithTheKeyboard()
{
    Folder folder;
    writeFile(folder.path("license.txt"), "First line\r\nSecond line\r\nThird line\r\n");
    Module1 module{QDir(folder.dir.path())};
    FakePrompts prompts;
    Program program(module, prompts, {});
    QCOMPARE(program.start(), std::nullopt);
    AgreeScreen* agree = program.agreeScreen();
    agree->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(agree));
    auto* text = agree->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    QCOMPARE(QApplication::focusWidget(), text);

    // Heard as the screen opens, with the focused text: the heading, then the instruction.
    QCOMPARE(text->accessibleDescription(),
             QStringLiteral("Software License Agreement. You must read the License Agreement in order to continue."));
    // A caret that the arrow keys move line by line; the text stays as it is.
    QTest::keyClick(text, Qt::Key_Down);
    QTest::keyClick(text, Qt::Key_Down);
    // Two Down presses from the first line land on block 2, the third line; Up then returns to the
    // second.
    QCOMPARE(text->textCursor().blockNumber(), 2);
    QTest::keyClick(text, Qt::Key_Up);
    QCOMPARE(text->textCursor().block().text(), QStringLiteral("Second line"));
    QCOMPARE(text->toPlainText(), QStringLiteral("First line\nSecond line\nThird line\n"));

    // The two options form one named group, and stay where the screen places them.
    auto* accept = agree->findChild<QRadioButton*>(QStringLiteral("Option1"));
    auto* refuse = agree->findChild<QRadioButton*>(QStringLiteral("Option2"));
    // Both options share one parent, named for screen readers and reported with the Grouping role.
    QWidget* group = accept->parentWidget();
    QCOMPARE(refuse->parentWidget(), group);
    QCOMPARE(group->accessibleName(), QStringLiteral("Your answer to the License Agreement"));
    QCOMPARE(QAccessible::queryAccessibleInterface(group)->role(), QAccessible::Grouping);
    // Positions are checked relative to the screen, so moving the group or either option fails
    // here.
    QCOMPARE(accept->mapTo(agree, QPoint(0, 0)), twipsRect(3480, 6360, 2655, 255).topLeft());
    QCOMPARE(refuse->mapTo(agree, QPoint(0, 0)), twipsRect(3480, 6720, 3255, 255).topLeft());
}

void TestStartup::nextWithoutAcceptanceEndsAndKeepsFlag_data()
{
    QTest::addColumn<QString>("choose");  // the option chosen before "Next >", if any
    QTest::addColumn<QString>("press");
    // Each row ends the agreement without acceptance: Next with no option, Next after refusing, or
    // Cancel even after accepting.
    QTest::newRow("Next, nothing chosen") << QString() << "Command1";
    QTest::newRow("Next, refused") << "Option2"
                                   << "Command1";
    QTest::newRow("Cancel after accepting") << "Option1"
                                            << "Command2";
}

void TestStartup::nextWithoutAcceptanceEndsAndKeepsFlag()
{
    QFETCH(QString, choose);
    QFETCH(QString, press);
    Folder folder;
    Module1 module{QDir(folder.dir.path())};
    FakePrompts prompts;
    Program program(module, prompts, {});
    QCOMPARE(program.start(), std::nullopt);
    AgreeScreen* agree = program.agreeScreen();
    // The spy counts the ended signal, which must fire once in each row.
    QSignalSpy ended(agree, &AgreeScreen::ended);
    if (!choose.isEmpty())
        agree->findChild<QRadioButton*>(choose)->click();
    QVERIFY(prompts.shown.isEmpty());  // choosing an option does nothing by itself
    agree->findChild<QPushButton*>(press)->click();
    QCOMPARE(ended.count(), 1);
    // The flag file is left as "no" and no main window is made.
    QCOMPARE(readFile(folder.path("agree.dat")), QByteArray("no\r\n"));
    QVERIFY(!program.mainWindow());
}

void TestStartup::acceptanceWritesYesAndOpensMainWindow()
{
    // A flag with leading blanks, a quoted no and a second field still shows the agreement.
    Folder folder("  \"no\",later\r\n");
    Module1 module{QDir(folder.dir.path())};
    FakePrompts prompts;
    Program program(module, prompts, {});
    QCOMPARE(program.start(), std::nullopt);
    AgreeScreen* agree = program.agreeScreen();
    agree->findChild<QRadioButton*>(QStringLiteral("Option1"))->click();
    agree->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // Accepting replaces the whole flag file with "yes" and a CRLF, the later field dropped.
    QCOMPARE(readFile(folder.path("agree.dat")), QByteArray("yes\r\n"));
    QVERIFY(program.mainWindow());
    QVERIFY(program.mainWindow()->findScreen(QStringLiteral("frmWelcome")));
    QVERIFY(prompts.shown.isEmpty());
    // agree.dat, numbers.dat and version.dat must be the only matches, so no temporary copy from
    // the write is left behind.
    QVERIFY(QDir(folder.dir.path()).entryList({"*.dat*"}, QDir::Files).size() == 3);  // no temporary left
}

void TestStartup::failedAcceptanceWriteIsReportedAndStartGoesOn()
{
    Folder folder;
    Module1 module{QDir(folder.dir.path())};
    FakePrompts prompts;
    Program program(module, prompts, {});
    QCOMPARE(program.start(), std::nullopt);
    // A folder in the file's place cannot be replaced, whoever runs the test.
    QVERIFY(QFile::remove(folder.path("agree.dat")));
    QVERIFY(QDir(folder.dir.path()).mkdir(QStringLiteral("agree.dat")));
    AgreeScreen* agree = program.agreeScreen();
    agree->findChild<QRadioButton*>(QStringLiteral("Option1"))->click();
    agree->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // One message naming the file; the main window opens anyway.
    QCOMPARE(prompts.messages().size(), 1);
    const QString message = prompts.messages().first();
    QVERIFY2(message.contains(QStringLiteral("could not be saved")) &&
                 message.contains(QStringLiteral("\"agree.dat\"")),
             qPrintable(message));
    QCOMPARE(prompts.shown.first().title, QStringLiteral("Tallybird"));
    QVERIFY(program.mainWindow());
}

void TestStartup::badStartupFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");  // "<remove>" deletes the file
    // Each row spoils one file; the flag is written to agree.dat first unless agree.dat itself is
    // removed, and problem is a phrase the message must contain.
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<QString>("problem");
    const QByteArray remove("<remove>");
    // With agree.dat missing the flag column is not used.
    QTest::newRow("agree.dat missing") << "agree.dat" << remove << QByteArray("yes\r\n") << "missing";
    QTest::newRow("agree.dat empty") << "agree.dat" << QByteArray() << QByteArray() << "empty";
    QTest::newRow("license.txt missing") << "license.txt" << remove << QByteArray("no\r\n") << "missing";
    QTest::newRow("numbers.dat missing") << "numbers.dat" << remove << QByteArray("yes\r\n") << "missing";
    // Fifty of the builtin names are too few for numbers.dat.
    QTest::newRow("numbers.dat 50 entries")
        << "numbers.dat" << writeLines(builtinNames().mid(0, 50)) << QByteArray("yes\r\n") << "50 entries";
    QTest::newRow("numbers.dat empty") << "numbers.dat" << QByteArray() << QByteArray("yes\r\n") << "empty";
    QTest::newRow("version.dat missing") << "version.dat" << remove << QByteArray("yes\r\n") << "missing";
    QTest::newRow("version.dat empty") << "version.dat" << QByteArray() << QByteArray("yes\r\n") << "empty";
}

void TestStartup::badStartupFiles()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, flag);
    QFETCH(QString, problem);
    Folder folder;
    // Skips the flag only when agree.dat is the file to remove; for the empty agree.dat row it is
    // written empty twice.
    if (file != QLatin1String("agree.dat") || content != "<remove>")
        writeFile(folder.path("agree.dat"), flag);
    if (content == "<remove>")
        QVERIFY(QFile::remove(folder.path(file)));
    else
        writeFile(folder.path(file), content);

    Module1 module{QDir(folder.dir.path())};
    FakePrompts prompts;
    Program program(module, prompts, {});
    QCOMPARE(program.start(), std::optional<int>(1));
    QCOMPARE(prompts.messages().size(), 1);
    const QString message = prompts.messages().first();
    // The message names the file in double quotes and states the problem.
    QVERIFY2(message.contains(QLatin1Char('"') + file + QLatin1Char('"')), qPrintable(message));
    QVERIFY2(message.contains(problem), qPrintable(message));
    QCOMPARE(prompts.shown.first().title, QStringLiteral("Tallybird"));
    QVERIFY(!program.mainWindow());  // never a half-built window
    QVERIFY(!program.agreeScreen());
}

void TestStartup::sharedStateAfterStart()
{
    Folder folder("yes\r\n");
    Module1 module{QDir(folder.dir.path())};
    // A stale drill number, which the start resets to 0.
    module.drill.currentNumber = 55;
    FakePrompts prompts;
    Program program(module, prompts, {});
    QCOMPARE(program.start(), std::nullopt);
    // Names are read from numbers.dat, which the Folder wrote from builtinNames.
    QCOMPARE(module.names[0], QStringLiteral("zero"));
    QCOMPARE(module.names[100], QStringLiteral("one hundred"));
    QCOMPARE(module.colors[0], QStringLiteral("zero"));  // until the first rebuild of the tables
    QCOMPARE(module.colors[7], QStringLiteral("seven"));
    QCOMPARE(module.drill.currentNumber, 0);
    // Start values of the drill: range bound 10, no colour index chosen (-1) and red.bmp as colour
    // file.
    QCOMPARE(module.drill.rangeBound, 10);
    QCOMPARE(module.drill.colorIndex, -1);
    QCOMPARE(module.drill.colorFile, QStringLiteral("red.bmp"));
    // From the version.dat the Folder wrote.
    QCOMPARE(module.sound.PlayerPath, QStringLiteral("None"));
    auto* welcome = program.mainWindow()->findScreen(QStringLiteral("frmWelcome"));
    QCOMPARE(welcome->findChild<QLabel*>(QStringLiteral("Label5"))->text(), QStringLiteral("Version 2.0"));
    QCOMPARE(welcome->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Version 2.0.0"));
    QCOMPARE(welcome->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("Tallybird"));
}

void TestStartup::mainMenuHasTenCommandsInOrder()
{
    MainWindow window;
    QStringList names;
    QStringList captions;
    // Main menu items are top-level actions of the menu bar, none with a sub-menu.
    for (QAction* action : window.menuBar()->actions()) {
        names.append(action->objectName());
        captions.append(action->text());
        QVERIFY(!action->menu());  // no sub-items
    }
    QCOMPARE(names, (QStringList{"mnuHelp", "mnuSetUp", "mnuLearn", "mnuLearnName", "mnuLearnNumber", "mnuTestName",
                                 "mnuTestNumber", "mnuProgress", "mnuAbout", "mnuExit"}));
    QCOMPARE(captions, (QStringList{"Help", "SetUp", "Learn Name and Number", "Learn Name", "Learn Number", "Test Name",
                                    "Test Number", "Progress", "About", "Exit"}));
}

namespace {
// A child screen with a menu of its own, standing in for the drill screens.
QWidget* screenWithMenu()
{
    // A bare widget whose two actions, parented to it, form its menu in the order added.
    auto* widget = new QWidget;
    auto* help = new QAction(QStringLiteral("Help"), widget);
    help->setObjectName(QStringLiteral("mnuHelp"));
    auto* exit = new QAction(QStringLiteral("Exit"), widget);
    exit->setObjectName(QStringLiteral("mnuExit"));
    widget->addAction(help);
    widget->addAction(exit);
    return widget;
}
QStringList menuCaptions(MainWindow& window)
{
    QStringList captions;
    // Captions in the order the menu bar holds them.
    for (QAction* action : window.menuBar()->actions())
        captions.append(action->text());
    return captions;
}
}  // namespace

void TestStartup::childMenuReplacesMainMenuWhileActive()
{
    MainWindow window;
    // The factory returns the widget, its frame kind, whether to maximise it, and an empty last
    // field.
    window.registerScreen("frmTest", [] {
        return ChildScreen{screenWithMenu(), ChildScreen::Frame::NoControls, false, {}};
    });
    window.registerScreen("frmPlain", [] {
        return ChildScreen{new QWidget, ChildScreen::Frame::NoControls, false, {}};
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();

    QVERIFY(window.openOrActivate("frmTest"));
    // QTRY_COMPARE keeps processing events until the menu matches or the timeout passes.
    QTRY_COMPARE(menuCaptions(window), (QStringList{"Help", "Exit"}));
    // A child without actions brings back the ten main commands.
    window.openOrActivate("frmPlain");
    QTRY_COMPARE(menuCaptions(window).size(), 10);
    window.openOrActivate("frmTest");
    QTRY_COMPARE(menuCaptions(window), (QStringList{"Help", "Exit"}));
    // Closing the child with a menu, with frmPlain left active, shows the main commands again.
    window.closeScreen("frmTest");
    QTRY_COMPARE(menuCaptions(window).size(), 10);
    window.closeScreen("frmPlain");
    QTRY_COMPARE(menuCaptions(window).size(), 10);
    QTRY_COMPARE(window.mdiArea()->subWindowList().size(), 0);
}

void TestStartup::maximisedChildCaptionJoinsTheTitle()
{
    MainWindow window;
    // Builds a factory for a child with the given caption, frame and maximised state.
    auto screen = [](const QString& caption, ChildScreen::Frame frame, bool maximised) {
        return [=] {
            auto* widget = new QWidget;
            widget->setWindowTitle(caption);
            return ChildScreen{widget, frame, maximised, {}};
        };
    };
    window.registerScreen("frmPlain", screen("Plain", ChildScreen::Frame::NoControls, false));
    // Its caption ends in a blank, which the title keeps inside the brackets.
    window.registerScreen("frmBare", screen("Help Test Number ", ChildScreen::Frame::NoControls, true));
    window.registerScreen("frmFull", screen("Help 1 -- General Information", ChildScreen::Frame::Standard, true));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    // With no child open the title is the program name alone.
    QCOMPARE(window.windowTitle(), QStringLiteral("Tallybird"));

    window.openOrActivate("frmPlain");
    // An active child that is not maximised adds nothing to the title.
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Tallybird"));
    QWidget* bare = window.openOrActivate("frmBare");
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Tallybird - [Help Test Number ]"));
    window.openOrActivate("frmPlain");  // an active child that is not maximised
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Tallybird"));
    window.openOrActivate("frmBare");
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Tallybird - [Help Test Number ]"));

    // The caption follows the child's caption and its window state.
    bare->setWindowTitle(QStringLiteral("Renamed"));
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Tallybird - [Renamed]"));
    QMdiSubWindow* bareFrame = window.mdiArea()->activeSubWindow();
    QVERIFY(bareFrame);
    // Restored to normal size the child stops naming itself in the title; maximised again, it
    // does.
    bareFrame->showNormal();
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Tallybird"));
    bareFrame->showMaximized();
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Tallybird - [Renamed]"));

    // A child with the standard frame: the title names it once, and only while it is maximised.
    window.openOrActivate("frmFull");
    // A Standard frame, maximised, still puts its caption in brackets once.
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Tallybird - [Help 1 -- General Information]"));
    window.mdiArea()->activeSubWindow()->showNormal();
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Tallybird"));
    window.mdiArea()->activeSubWindow()->showMaximized();
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Tallybird - [Help 1 -- General Information]"));

    // Closing hands the title to the child that is active then.
    window.closeScreen("frmFull");
    // After frmFull closes, the maximised frmBare is active again and its renamed caption returns.
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Tallybird - [Renamed]"));
    window.closeScreen("frmBare");
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Tallybird"));
    window.closeScreen("frmPlain");
    QTRY_COMPARE(window.mdiArea()->subWindowList().size(), 0);
    QCOMPARE(window.windowTitle(), QStringLiteral("Tallybird"));
}

void TestStartup::openScreenIsNeverOpenedTwice()
{
    MainWindow window;
    // Counts factory calls to tell a reuse from a rebuild.
    int made = 0;
    window.registerScreen("frmTest", [&made] {
        ++made;
        return ChildScreen{new QWidget, ChildScreen::Frame::NoControls, false, {}};
    });
    window.registerScreen("frmOther", [] {
        return ChildScreen{new QWidget, ChildScreen::Frame::NoControls, false, {}};
    });
    window.show();
    QWidget* first = window.openOrActivate("frmTest");
    // A marker property shows whether the same widget, with its state, comes back.
    first->setProperty("state", 7);
    window.openOrActivate("frmOther");
    // Reopening returns the first widget, makes it active and builds nothing.
    QCOMPARE(window.openOrActivate("frmTest"), first);
    QCOMPARE(made, 1);
    QCOMPARE(first->property("state").toInt(), 7);
    QCOMPARE(window.mdiArea()->activeSubWindow()->widget(), first);

    // Closed, it opens again afresh.
    window.closeScreen("frmTest");
    // After closing, the factory runs again and the new widget lacks the marker.
    QWidget* second = window.openOrActivate("frmTest");
    QCOMPARE(made, 2);
    QVERIFY(!second->property("state").isValid());
    // frmOther and the new frmTest.
    QCOMPARE(window.mdiArea()->subWindowList().size(), 2);
}

void TestStartup::unknownScreenNameWarns()
{
    MainWindow window;
    window.registerScreen("frmTest", [] {
        return ChildScreen{new QWidget, ChildScreen::Frame::NoControls, false, {}};
    });
    window.show();
    // ignoreMessage must come before the call; the test also fails if no warning naming frmUnknown
    // appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\"frmUnknown\"")));
    // An unregistered name gives null and opens no sub-window.
    QCOMPARE(window.openOrActivate("frmUnknown"), nullptr);
    QCOMPARE(window.mdiArea()->subWindowList().size(), 0);
    // A name differing only in case is another name.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\"frmtest\"")));
    QCOMPARE(window.openOrActivate("frmtest"), nullptr);
}

void TestStartup::everyCommandOpensARegisteredScreen()
{
    Folder folder("yes\r\n");
    Module1 module{QDir(folder.dir.path())};
    FakePrompts prompts;
    FakePlatform platform;
    // The last argument registers the real screens once the main window exists.
    Program program(module, prompts, [&](MainWindow& window) { registerScreens(window, module, platform, prompts); });
    QCOMPARE(program.start(), std::nullopt);
    MainWindow& window = *program.mainWindow();
    // A warning that a name has no screen fails the test at once.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("no screen is registered")));

    // Every main menu command but Exit, then the Help of every screen that has one, then About's OK.
    for (QAction* action : window.mainActions()) {
        if (action->objectName() != QLatin1String("mnuExit"))
            action->trigger();
    }
    // subWindowList returns a copy, so Help screens opened inside the loop are not visited by it.
    for (QMdiSubWindow* sub : window.mdiArea()->subWindowList()) {
        if (auto* help = sub->widget()->findChild<QAction*>(QStringLiteral("mnuHelp")))
            help->trigger();
    }
    // About's OK is clicked as the last step; the list below covers Welcome, the drill screens,
    // SetUp and the Help screens.
    window.findScreen(QLatin1String(ScreenName::frmAbout))->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();

    const char* const opened[] = {ScreenName::frmWelcome,     ScreenName::frmLearn,    ScreenName::frmLearnName,
                                  ScreenName::frmLearnNumber, ScreenName::frmTestName, ScreenName::frmTestNumber,
                                  ScreenName::frmSetUp,       ScreenName::frmhelp,     ScreenName::frmHelp2,
                                  ScreenName::frmHelp3,       ScreenName::frmHelp4,    ScreenName::frmHelp5,
                                  ScreenName::frmHelp6};
    for (const char* name : opened)
        QVERIFY2(window.findScreen(QLatin1String(name)), name);
}

// QTEST_MAIN needs only the class declaration, so the slot defined below it still runs.
QTEST_MAIN(TestStartup)
void TestStartup::f10OpensTheMenuBarAsAltDoes()
{
    MainWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // No command is active before the key.
    QCOMPARE(window.menuBar()->activeAction(), nullptr);
    QTest::keyClick(&window, Qt::Key_F10);
    // F10 makes the first command, Help, the active one.
    QCOMPARE(window.menuBar()->activeAction(), window.menuBar()->actions().first());
    // From there the arrow keys walk the commands, as after Alt.
    QTest::keyClick(window.menuBar(), Qt::Key_Right);
    // Right moves to the second command.
    QCOMPARE(window.menuBar()->activeAction()->objectName(), QStringLiteral("mnuSetUp"));
    QTest::keyClick(window.menuBar(), Qt::Key_Escape);
    // Escape leaves the menu bar with no active command.
    QCOMPARE(window.menuBar()->activeAction(), nullptr);
}

#include "test_startup.moc"
