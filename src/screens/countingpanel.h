#pragma once

#include <QGroupBox>
#include <QList>

class QLabel;
class QPixmap;

// Frame4, "Counting Objects": a 10 by 10 grid of Image1 pictures read row by row,
// with a wider gap after the fifth column.
class CountingPanel final : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int kCells = 100;

    explicit CountingPanel(QWidget* parent = nullptr);

    // Empties every cell, then shows the picture in the first `count` cells.
    void fill(int count, const QPixmap& picture);
    void clear();

    [[nodiscard]] const QList<QLabel*>& cells() const { return m_cells; }

private:
    QList<QLabel*> m_cells;
};
