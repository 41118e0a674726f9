// The picture tool: every picture the drill screens read, at the size its box expects.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int kPanelGrey = 192;

// Whether the picture holds a pixel far from `background`: something drawn on it.
bool drawsOn(const QImage& image, const QColor& background)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - background.red()) + qAbs(c.green() - background.green()) +
                    qAbs(c.blue() - background.blue()) >
                150)
                return true;
        }
    }
    return false;
}
}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void drawsEveryPicture();
    void refusesAFolderItCannotMake();
};

void PicturesTest::drawsEveryPicture()
{
    QTemporaryDir folder;
    QCOMPARE(QProcess::execute(QStringLiteral(TALLYBIRD_PICTURE_TOOL), {folder.path()}), 0);
    const QDir dir(folder.path());

    // Every picture has something drawn on the colour of its corner.
    const QStringList drawn = dir.entryList(QDir::Files);
    QCOMPARE(drawn.size(), 10);
    for (const QString& name : drawn) {
        const QImage image(dir.filePath(name), "BMP");
        QVERIFY2(!image.isNull(), qPrintable(name));
        QVERIFY2(drawsOn(image, image.pixelColor(0, 0)), qPrintable(name + QStringLiteral(" is blank")));
    }

    const QImage happy(dir.filePath(QStringLiteral("gsmile.bmp")), "BMP");
    const QImage sad(dir.filePath(QStringLiteral("bsmile.bmp")), "BMP");
    QCOMPARE(happy.size(), QSize(64, 64));
    QCOMPARE(sad.size(), QSize(64, 64));
    QCOMPARE(happy.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(sad.pixelColor(0, 0), QColor(Qt::white));
    QVERIFY(happy != sad);

    const QStringList counting = {"black.bmp",  "blue.bmp",  "brown.bmp",  "green.bmp",
                                  "orange.bmp", "white.bmp", "yellow.bmp", "red.bmp"};
    QList<QRgb> centres;
    for (const QString& name : counting) {
        const QImage image(dir.filePath(name), "BMP");
        QCOMPARE(image.size(), QSize(16, 16));
        // The corners are the panel's grey, and the object stands out from it (white too).
        QCOMPARE(image.pixelColor(0, 0), QColor(kPanelGrey, kPanelGrey, kPanelGrey));
        centres.append(image.pixel(9, 9));
    }
    for (int i = 0; i < centres.size(); ++i)
        QVERIFY2(centres.count(centres[i]) == 1, qPrintable(counting[i]));
}

void PicturesTest::refusesAFolderItCannotMake()
{
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("plain"));
    QFile plain(file);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QCOMPARE(QProcess::execute(QStringLiteral(TALLYBIRD_PICTURE_TOOL), {file + QStringLiteral("/inside")}), 1);
}

QTEST_GUILESS_MAIN(PicturesTest)
#include "test_pictures.moc"
