// The counting panel of frmLearn: which cells fill, where they sit, which picture
// they show, and the fallbacks when the colour file names no picture.
#include "drillfixture.h"

#include "ui/twips.h"

namespace {
QList<QLabel*> cells(QWidget* screen)
{
    return screen->findChildren<QLabel*>(QStringLiteral("Image1"));
}

// The indexes of the cells that show a picture.
QList<int> filled(QWidget* screen)
{
    QList<int> indexes;
    const QList<QLabel*> all = cells(screen);
    for (int k = 0; k < all.size(); ++k) {
        if (!all[k]->pixmap().isNull())
            indexes.append(k);
    }
    return indexes;
}

QList<int> firstCells(int count)
{
    QList<int> indexes;
    for (int k = 0; k < count; ++k)
        indexes.append(k);
    return indexes;
}

// One colour per counting picture, as small solid files in the program folder.
void writeCountingPictures(DrillFixture& f)
{
    const QList<QPair<QString, QColor>> pictures = {
        {"black.bmp", Qt::black}, {"blue.bmp", Qt::blue}, {"brown.bmp", QColor(150, 80, 30)}, {"red.bmp", Qt::red}};
    for (const auto& [name, colour] : pictures)
        DrillFixture::writePicture(f.module.folders.installFolder, name, colour, 16);
}

QColor shownColour(QWidget* screen)
{
    return DrillFixture::pictureColour(cells(screen).first());
}

// How far the first cell's centre, as the panel draws it, is from the panel's own colour:
// 0 when nothing can be seen there.
int contrastOfFirstCell(QWidget* screen)
{
    QWidget* panel = control(screen, "Frame4");
    const QImage drawn = panel->grab().toImage();
    const QColor centre = drawn.pixelColor(cells(screen).first()->geometry().center());
    const QColor background = panel->palette().color(panel->backgroundRole());
    return qAbs(centre.red() - background.red()) + qAbs(centre.green() - background.green()) +
           qAbs(centre.blue() - background.blue());
}
}  // namespace

class CountingPanelTest : public QObject {
    Q_OBJECT
private slots:
    void fillsTheFirstCells_data();
    void fillsTheFirstCells();
    void cellPositions();
    void colourCycle();
    void colourFileWithoutPicture_data();
    void colourFileWithoutPicture();
    void pictureDecodedOncePerFileName();
};

void CountingPanelTest::fillsTheFirstCells_data()
{
    QTest::addColumn<int>("before");  // -1: nothing shown before
    QTest::addColumn<int>("number");
    QTest::newRow("0") << -1 << 0;
    QTest::newRow("7") << -1 << 7;
    QTest::newRow("23") << -1 << 23;
    QTest::newRow("100") << -1 << 100;
    QTest::newRow("7 after 100") << 100 << 7;
    QTest::newRow("0 after 23") << 23 << 0;
}

void CountingPanelTest::fillsTheFirstCells()
{
    QFETCH(int, before);
    QFETCH(int, number);
    DrillFixture f;
    writeCountingPictures(f);
    QWidget* s = f.open(QStringLiteral("frmLearn"));
    QCOMPARE(cells(s).size(), 100);
    QVERIFY(filled(s).isEmpty());
    if (before >= 0)
        askNumber(f, s, before);
    askNumber(f, s, number);
    QCOMPARE(labelText(s, "Label1"), numberText(number));
    QCOMPARE(filled(s), firstCells(number));

    click(s, "cmdStartOver");
    QVERIFY(filled(s).isEmpty());
}

void CountingPanelTest::cellPositions()
{
    DrillFixture f;
    QWidget* s = f.open(QStringLiteral("frmLearn"));
    QWidget* panel = control(s, "Frame4");
    QCOMPARE(panel->geometry(), twipsRect(6840, 2040, 4455, 4095));
    const int lefts[] = {240, 600, 960, 1320, 1680, 2400, 2760, 3120, 3480, 3840};
    const int tops[] = {360, 720, 1080, 1440, 1800, 2160, 2520, 2880, 3240, 3600};
    const QList<QLabel*> all = cells(s);
    for (int k = 0; k < 100; ++k) {
        QCOMPARE(all[k]->parentWidget(), panel);
        QCOMPARE(all[k]->geometry(), twipsRect(lefts[k % 10], tops[k / 10], 240, 240));
    }
}

void CountingPanelTest::colourCycle()
{
    DrillFixture f;
    writeCountingPictures(f);
    QWidget* s = f.open(QStringLiteral("frmLearn"));
    click(s, "cmdNext");
    QCOMPARE(shownColour(s), QColor(Qt::red));

    // Start Over moves to the next ColorTable entry: the first one after opening.
    click(s, "cmdStartOver");
    QCOMPARE(f.module.drill.colorFile, QStringLiteral("black.bmp"));
    click(s, "cmdNext");
    QCOMPARE(filled(s), firstCells(0));
    click(s, "cmdNext");
    QCOMPARE(shownColour(s), QColor(Qt::black));
    click(s, "cmdStartOver");
    click(s, "cmdNext");
    click(s, "cmdNext");
    QCOMPARE(shownColour(s), QColor(Qt::blue));
}

void CountingPanelTest::colourFileWithoutPicture_data()
{
    QTest::addColumn<bool>("withRed");
    QTest::newRow("falls back to red.bmp") << true;
    QTest::newRow("falls back to a drawn marker") << false;
}

void CountingPanelTest::colourFileWithoutPicture()
{
    QFETCH(bool, withRed);
    DrillFixture f;
    if (withRed)
        DrillFixture::writePicture(f.module.folders.installFolder, QStringLiteral("red.bmp"), Qt::red, 16);
    // Before the first rebuild of a run the colour table holds the first names.
    f.module.colors[0] = QStringLiteral("zero");
    QWidget* s = f.open(QStringLiteral("frmLearn"));
    click(s, "cmdStartOver");
    QCOMPARE(f.module.drill.colorFile, QStringLiteral("zero"));
    askNumber(f, s, 12);
    QCOMPARE(filled(s), firstCells(12));
    if (withRed)
        QCOMPARE(shownColour(s), QColor(Qt::red));
    // Whatever it shows, a learner can count it: it stands out clearly from the panel.
    const int contrast = contrastOfFirstCell(s);
    QVERIFY2(contrast > 150, qPrintable(QStringLiteral("the first object differs from the panel by %1").arg(contrast)));
    QCOMPARE(f.prompts.shown.size(), 0);
}

void CountingPanelTest::pictureDecodedOncePerFileName()
{
    DrillFixture f;
    writeCountingPictures(f);
    QWidget* s = f.open(QStringLiteral("frmLearn"));
    askNumber(f, s, 100);
    const qint64 key = cells(s).first()->pixmap().cacheKey();
    for (QLabel* cell : cells(s))
        QCOMPARE(cell->pixmap().cacheKey(), key);

    // The next fill takes the decoded picture again, even with the file gone.
    QVERIFY(QFile::remove(f.module.folders.installFolder.filePath(QStringLiteral("red.bmp"))));
    askNumber(f, s, 5);
    QCOMPARE(cells(s).first()->pixmap().cacheKey(), key);
}

QTEST_MAIN(CountingPanelTest)
#include "test_countingpanel.moc"
