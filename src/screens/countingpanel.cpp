/*
 * Lays out a fixed grid of kCells labels at twip positions on a grey group box, ten to a row. fill
 * shows one picture in the first cells, and clear empties them all. Both keep each cell's
 * accessible name in step with whether it holds a picture.
 */
#include "screens/countingpanel.h"

#include "ui/controls.h"
#include "ui/fonts.h"

#include <QLabel>
#include <QPixmap>

namespace {
constexpr int kColumns = 10;
constexpr int kPitch = 360;
constexpr int kFirstLeft = 240;
constexpr int kFirstTop = 360;
constexpr int kCellSide = 240;
// Example: column 7 sits at 240 + 7 × 360 + 360 = 3120 twips, and column 4 at 240 + 4 × 360 =
// 1680.
constexpr int kGroupGapAfter = 5;  // columns 5 to 9 sit one pitch further right

// Names count from 1, so cell index 0 is "Counting object 1".
QString cellName(int index, bool filled)
{
    return filled ? CountingPanel::tr("Counting object %1").arg(index + 1)
                  : CountingPanel::tr("Empty place %1").arg(index + 1);
}
}  // namespace

CountingPanel::CountingPanel(QWidget* parent) : QGroupBox(tr("Counting Objects"), parent)
{
    named(this, "Frame4");
    setAccessibleName(title());
    setFont(sansFont(13.5, true));
    setBackground(this, QColor(192, 192, 192));
    m_cells.reserve(kCells);
    for (int k = 0; k < kCells; ++k) {
        const int row = k / kColumns;
        const int column = k % kColumns;
        auto* cell = named(new QLabel(this), "Image1");
        cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        cell->setAccessibleName(cellName(k, false));
        const int left = kFirstLeft + kPitch * column + (column >= kGroupGapAfter ? kPitch : 0);
        placeTwips(cell, {left, kFirstTop + kPitch * row, kCellSide, kCellSide});
        m_cells.append(cell);
    }
}

void CountingPanel::fill(int count, const QPixmap& picture)
{
    clear();
    // A count above kCells fills every cell. A count of zero or less leaves all of them empty
    // after the clear.
    for (int k = 0; k < count && k < kCells; ++k) {
        m_cells[k]->setPixmap(picture);
        m_cells[k]->setAccessibleName(cellName(k, true));
    }
}

void CountingPanel::clear()
{
    for (int k = 0; k < kCells; ++k) {
        m_cells[k]->clear();
        m_cells[k]->setAccessibleName(cellName(k, false));
    }
}
