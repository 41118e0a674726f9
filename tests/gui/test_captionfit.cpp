// Caption fitting: one caption in its box, the captions of one row alike, and the
// room that controls which never show leave free.
#include "captionbox.h"
#include "ui/captionfit.h"
#include "ui/fonts.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
constexpr int kDesigned = 18;

constexpr int kPitch = 130;

// A parent 400 px wide holding controls on one line, each 100 px wide and 30 px of
// free room from the next: a control's own box is narrower than its room.
struct Row {
    QWidget parent;
    QList<QWidget*> controls;
    explicit Row(const QStringList& captions, bool options = false)
    {
        parent.resize(400, 60);
        parent.setFont(sansFont(13.5));
        int left = 0;
        for (const QString& caption : captions) {
            QWidget* control = options ? static_cast<QWidget*>(new QRadioButton(caption, &parent))
                                       : static_cast<QWidget*>(new QPushButton(caption, &parent));
            control->setGeometry(left, 10, 100, 30);
            controls.append(control);
            left += kPitch;
        }
    }
    [[nodiscard]] QList<int> sizes() const
    {
        QList<int> list;
        for (const QWidget* control : controls)
            list.append(control->font().pixelSize());
        return list;
    }
};

// The size fitText gives a caption alone in a box like the row's, with the same room.
int aloneSize(const QString& caption, bool option, int room)
{
    Row alone({caption}, option);
    alone.parent.resize(room, 60);
    fitText(alone.controls.first(), sansFont(13.5));
    return alone.controls.first()->font().pixelSize();
}
}  // namespace

class TestCaptionFit : public QObject {
    Q_OBJECT
private slots:
    void rowTakesTheSizeItsTightestCaptionNeeds_data();
    void rowTakesTheSizeItsTightestCaptionNeeds();
    void controlThatNeverShowsLeavesItsRoom();
};

void TestCaptionFit::rowTakesTheSizeItsTightestCaptionNeeds_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<bool>("options");
    QTest::addColumn<int>("tightest");  // index of the caption that needs most, -1: all fit
    QTest::newRow("buttons that fit keep their size") << QStringList{"Next", "Check", "Over"} << false << -1;
    QTest::newRow("one long button caption") << QStringList{"Next", "Check Answer", "Over"} << false << 1;
    QTest::newRow("two long button captions") << QStringList{"Next Number", "Check Answer Now", "Over"} << false << 1;
    QTest::newRow("options that fit keep their size") << QStringList{"0 - 10", "0 - 20"} << true << -1;
    QTest::newRow("one long option, the last with free room beside it")
        << QStringList{"In Order Of Size", "Mixed"} << true << 0;
}

void TestCaptionFit::rowTakesTheSizeItsTightestCaptionNeeds()
{
    QFETCH(QStringList, captions);
    QFETCH(bool, options);
    QFETCH(int, tightest);
    Row row(captions, options);
    fitTextsAlike(row.controls, sansFont(13.5));
    const QList<int> sizes = row.sizes();
    const int room = tightest == captions.size() - 1 ? row.parent.width() - tightest * kPitch : kPitch;
    const int expected = tightest < 0 ? kDesigned : aloneSize(captions[tightest], options, room);
    QVERIFY2(expected <= kDesigned, "a caption alone is never drawn larger than its font");
    if (tightest >= 0)
        QVERIFY2(expected < kDesigned, "the row's tightest caption must need a smaller size");
    QCOMPARE(sizes, QList<int>(captions.size(), expected));
    // Each caption is whole in its own box (an option's box may have widened into its free room).
    for (QWidget* control : row.controls) {
        QVERIFY2(captionOverflow(control) == 0, qPrintable(QStringLiteral("\"%1\" needs %2 px more")
                                                               .arg(control->property("text").toString())
                                                               .arg(captionOverflow(control))));
        QVERIFY(control->x() + control->width() <= row.parent.width());
    }
}

void TestCaptionFit::controlThatNeverShowsLeavesItsRoom()
{
    QWidget parent;
    parent.resize(400, 60);
    auto* label = new QLabel(QStringLiteral("seventy-seven"), &parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(10, 10, 100, 30);
    auto* score = new QLabel(QStringLiteral("Total"), &parent);
    score->setGeometry(150, 5, 100, 30);
    score->hide();
    auto* elsewhere = new QLabel(QStringLiteral("below"), &parent);
    elsewhere->setGeometry(60, 45, 100, 10);

    QCOMPARE(textRoom(label), 140);  // hidden for now, it may show later
    const CanShow scoreNeverShows = [score](const QWidget* control) { return control != score; };
    QCOMPARE(textRoom(label, scoreNeverShows), 390);
    QCOMPARE(textRoom(label, [](const QWidget*) { return true; }), 140);

    const QFont big = sansFont(24, true);
    fitText(label, big, scoreNeverShows);
    QCOMPARE(label->font().pixelSize(), big.pixelSize());
    QCOMPARE(captionOverflow(label), 0);
    fitText(label, big);
    QVERIFY(label->font().pixelSize() < big.pixelSize());
}

QTEST_MAIN(TestCaptionFit)
#include "test_captionfit.moc"
