// Check Answer: the exact judgement, the feedback, the beep, the pictures and the score.
#include "drillfixture.h"

#include "app/screencatalog.h"

#include <QComboBox>
#include <QToolButton>

namespace {
// The two texts Label9 shows after a check; every test below compares the verdict against them.
const QString kRight = QStringLiteral("Very Good, Correct Answer");
const QString kWrong = QStringLiteral("Sorry, Wrong Answer");

// Answers the number on show and checks it.
void answer(QWidget* screen, const QString& typed)
{
    // Clearing first means each call judges only what it types, even when the box still holds an
    // earlier answer.
    auto* box = control<QLineEdit>(screen, "txtName");
    box->clear();
    QTest::keyClicks(box, typed);
    click(screen, "cmdCheck");
}

// The order is right, wrong, percent, total, which matches the values column of score_data.
QStringList scoreValues(QWidget* screen)
{
    return {labelText(screen, "Label13"), labelText(screen, "Label14"), labelText(screen, "Label15"),
            labelText(screen, "Label17")};
}
}  // namespace

class CheckAnswerTest : public QObject {
    Q_OBJECT
private slots:
    void judgedExactly_data();
    void judgedExactly();
    void score_data();
    void score();
    void feedbackPictureLookup_data();
    void feedbackPictureLookup();
    void missingFeedbackPicturesLeaveTheBoxEmpty();
    void checkAfterStartOverOnAnotherScreen();
    void frenchRoundOnTestName();
};

// The judgement itself is the drill session's (test_drillsession); these rows show
// that the screen judges what was typed, as typed, and draws the verdict.
void CheckAnswerTest::judgedExactly_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("right");

    // Each row gives the screen, the number asked, what is typed, what txtAnswer must then show,
    // and whether the verdict is right. The blank rows show that no trimming is done: "twenty-one
    // " and " 21" are both wrong.
    QTest::newRow("name 21") << "frmTestName" << 21 << "twenty-one"
                             << "twenty-one" << true;
    QTest::newRow("name 21 as the name file spells it") << "frmTestName" << 21 << "vingt et un"
                                                        << "vingt et un" << true;
    // The name file's spelling wins over the built-in one. When the file says "vingt et un",
    // typing "twenty-one" is judged wrong.
    QTest::newRow("name 21, the built-in name where the file has another") << "frmTestName" << 21 << "twenty-one"
                                                                           << "vingt et un" << false;
    QTest::newRow("name 21 trailing blank") << "frmTestName" << 21 << "twenty-one "
                                            << "twenty-one" << false;
    QTest::newRow("name empty") << "frmTestName" << 5 << ""
                                << "five" << false;
    QTest::newRow("learn name 21") << "frmLearnName" << 21 << "twenty-one"
                                   << "twenty-one" << true;
    QTest::newRow("number 21 leading blank") << "frmTestNumber" << 21 << " 21"
                                             << "21" << false;
    QTest::newRow("number 100") << "frmTestNumber" << 100 << "100"
                                << "100" << true;
    QTest::newRow("learn number 7") << "frmLearnNumber" << 7 << "7"
                                    << "7" << true;
}

void CheckAnswerTest::judgedExactly()
{
    QFETCH(QString, screen);
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(bool, right);
    DrillFixture f;
    // Green is written for a right answer and red for a wrong one, so pictureColour tells which
    // picture the check chose.
    DrillFixture::writePicture(f.module.folders.installFolder, QStringLiteral("gsmile.bmp"), Qt::green);
    DrillFixture::writePicture(f.module.folders.installFolder, QStringLiteral("bsmile.bmp"), Qt::red);
    // The names are those the name file gave, which a row may have edited; Learn Name
    // rebuilds them from the built-in list when it opens.
    if (screen == QLatin1String("frmTestName"))
        f.module.names[static_cast<std::size_t>(number)] = expected;
    // The name table is edited before the screen opens, so the screen asks and judges with the
    // edited name.
    QWidget* s = f.open(screen);
    askNumber(f, s, number);
    answer(s, typed);

    auto* answerBox = control<QLineEdit>(s, "txtAnswer");
    QVERIFY(answerBox->isVisible());
    QVERIFY(answerBox->isEnabled());
    // The correct answer is revealed whatever the verdict, and the typed text is left as it was.
    QCOMPARE(answerBox->text(), expected);
    QCOMPARE(control<QLineEdit>(s, "txtName")->text(), typed);
    QCOMPARE(labelText(s, "Label9"), right ? kRight : kWrong);
    QVERIFY(control(s, "Label9")->isVisible());
    // A wrong answer beeps once and a right one stays silent; each check adds exactly one to
    // either numRight or numWrong.
    QCOMPARE(f.platform.beeps, right ? 0 : 1);
    QCOMPARE(f.module.drill.numRight, right ? 1 : 0);
    QCOMPARE(f.module.drill.numWrong, right ? 0 : 1);
    QVERIFY(control(s, "Picture1")->isVisible());
    QCOMPARE(DrillFixture::pictureColour(control<QLabel>(s, "Picture1")), QColor(right ? Qt::green : Qt::red));
    QVERIFY(control(s, "cmdNext")->isEnabled());
    // After a check only Next is usable and it takes the focus, so the same number cannot be
    // checked twice.
    QVERIFY(!control(s, "cmdCheck")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), control(s, "cmdNext"));
    QCOMPARE(f.prompts.shown.size(), 0);
}

void CheckAnswerTest::score_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("answers");     // R right, W wrong, S Start Over
    QTest::addColumn<QStringList>("values");  // right, wrong, percent, total
    QTest::addColumn<bool>("shown");

    // Each letter of answers is one step. The values carry a leading space, and the percent is cut
    // down rather than rounded: 2 right of 3 gives " 66" and 1 of 3 gives " 33".
    QTest::newRow("right") << "frmTestName"
                           << "R" << QStringList{" 1", " 0", " 100", " 1"} << true;
    QTest::newRow("wrong") << "frmTestName"
                           << "W" << QStringList{" 0", " 1", " 0", " 1"} << true;
    QTest::newRow("two right one wrong") << "frmTestNumber"
                                         << "RRW" << QStringList{" 2", " 1", " 66", " 3"} << true;
    QTest::newRow("one right two wrong") << "frmTestNumber"
                                         << "WRW" << QStringList{" 1", " 2", " 33", " 3"} << true;
    // Start Over empties the score. Of RWWSR only the last R counts, so the row gives 1 right, 0
    // wrong, 100 percent and 1 asked.
    QTest::newRow("after Start Over") << "frmTestName"
                                      << "RWWSR" << QStringList{" 1", " 0", " 100", " 1"} << true;
    QTest::newRow("learn screens write it hidden") << "frmLearnName"
                                                   << "RRW" << QStringList{" 2", " 1", " 66", " 3"} << false;
}

void CheckAnswerTest::score()
{
    QFETCH(QString, screen);
    QFETCH(QString, answers);
    QFETCH(QStringList, values);
    QFETCH(bool, shown);
    DrillFixture f;
    QWidget* s = f.open(screen);
    // The Name screens are answered with the module's name for the number, and the Number screens
    // with its digits.
    const bool byName = screen.contains(QLatin1String("Name"));
    int wrong = 0;
    for (const QChar step : answers) {
        if (step == QLatin1Char('S')) {
            click(s, "cmdStartOver");
            // Start Over blanks all four score labels at once, before any further answer.
            QCOMPARE(scoreValues(s), QStringList(4, QString()));
            continue;
        }
        click(s, "cmdNext");
        const int n = f.module.drill.currentNumber;
        const QString correct = byName ? f.module.names[static_cast<std::size_t>(n)] : QString::number(n);
        // Appending 'x' to the correct answer gives a text that can never match, which makes a
        // sure wrong answer.
        answer(s, step == QLatin1Char('R') ? correct : correct + QLatin1Char('x'));
        // Only W steps are counted, because the final check expects one beep per wrong answer and
        // none for R or S.
        wrong += step == QLatin1Char('W') ? 1 : 0;
    }
    QCOMPARE(scoreValues(s), values);
    // The Learn screens still keep the score, with the same numbers, but neither Label13 nor
    // Label10 is shown.
    QCOMPARE(control(s, "Label13")->isVisible(), shown);
    QCOMPARE(control(s, "Label10")->isVisible(), shown);
    QCOMPARE(f.platform.beeps, wrong);
}

void CheckAnswerTest::feedbackPictureLookup_data()
{
    // Blue marks a picture from the working folder and green one from the program folder.
    // Comparing the colours shows that the working folder is looked in first, and that the file
    // name matches in any letter case.
    QTest::addColumn<QString>("workingFile");  // empty: none in the working folder
    QTest::addColumn<QString>("programFile");
    QTest::addColumn<QColor>("shown");
    QTest::newRow("program folder only") << ""
                                         << "gsmile.bmp" << QColor(Qt::green);
    QTest::newRow("working folder first") << "gsmile.bmp"
                                          << "gsmile.bmp" << QColor(Qt::blue);
    QTest::newRow("working folder only") << "gsmile.bmp"
                                         << "" << QColor(Qt::blue);
    QTest::newRow("any letter case") << "GSmile.BMP"
                                     << "" << QColor(Qt::blue);
}

void CheckAnswerTest::feedbackPictureLookup()
{
    QFETCH(QString, workingFile);
    QFETCH(QString, programFile);
    QFETCH(QColor, shown);
    DrillFixture f;
    // QDir::current() stands for the working folder that the screen looks in before the program
    // folder.
    if (!workingFile.isEmpty())
        DrillFixture::writePicture(QDir::current(), workingFile, Qt::blue);
    if (!programFile.isEmpty())
        DrillFixture::writePicture(f.module.folders.installFolder, programFile, Qt::green);
    QWidget* s = f.open(QStringLiteral("frmTestName"));
    click(s, "cmdNext");
    answer(s, QStringLiteral("one"));
    QCOMPARE(DrillFixture::pictureColour(control<QLabel>(s, "Picture1")), shown);
}

// Only gsmile.bmp exists. The first answer is expected to be right and show green, and the second
// wrong, with no bsmile.bmp to find.
void CheckAnswerTest::missingFeedbackPicturesLeaveTheBoxEmpty()
{
    DrillFixture f;
    DrillFixture::writePicture(f.module.folders.installFolder, QStringLiteral("gsmile.bmp"), Qt::green);
    QWidget* s = f.open(QStringLiteral("frmTestNumber"));
    auto* picture = control<QLabel>(s, "Picture1");
    click(s, "cmdNext");
    answer(s, QStringLiteral("1"));
    QCOMPARE(DrillFixture::pictureColour(picture), QColor(Qt::green));

    // No bsmile.bmp anywhere: the box shows nothing, not the earlier picture, and nothing is said.
    click(s, "cmdNext");
    answer(s, QStringLiteral("3"));
    // The box stays visible, but its pixmap is cleared rather than keeping the green picture from
    // the round before.
    QVERIFY(picture->isVisible());
    QVERIFY(picture->pixmap().isNull());
    QCOMPARE(labelText(s, "Label9"), kWrong);
    // A missing picture raises no prompt; only the verdict text reports the answer.
    QCOMPARE(f.prompts.shown.size(), 0);
}

void CheckAnswerTest::checkAfterStartOverOnAnotherScreen()
{
    DrillFixture f;
    QWidget* test = f.open(QStringLiteral("frmTestName"));
    askNumber(f, test, 42);
    QWidget* learn = f.open(QStringLiteral("frmLearnNumber"));
    // Start Over on another screen resets the shared currentNumber to -1 while the Test Name
    // screen still has 42 on show.
    click(learn, "cmdStartOver");
    QCOMPARE(f.module.drill.currentNumber, -1);

    // The shared number names none now; the number this screen asked is judged.
    f.window.openOrActivate(QStringLiteral("frmTestName"));
    // The answer is judged against the 42 this screen asked, not against the shared number, which
    // now names none.
    answer(test, QStringLiteral("forty-two"));
    QCOMPARE(control<QLineEdit>(test, "txtAnswer")->text(), QStringLiteral("forty-two"));
    QCOMPARE(labelText(test, "Label9"), kRight);
}

// The program's own screens, as the main menu opens them: French chosen on the Progress
// screen reaches the Test Name and Learn Name screens already open; a round shows, speaks
// and judges French, and the answers are kept as French.
void CheckAnswerTest::frenchRoundOnTestName()
{
    QTemporaryDir folder;
    Module1 module{QDir(folder.path())};
    module.names = builtinNameTable();
    module.sound.PlayerPath = QStringLiteral("/bin/sh ");
    FakePlatform platform;
    FakePrompts prompts;
    MainWindow window;
    registerScreens(window, module, platform, prompts);
    window.resize(1200, 900);
    window.show();
    // Both screens are opened before the language changes, so the switch has to reach screens that
    // are already open.
    QWidget* test = window.openOrActivate(QStringLiteral("frmTestName"));
    QWidget* learn = window.openOrActivate(QStringLiteral("frmLearnName"));
    QCOMPARE(labelText(learn, "Label2"), QStringLiteral("zero"));

    QWidget* progress = window.openOrActivate(QLatin1String(ScreenName::frmProgress));
    auto* languages = control<QComboBox>(progress, "cboNumbersLanguage");
    QCOMPARE(languages->currentText(), QStringLiteral("English"));
    QCOMPARE(languages->accessibleName(), QStringLiteral("Numbers in:"));
    languages->setCurrentIndex(languages->findText(QStringLiteral("Fran\u00e7ais")));
    // QTRY_COMPARE polls until the label matches or times out, which allows the change to reach
    // the Learn Name screen later.
    QTRY_COMPARE(labelText(learn, "Label2"), QStringLiteral("z\u00e9ro"));

    // currentNumber is set to n - 1 so that the following Next shows n after Option4 is chosen. A
    // round left unanswered has Next disabled, so it is checked first, and the number is then set
    // again before Next.
    const auto ask = [&](int n) {
        window.openOrActivate(QStringLiteral("frmTestName"));
        click(test, "Option4");
        module.drill.currentNumber = n - 1;
        if (!control(test, "cmdNext")->isEnabled())
            click(test, "cmdCheck");
        module.drill.currentNumber = n - 1;
        click(test, "cmdNext");
        QCOMPARE(labelText(test, "Label1"), QStringLiteral(" %1").arg(n));
    };
    struct Row {
        const char* typed;
        QString feedback;
    };
    // "soixante et onze" and "soixante-et-onze" are both taken as right, and "soixante onze"
    // without "et" is wrong. The revealed answer is always the hyphenated form, and the three
    // checks leave 2 right and 1 wrong.
    const Row rows[] = {{"soixante et onze", kRight}, {"soixante-et-onze", kRight}, {"soixante onze", kWrong}};
    for (const Row& row : rows) {
        ask(71);
        answer(test, QString::fromUtf8(row.typed));
        QCOMPARE(labelText(test, "Label9"), row.feedback);
        QCOMPARE(control<QLineEdit>(test, "txtAnswer")->text(), QStringLiteral("soixante-et-onze"));
    }
    QCOMPARE(labelText(test, "Label13"), QStringLiteral(" 2"));
    QCOMPARE(labelText(test, "Label14"), QStringLiteral(" 1"));

    // The French file, from the French folder beside the English voices.
    platform.starts.clear();
    // A click on the number label starts exactly one player process, whose last argument is the
    // sound file.
    QTest::mouseClick(control(test, "Label1"), Qt::LeftButton);
    QCOMPARE(platform.starts.size(), 1);
    // The French sound for 71 is read from the fr folder inside the module's folder.
    QCOMPARE(platform.starts[0].arguments.last(), QDir(folder.path()).absolutePath() + QStringLiteral("/fr/71.wav"));

    // Only the accents wrong: wrong, and said so. The accented letters type into the box.
    ask(0);
    auto* typed = control<QLineEdit>(test, "txtName");
    // cmdLetter0 types "é". Clicking it after "z" gives "zé" and hands the focus back to the
    // answer box, so typing can go on.
    auto* letter = control<QToolButton>(test, "cmdLetter0");
    QVERIFY(letter->isVisible());
    QCOMPARE(letter->text(), QStringLiteral("\u00e9"));
    QCOMPARE(letter->accessibleName(), QStringLiteral("Type \u00e9"));
    QTest::keyClicks(typed, QStringLiteral("z"));
    QTest::mouseClick(letter, Qt::LeftButton);
    QCOMPARE(typed->text(), QStringLiteral("z\u00e9"));
    QVERIFY(typed->hasFocus());
    typed->clear();
    // "zero" for zéro differs only in the accent. It counts as wrong, but the feedback names that
    // cause.
    answer(test, QStringLiteral("zero"));
    QCOMPARE(labelText(test, "Label9"), QStringLiteral("Sorry, Wrong Answer: only the accents differ"));

    // The Progress screen shows the French record under the French names.
    QTRY_COMPARE(control(progress, "grdNames71")->accessibleName(),
                 QStringLiteral("71, soixante-et-onze: missed, 2 of 3 right"));
    {
        ProgressJournal journal{module.folders.dataFolder};
        // The journal keeps answers per language. All three rounds on 71 are under French, and
        // English has none.
        QCOMPARE(journal.record(Skill::Name, NumbersLanguage::French)->at(71).asked, 3);
        QCOMPARE(journal.record(Skill::Name, NumbersLanguage::English)->at(71).asked, 0);
    }

    // Back to English: the open screens show English at once, without the letters.
    languages->setCurrentIndex(languages->findText(QStringLiteral("English")));
    // Switching back makes the open screens show the English name at once: the answer box shows
    // "zero" and the letter buttons are hidden.
    QTRY_COMPARE(control<QLineEdit>(test, "txtAnswer")->text(), QStringLiteral("zero"));
    QCOMPARE(labelText(learn, "Label2"), QStringLiteral("zero"));
    QVERIFY(!control(test, "fraLetters")->isVisible());
    // English 71 was never asked, so its cell has no record from the French rounds.
    QCOMPARE(control(progress, "grdNames71")->accessibleName(), QStringLiteral("71, seventy-one: not asked yet"));
}

QTEST_MAIN(CheckAnswerTest)
#include "test_checkanswer.moc"
