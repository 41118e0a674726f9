// Check Answer: the exact judgement, the feedback, the beep, the pictures and the score.
#include "drillfixture.h"

namespace {
const QString kRight = QStringLiteral("Very Good, Correct Answer");
const QString kWrong = QStringLiteral("Sorry, Wrong Answer");

// Answers the number on show and checks it.
void answer(QWidget* screen, const QString& typed)
{
    auto* box = control<QLineEdit>(screen, "txtName");
    box->clear();
    QTest::keyClicks(box, typed);
    click(screen, "cmdCheck");
}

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

    QTest::newRow("name 21") << "frmTestName" << 21 << "twenty-one"
                             << "twenty-one" << true;
    QTest::newRow("name 21 as the name file spells it") << "frmTestName" << 21 << "vingt et un"
                                                        << "vingt et un" << true;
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
    DrillFixture::writePicture(f.module.folders.installFolder, QStringLiteral("gsmile.bmp"), Qt::green);
    DrillFixture::writePicture(f.module.folders.installFolder, QStringLiteral("bsmile.bmp"), Qt::red);
    // The names are those the name file gave, which a row may have edited; Learn Name
    // rebuilds them from the built-in list when it opens.
    if (screen == QLatin1String("frmTestName"))
        f.module.names[static_cast<std::size_t>(number)] = expected;
    QWidget* s = f.open(screen);
    askNumber(f, s, number);
    answer(s, typed);

    auto* answerBox = control<QLineEdit>(s, "txtAnswer");
    QVERIFY(answerBox->isVisible());
    QVERIFY(answerBox->isEnabled());
    QCOMPARE(answerBox->text(), expected);
    QCOMPARE(control<QLineEdit>(s, "txtName")->text(), typed);
    QCOMPARE(labelText(s, "Label9"), right ? kRight : kWrong);
    QVERIFY(control(s, "Label9")->isVisible());
    QCOMPARE(f.platform.beeps, right ? 0 : 1);
    QCOMPARE(f.module.drill.numRight, right ? 1 : 0);
    QCOMPARE(f.module.drill.numWrong, right ? 0 : 1);
    QVERIFY(control(s, "Picture1")->isVisible());
    QCOMPARE(DrillFixture::pictureColour(control<QLabel>(s, "Picture1")), QColor(right ? Qt::green : Qt::red));
    QVERIFY(control(s, "cmdNext")->isEnabled());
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

    QTest::newRow("right") << "frmTestName"
                           << "R" << QStringList{" 1", " 0", " 100", " 1"} << true;
    QTest::newRow("wrong") << "frmTestName"
                           << "W" << QStringList{" 0", " 1", " 0", " 1"} << true;
    QTest::newRow("two right one wrong") << "frmTestNumber"
                                         << "RRW" << QStringList{" 2", " 1", " 66", " 3"} << true;
    QTest::newRow("one right two wrong") << "frmTestNumber"
                                         << "WRW" << QStringList{" 1", " 2", " 33", " 3"} << true;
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
    const bool byName = screen.contains(QLatin1String("Name"));
    int wrong = 0;
    for (const QChar step : answers) {
        if (step == QLatin1Char('S')) {
            click(s, "cmdStartOver");
            QCOMPARE(scoreValues(s), QStringList(4, QString()));
            continue;
        }
        click(s, "cmdNext");
        const int n = f.module.drill.currentNumber;
        const QString correct = byName ? f.module.names[static_cast<std::size_t>(n)] : QString::number(n);
        answer(s, step == QLatin1Char('R') ? correct : correct + QLatin1Char('x'));
        wrong += step == QLatin1Char('W') ? 1 : 0;
    }
    QCOMPARE(scoreValues(s), values);
    QCOMPARE(control(s, "Label13")->isVisible(), shown);
    QCOMPARE(control(s, "Label10")->isVisible(), shown);
    QCOMPARE(f.platform.beeps, wrong);
}

void CheckAnswerTest::feedbackPictureLookup_data()
{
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
    if (!workingFile.isEmpty())
        DrillFixture::writePicture(QDir::current(), workingFile, Qt::blue);
    if (!programFile.isEmpty())
        DrillFixture::writePicture(f.module.folders.installFolder, programFile, Qt::green);
    QWidget* s = f.open(QStringLiteral("frmTestName"));
    click(s, "cmdNext");
    answer(s, QStringLiteral("one"));
    QCOMPARE(DrillFixture::pictureColour(control<QLabel>(s, "Picture1")), shown);
}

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
    QVERIFY(picture->isVisible());
    QVERIFY(picture->pixmap().isNull());
    QCOMPARE(labelText(s, "Label9"), kWrong);
    QCOMPARE(f.prompts.shown.size(), 0);
}

void CheckAnswerTest::checkAfterStartOverOnAnotherScreen()
{
    DrillFixture f;
    QWidget* test = f.open(QStringLiteral("frmTestName"));
    askNumber(f, test, 42);
    QWidget* learn = f.open(QStringLiteral("frmLearnNumber"));
    click(learn, "cmdStartOver");
    QCOMPARE(f.module.drill.currentNumber, -1);

    // The shared number names none now; the number this screen asked is judged.
    f.window.openOrActivate(QStringLiteral("frmTestName"));
    answer(test, QStringLiteral("forty-two"));
    QCOMPARE(control<QLineEdit>(test, "txtAnswer")->text(), QStringLiteral("forty-two"));
    QCOMPARE(labelText(test, "Label9"), kRight);
}

QTEST_MAIN(CheckAnswerTest)
#include "test_checkanswer.moc"
