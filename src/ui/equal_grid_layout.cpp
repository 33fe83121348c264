// Equal-cell grid: every cell as large as the largest item wants, space shared evenly.
#include "equal_grid_layout.h"

#include <QWidget>

EqualGridLayout::EqualGridLayout(int rows, int columns, int hgap, int vgap, QWidget *parent)
    : QLayout(parent), rows(rows), columns(columns), hgap(hgap), vgap(vgap) {
    setContentsMargins(0, 0, 0, 0);
}

// Each item leaves the list before it is deleted, so no dead pointer stays in items; the loop ends
// when takeAt finds the list empty and returns null.
EqualGridLayout::~EqualGridLayout() {
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void EqualGridLayout::addItem(QLayoutItem *item) { items.append(item); }

QLayoutItem *EqualGridLayout::takeAt(int index) {
    // A bad index must give null rather than touch the list: callers that empty a layout, the
    // destructor among them, stop on it.
    if (index < 0 || index >= items.size())
        return nullptr;
    return items.takeAt(index);
}

QSize EqualGridLayout::gridSize(QSize cell) const {
    const QMargins m = contentsMargins();
    // Gaps lie only between cells, one fewer than the cells: two columns of 100 with hgap 4 and no
    // margins give 2 * 100 + 4 = 204.
    return {columns * cell.width() + (columns - 1) * hgap + m.left() + m.right(),
            rows * cell.height() + (rows - 1) * vgap + m.top() + m.bottom()};
}

QSize EqualGridLayout::sizeHint() const {
    QSize cell(0, 0);
    for (const QLayoutItem *item : items)
        cell = cell.expandedTo(item->sizeHint());
    return gridSize(cell);
}

QSize EqualGridLayout::minimumSize() const {
    QSize cell(0, 0);
    for (const QLayoutItem *item : items)
        cell = cell.expandedTo(item->minimumSize());
    return gridSize(cell);
}

QRect EqualGridLayout::cellRect(const QRect &rect, int row, int column) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    // Integer division drops the remainder: a width of 205 with two columns and hgap 4 gives cells
    // of 100, at offsets 0 and 104, and one pixel stays unused at the right.
    const int width = (area.width() - (columns - 1) * hgap) / columns;
    const int height = (area.height() - (rows - 1) * vgap) / rows;
    return {area.x() + column * (width + hgap), area.y() + row * (height + vgap), width, height};
}

void EqualGridLayout::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    // Widgets fill their cells whatever their size policy says (a line edit would keep its
    // height otherwise).
    for (int i = 0; i < items.size() && i < rows * columns; ++i) {
        // Items fill row by row: with two columns, index 5 lands in row 2, column 1.
        const QRect cell = cellRect(rect, i / columns, i % columns);
        if (QWidget *widget = items[i]->widget())
            widget->setGeometry(cell);
        else
            items[i]->setGeometry(cell);
    }
}
