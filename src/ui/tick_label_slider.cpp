#include "tick_label_slider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

TickLabelSlider::TickLabelSlider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent) {}

void TickLabelSlider::setPaintLabels(bool on) {
    labels = on;
    updateGeometry();
    update();
}

int TickLabelSlider::labelHeight() const { return labels ? fontMetrics().height() + 2 : 0; }

QList<int> TickLabelSlider::labelValues() const {
    QList<int> values;
    const int step = tickInterval() > 0 ? tickInterval() : pageStep();
    if (!labels || step <= 0)
        return values;
    for (qint64 v = minimum(); v <= maximum(); v += step)
        values.append(int(v));
    return values;
}

// The slider proper with the strip of numbers right below it, the two centred together in
// whatever height the widget is given.
QRect TickLabelSlider::sliderArea() const {
    const int sliderHeight = QSlider::sizeHint().height();
    const int top = (height() - sliderHeight - labelHeight()) / 2;
    return {0, top, width(), sliderHeight};
}

QRect TickLabelSlider::labelRect(int value) const {
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    opt.rect = sliderArea();
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    const int span = groove.width() - handle.width();
    const int x = groove.x() + handle.width() / 2 +
                  QStyle::sliderPositionFromValue(minimum(), maximum(), value, span, opt.upsideDown);
    const QString text = QString::number(value);
    const int w = fontMetrics().horizontalAdvance(text) + 4;
    // The end numbers stay inside the widget rather than being cut at its edges.
    const int left = std::clamp(x - w / 2, 0, std::max(0, width() - w));
    return {left, sliderArea().bottom() + 1, w, labelHeight()};
}

void TickLabelSlider::paintEvent(QPaintEvent *event) {
    if (!labels) {
        QSlider::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    opt.rect = sliderArea();
    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (tickPosition() != NoTicks)
        opt.subControls |= QStyle::SC_SliderTickmarks;
    if (isSliderDown())
        opt.activeSubControls = QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &opt, &painter, this);
    for (int value : labelValues())
        style()->drawItemText(&painter, labelRect(value), Qt::AlignCenter, palette(),
                              isEnabled(), QString::number(value), QPalette::WindowText);
}

QSize TickLabelSlider::sizeHint() const { return QSlider::sizeHint() + QSize(0, labelHeight()); }

QSize TickLabelSlider::minimumSizeHint() const {
    return QSlider::minimumSizeHint() + QSize(0, labelHeight());
}

// QSlider hit-tests against its whole rect, where the handle would sit centred; ours is drawn
// higher by half the number strip, so a press is moved down by as much before Qt sees it.
void TickLabelSlider::mousePressEvent(QMouseEvent *event) {
    if (!labels) {
        QSlider::mousePressEvent(event);
        return;
    }
    const QPointF shift(0, labelHeight() / 2.0);
    QMouseEvent moved(event->type(), event->position() + shift, event->scenePosition() + shift,
                      event->globalPosition() + shift, event->button(), event->buttons(),
                      event->modifiers(), event->pointingDevice());
    QSlider::mousePressEvent(&moved);
    event->setAccepted(moved.isAccepted());
}
