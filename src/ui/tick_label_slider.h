// A horizontal slider that also paints the value under each major tick, as Qt's own paints
// ticks only. The numbers go through the widget's style so a skin reaches them.
#pragma once

#include <QSlider>

class TickLabelSlider : public QSlider {
public:
    explicit TickLabelSlider(Qt::Orientation orientation, QWidget *parent = nullptr);

    void setPaintLabels(bool on);
    bool paintLabels() const { return labels; }
    // The values that get a number painted under them, smallest first.
    QList<int> labelValues() const;
    // Where the number of a value is drawn, in widget coordinates.
    QRect labelRect(int value) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QRect sliderArea() const;
    int labelHeight() const;

    bool labels = false;
};
