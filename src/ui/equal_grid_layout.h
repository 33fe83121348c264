// A grid whose cells all have one size, each widget stretched to its cell (Qt's QGridLayout
// sizes rows and columns by their contents instead).
#pragma once

#include <QLayout>
#include <QList>

class EqualGridLayout : public QLayout {
public:
    EqualGridLayout(int rows, int columns, int hgap, int vgap, QWidget *parent = nullptr);
    ~EqualGridLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(items.size()); }
    QLayoutItem *itemAt(int index) const override { return items.value(index); }
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }

    // The rectangle of cell (row, column) within rect, as setGeometry lays it out.
    QRect cellRect(const QRect &rect, int row, int column) const;

private:
    QSize gridSize(QSize cell) const;

    QList<QLayoutItem *> items;
    int rows;
    int columns;
    int hgap;
    int vgap;
};
