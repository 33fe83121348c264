/*
 * Paints widgets from one set of theme colours and passes whatever it does not paint itself to the
 * base style under the proxy. Constructing a look loads the theme into a state shared by the
 * process, unless that has already happened, and then copies it into the look, so drawing reads
 * the look's own copy and not the shared one. Candidates and console have to be set before that
 * first construction to affect the load. Qt enters through the draw functions with a style option;
 * they pick colours from its state flags and paint through two small helpers, one for rounded
 * boxes and one for arrows. Sliders and scroll bars have drawing functions of their own, which ask
 * the style for the rectangles of their parts.
 */
#include "tinylaf.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QHeaderView>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

#include <cstdio>

namespace tinylaf {

namespace {

// One instance serves the whole process. The choice starts as the built-in theme, so the static
// getters have a valid answer before any look exists.
struct KitState {
    // Kept apart from the choice because an empty source cannot tell "not read yet" from "read,
    // but no file found".
    bool read = false;
    ThemeChoice choice{builtinTheme(), QString(), QString()};
    QStringList candidates; // empty: the usual places
    std::function<void(const QString &)> console;
};

// The function-local static is built at first use, so a look made during static initialisation in
// another source file still finds a constructed state.
KitState &kit() {
    static KitState state;
    return state;
}

// Takes a line without its newline: a console that was set gets it as it is, while stdout gets the
// newline added and the text in the local 8-bit encoding.
void writeConsole(const QString &line) {
    if (kit().console) {
        kit().console(line);
        return;
    }
    const QByteArray bytes = (line + u'\n').toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    // Without the flush the line could sit in the buffer for a long time when stdout goes to a
    // pipe or a file.
    std::fflush(stdout);
}

// Reads the theme the first time a look is made; later looks share what was read.
const Theme &loadTheme() {
    KitState &state = kit();
    if (state.read)
        return state.choice.theme;
    // Set before anything is read or reported, so a console function that itself makes a look gets
    // the stored theme instead of starting a second load.
    state.read = true;
    state.choice = chooseTheme(state.candidates.isEmpty() ? themeCandidates() : state.candidates);
    writeConsole(QStringLiteral("TinyLaF 1.0 - a themed look for Qt Widgets"));
    if (state.choice.source.isEmpty())
        writeConsole(QStringLiteral("TinyLaF: no Default.theme found, using the built-in theme"));
    else
        writeConsole(QStringLiteral("TinyLaF: theme loaded from ") + state.choice.source);
    // A file can be used and still have a problem: the values that were not taken kept their
    // built-in colours, and the source stays set.
    if (!state.choice.problem.isEmpty())
        writeConsole(QStringLiteral("TinyLaF: ") + state.choice.source + QStringLiteral(": ") +
                     state.choice.problem);
    return state.choice.theme;
}

// The proxy takes ownership of the style returned here. The factory gives null for a style it
// cannot make, which is why a second name is tried.
QStyle *fusionBase() {
    // A proxy without a base would build the desktop style; the kit always draws over Fusion.
    QStyle *base = QStyleFactory::create(QStringLiteral("fusion"));
    return base ? base : QStyleFactory::create(QStringLiteral("windows"));
}

bool isEnabled(const QStyleOption *option) {
    return option->state & QStyle::State_Enabled;
}
// A disabled widget does not count as hovered even with the mouse over it, so callers get no hover
// shade for it.
bool isHovered(const QStyleOption *option) {
    return (option->state & QStyle::State_MouseOver) && isEnabled(option);
}
// True for a button held down and also for a checkable one that is switched on; both look pressed.
bool isDown(const QStyleOption *option) {
    return option->state & (QStyle::State_Sunken | QStyle::State_On);
}

// An invalid QColor means "leave this out": no outline for the line, no filling for the fill.
// Callers pass QColor() to get a plain shape or a bare ring.
void roundedBox(QPainter *painter, const QRectF &rect, qreal radius, const QColor &fill,
                const QColor &line, qreal lineWidth = 1.0) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(line.isValid() ? QPen(line, lineWidth) : QPen(Qt::NoPen));
    painter->setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    // A pen paints half its width on each side of the path, so the path moves in by that half to
    // keep the stroke inside the rectangle. With a width of 2 on a 20 by 20 box the path runs from
    // 1 to 19 and the stroke covers 0 to 20.
    const qreal inset = line.isValid() ? lineWidth / 2 : 0;
    painter->drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter->restore();
}

void arrow(QPainter *painter, const QRectF &rect, Qt::ArrowType direction, const QColor &colour) {
    // The triangle is 2 * size wide across its base and size deep, centred in the rectangle. A 16
    // by 16 button gives size 4.8, so an arrow 9.6 across and 4.8 deep.
    const qreal size = qMin(rect.width(), rect.height()) * 0.3;
    const QPointF c = rect.center();
    QPainterPath path;
    switch (direction) {
    case Qt::UpArrow:
        path.moveTo(c.x() - size, c.y() + size / 2);
        path.lineTo(c.x() + size, c.y() + size / 2);
        path.lineTo(c.x(), c.y() - size / 2);
        break;
    case Qt::DownArrow:
        path.moveTo(c.x() - size, c.y() - size / 2);
        path.lineTo(c.x() + size, c.y() - size / 2);
        path.lineTo(c.x(), c.y() + size / 2);
        break;
    case Qt::LeftArrow:
        path.moveTo(c.x() + size / 2, c.y() - size);
        path.lineTo(c.x() + size / 2, c.y() + size);
        path.lineTo(c.x() - size / 2, c.y());
        break;
    // Takes Qt::RightArrow and any other value, so the path is not left empty.
    default:
        path.moveTo(c.x() - size / 2, c.y() - size);
        path.lineTo(c.x() - size / 2, c.y() + size);
        path.lineTo(c.x() + size / 2, c.y());
        break;
    }
    path.closeSubpath();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, colour);
    painter->restore();
}

} // namespace

TinyLookAndFeel::TinyLookAndFeel() : QProxyStyle(fusionBase()), colours(loadTheme()) {
    setObjectName(QStringLiteral("TinyLaF"));
}

// The reference points into the shared state, so a later load or reset changes what the caller
// sees through it. Copy the theme to keep it.
const Theme &TinyLookAndFeel::theme() {
    return kit().choice.theme;
}

QString TinyLookAndFeel::themeSource() {
    return kit().choice.source;
}

// Only stores the list; it is used at the next load. An empty list goes back to the usual places.
void TinyLookAndFeel::setThemeCandidates(const QStringList &paths) {
    kit().candidates = paths;
}

// An empty function sends the lines to stdout again.
void TinyLookAndFeel::setConsole(std::function<void(const QString &)> console) {
    kit().console = std::move(console);
}

// Candidates and console stay as they were set, so a test that changed them has to put them back
// itself. Looks already made keep their colours.
void TinyLookAndFeel::resetForTesting() {
    kit().read = false;
    kit().choice = {builtinTheme(), QString(), QString()};
}

QPalette TinyLookAndFeel::standardPalette() const {
    return colours.palette();
}

// Replaces the whole palette instead of merging, so colours the caller had set in it are lost.
void TinyLookAndFeel::polish(QPalette &palette) {
    palette = colours.palette();
}

// WA_Hover makes Qt repaint the widget when the mouse enters or leaves. Without it the hover
// colours chosen while drawing could appear late or stay behind.
void TinyLookAndFeel::polish(QWidget *widget) {
    QProxyStyle::polish(widget);
    // Hover shading on what the kit draws itself.
    if (qobject_cast<QMenuBar *>(widget) || qobject_cast<QHeaderView *>(widget) ||
        qobject_cast<QAbstractButton *>(widget) || qobject_cast<QAbstractSlider *>(widget))
        widget->setAttribute(Qt::WA_Hover);
}

void TinyLookAndFeel::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                    QPainter *painter, const QWidget *widget) const {
    const qreal radius = colours.radius;
    switch (element) {
    case PE_PanelButtonCommand: {
        // The order of the tests sets the priority: disabled wins over pressed, and pressed over
        // hovered. A checked button under the mouse therefore keeps its pressed colour.
        QColor face = colours.accent;
        if (!isEnabled(option))
            face = colours.groove;
        else if (isDown(option))
            face = colours.accentPressed;
        else if (isHovered(option))
            face = colours.accentHover;
        roundedBox(painter, option->rect, radius, face, colours.accentPressed);
        // The focus ring lies 2 pixels inside the face, and its radius shrinks by the same 2 so
        // the corners stay parallel: a radius of 4 gives 2. qMax stops a radius below 2 from going
        // negative.
        if (option->state & State_HasFocus)
            roundedBox(painter, QRectF(option->rect).adjusted(2, 2, -2, -2), qMax(0.0, radius - 2),
                       QColor(), colours.accentText.darker(105), 1.0);
        return;
    }
    case PE_PanelLineEdit: {
        // A line width of zero or less marks a field without a frame; it gets its background only,
        // with no border or focus line.
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
            frame && frame->lineWidth <= 0) {
            painter->fillRect(option->rect, option->palette.base());
            return;
        }
        // Focus shows as a thicker line in the accent colour. The radius is capped at 4, so a
        // theme radius of 10 rounds buttons by 10 but fields by 4.
        const bool focus = (option->state & State_HasFocus) && isEnabled(option);
        roundedBox(painter, option->rect, qMin(radius, 4.0), option->palette.base().color(),
                   focus ? colours.accent : colours.border, focus ? 2.0 : 1.0);
        return;
    }
    case PE_FrameLineEdit:
        return; // drawn with the panel
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck: {
        // The box is the largest square that fits, less one pixel, centred in the rectangle. For
        // 18 by 16 the side is 15, with offsets of 1.5 and 0.5.
        const int side = qMin(option->rect.width(), option->rect.height()) - 1;
        const QRectF box(option->rect.x() + (option->rect.width() - side) / 2.0,
                         option->rect.y() + (option->rect.height() - side) / 2.0, side, side);
        // State_NoChange is the partly checked state. It shares the filled box with the checked
        // state and differs only in the mark drawn on it.
        const bool checked = option->state & (State_On | State_NoChange);
        const QColor edge = isHovered(option) ? colours.accentHover : colours.border;
        if (!checked) {
            roundedBox(painter, box, qMin(radius, 3.0), colours.base, edge);
            return;
        }
        roundedBox(painter, box, qMin(radius, 3.0),
                   isEnabled(option) ? colours.accent : colours.disabledText, QColor());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The stroke grows with the box but stays at least 1.5 wide: a side of 15 gives about 2.1,
        // and sides below 10.5 get the minimum.
        painter->setPen(QPen(colours.accentText, qMax(1.5, side / 7.0), Qt::SolidLine, Qt::RoundCap,
                             Qt::RoundJoin));
        // Partly checked draws a level dash across the middle half of the box, otherwise a tick.
        // The points are fractions of the side, so the mark scales with the box.
        if (option->state & State_NoChange) {
            painter->drawLine(QPointF(box.left() + side * 0.25, box.center().y()),
                              QPointF(box.right() - side * 0.25, box.center().y()));
        } else {
            QPainterPath tick;
            tick.moveTo(box.left() + side * 0.24, box.top() + side * 0.52);
            tick.lineTo(box.left() + side * 0.43, box.top() + side * 0.72);
            tick.lineTo(box.left() + side * 0.77, box.top() + side * 0.30);
            painter->drawPath(tick);
        }
        painter->restore();
        return;
    }
    case PE_PanelMenu:
    case PE_FrameMenu:
        painter->save();
        painter->fillRect(option->rect, colours.base);
        painter->setPen(colours.border);
        // With a one-pixel pen, drawRect covers one pixel more than the rectangle's width and
        // height. Taking 1 off each keeps the right and bottom edges inside.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    case PE_PanelMenuBar:
        painter->fillRect(option->rect, colours.menuBar);
        return;
    case PE_PanelTipLabel:
        painter->save();
        painter->fillRect(option->rect, colours.toolTipBase);
        painter->setPen(colours.accent);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

// A case that paints everything itself returns; a case that breaks out of the switch ends in the
// base style's drawing at the bottom, with the option unchanged.
void TinyLookAndFeel::drawControl(ControlElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const {
    switch (element) {
    case CE_PushButtonLabel: {
        QStyleOptionButton label = *qstyleoption_cast<const QStyleOptionButton *>(option);
        // Changes a copy, because the option belongs to the caller and is const. Setting the role
        // without a colour group sets it in all groups, so the base style finds this colour
        // whichever group it reads.
        label.palette.setColor(QPalette::ButtonText,
                               isEnabled(option) ? colours.accentText : colours.disabledText);
        QProxyStyle::drawControl(element, &label, painter, widget);
        return;
    }
    case CE_MenuBarEmptyArea:
        painter->fillRect(option->rect, colours.menuBar);
        return;
    case CE_MenuBarItem: {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (!item)
            break;
        // The bar's colour goes down first, because the accent box of an active item is smaller
        // than the item and leaves a margin around it.
        painter->fillRect(option->rect, colours.menuBar);
        const bool active = (option->state & State_Selected) && isEnabled(option);
        if (active)
            roundedBox(painter, QRectF(option->rect).adjusted(1, 2, -1, -2), colours.radius,
                       (option->state & State_Sunken) ? colours.accentPressed : colours.accent,
                       QColor());
        int alignment =
            Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
        // The text still goes through mnemonic handling, so the "&" is not shown; this flag only
        // takes away the underline when the style hint asks for that.
        if (!proxy()->styleHint(SH_UnderlineShortcut, item, widget))
            alignment |= Qt::TextHideMnemonic;
        QPalette palette = item->palette;
        palette.setColor(QPalette::ButtonText, active ? colours.accentText : colours.menuBarText);
        proxy()->drawItemText(painter, item->rect, alignment, palette, isEnabled(option),
                              item->text, QPalette::ButtonText);
        return;
    }
    case CE_MenuItem: {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        // Unselected and disabled rows and separators go to the base style untouched.
        if (!item || !(option->state & State_Selected) || !isEnabled(option) ||
            item->menuItemType == QStyleOptionMenuItem::Separator)
            break;
        // The selected row: a rounded accent bar, then Fusion's text and marks in the accent's
        // text colour.
        roundedBox(painter, QRectF(option->rect).adjusted(3, 1, -3, -1), colours.radius,
                   colours.accent, QColor());
        QStyleOptionMenuItem plain = *item;
        // With the flag left set, the base style would paint its own highlight over the accent bar
        // just drawn.
        plain.state &= ~State_Selected;
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText,
                                         QPalette::HighlightedText})
            plain.palette.setColor(role, colours.accentText);
        QProxyStyle::drawControl(element, &plain, painter, widget);
        return;
    }
    case CE_HeaderSection: {
        painter->save();
        painter->fillRect(option->rect,
                          isHovered(option) ? colours.header.lighter(104) : colours.header);
        painter->setPen(colours.border);
        painter->drawLine(option->rect.topRight() + QPoint(0, 4),
                          option->rect.bottomRight() - QPoint(0, 4));
        // QRect::bottom() is the last row inside the rectangle, so this strip covers the last two
        // rows. For a top of 0 and a height of 24, bottom() is 23 and the strip fills rows 22 and
        // 23.
        painter->fillRect(
            QRect(option->rect.left(), option->rect.bottom() - 1, option->rect.width(), 2),
            colours.accent);
        painter->restore();
        return;
    }
    case CE_HeaderLabel: {
        const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option);
        if (!header)
            break;
        QStyleOptionHeader label = *header;
        label.palette.setColor(QPalette::ButtonText, colours.headerText);
        QFont bold = painter->font();
        bold.setBold(true);
        // The painter is shared with whatever is drawn next, so the bold font has to be undone
        // after the label.
        painter->save();
        painter->setFont(bold);
        QProxyStyle::drawControl(element, &label, painter, widget);
        painter->restore();
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// The slider and scroll bar functions rely on being called only for their own control, since they
// pass a fixed control value on to the base style.
void TinyLookAndFeel::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                         QPainter *painter, const QWidget *widget) const {
    switch (control) {
    case CC_Slider:
        drawSlider(option, painter, widget);
        return;
    case CC_ScrollBar:
        drawScrollBar(option, painter, widget);
        return;
    default:
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

// A slim groove filled with the accent up to the handle, a ring for the handle, short ticks.
void TinyLookAndFeel::drawSlider(const QStyleOptionComplex *option, QPainter *painter,
                                 const QWidget *widget) const {
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (!slider) {
        QProxyStyle::drawComplexControl(CC_Slider, option, painter, widget);
        return;
    }
    const bool horizontal = slider->orientation == Qt::Horizontal;
    // Asking through proxy() lets a style wrapped around this one move the parts, and the drawing
    // follows.
    const QRect groove = proxy()->subControlRect(CC_Slider, slider, SC_SliderGroove, widget);
    const QRect handle = proxy()->subControlRect(CC_Slider, slider, SC_SliderHandle, widget);
    const QColor fill = isEnabled(option) ? colours.accent : colours.disabledText;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (slider->subControls & SC_SliderTickmarks && slider->tickPosition != QSlider::NoTicks) {
        // Without a tick interval the page step spaces the ticks. If that is not positive either,
        // the loop condition stops before the first tick and cannot run forever.
        const int interval = slider->tickInterval > 0 ? slider->tickInterval : slider->pageStep;
        const int length = horizontal ? handle.width() : handle.height();
        // The handle's centre can travel only the groove's length less the handle's, so ticks use
        // that span and are shifted by half a handle. With a groove of 200 and a handle of 20,
        // value 50 of 0 to 100 lands at 90 + 10 = 100, the middle.
        const int span = (horizontal ? groove.width() : groove.height()) - length;
        painter->setPen(QPen(colours.border, 1.5, Qt::SolidLine, Qt::RoundCap));
        // The counter is 64 bits wide because adding the interval near the largest int would
        // overflow an int. The cast back is exact, as v is at most the maximum inside the loop.
        for (qint64 v = slider->minimum; interval > 0 && v <= slider->maximum; v += interval) {
            const int at = QStyle::sliderPositionFromValue(slider->minimum, slider->maximum, int(v),
                                                           span, slider->upsideDown) +
                           length / 2;
            if (horizontal) {
                const qreal x = groove.x() + at;
                // QSlider gives TicksLeft the value of TicksAbove and TicksRight that of
                // TicksBelow, so the same tests serve vertical sliders.
                if (slider->tickPosition & QSlider::TicksAbove)
                    painter->drawLine(QPointF(x, handle.top() - 5), QPointF(x, handle.top() - 2));
                if (slider->tickPosition & QSlider::TicksBelow)
                    painter->drawLine(QPointF(x, handle.bottom() + 2),
                                      QPointF(x, handle.bottom() + 5));
            } else {
                const qreal y = groove.y() + at;
                if (slider->tickPosition & QSlider::TicksAbove)
                    painter->drawLine(QPointF(handle.left() - 5, y), QPointF(handle.left() - 2, y));
                if (slider->tickPosition & QSlider::TicksBelow)
                    painter->drawLine(QPointF(handle.right() + 2, y),
                                      QPointF(handle.right() + 5, y));
            }
        }
    }
    if (slider->subControls & SC_SliderGroove) {
        const qreal thickness = 6;
        // QRect::center() works in whole pixels, and the added 0.5 restores the true middle. A
        // handle 15 high at 0 has centre 7; the track runs from 4.5 to 10.5, around 7.5.
        QRectF track = horizontal ? QRectF(groove.left(), handle.center().y() - thickness / 2 + 0.5,
                                           groove.width(), thickness)
                                  : QRectF(handle.center().x() - thickness / 2 + 0.5, groove.top(),
                                           thickness, groove.height());
        roundedBox(painter, track, thickness / 2, colours.groove, QColor());
        QRectF done = track;
        if (horizontal) {
            // On a horizontal slider upsideDown puts the minimum at the right end, so the filled
            // part reaches from the handle to the right.
            if (slider->upsideDown)
                done.setLeft(handle.center().x());
            else
                done.setRight(handle.center().x());
        } else if (slider->upsideDown) {
            done.setBottom(handle.center().y());
        } else {
            done.setTop(handle.center().y());
        }
        roundedBox(painter, done, thickness / 2, fill, QColor());
    }
    if (slider->subControls & SC_SliderHandle) {
        const qreal side = qMin(handle.width(), handle.height()) - 1;
        const QRectF knob(handle.center().x() - side / 2 + 0.5,
                          handle.center().y() - side / 2 + 0.5, side, side);
        // State_Sunken applies to the slider as a whole; only together with the active sub-control
        // does it mean that the handle is the part held down.
        const bool pressed =
            slider->activeSubControls & SC_SliderHandle && slider->state & State_Sunken;
        const bool hover = isHovered(option) && slider->activeSubControls & SC_SliderHandle;
        QColor centre = colours.base;
        if (pressed)
            centre = colours.accentPressed;
        else if (hover)
            centre = colours.accentHover.lighter(170);
        // Pressed decides the centre before hover does, but the rim follows hover alone, so a
        // handle pressed under the mouse has the pressed centre and the hover rim.
        roundedBox(painter, knob, side / 2, centre, hover ? colours.accentHover : fill, 2.5);
        if (option->state & State_HasFocus)
            roundedBox(painter, knob.adjusted(-2, -2, 2, 2), side / 2 + 2, QColor(),
                       colours.accent.lighter(150), 1.0);
    }
    painter->restore();
}

// A plain track with a rounded thumb and small arrows; no bevels.
void TinyLookAndFeel::drawScrollBar(const QStyleOptionComplex *option, QPainter *painter,
                                    const QWidget *widget) const {
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (!bar) {
        QProxyStyle::drawComplexControl(CC_ScrollBar, option, painter, widget);
        return;
    }
    const bool horizontal = bar->orientation == Qt::Horizontal;
    // Fills the whole bar first; the parts below are painted on top and leave the track showing
    // around them.
    painter->fillRect(option->rect, colours.window.darker(104));
    const QColor mark = isEnabled(option) ? colours.accent : colours.disabledText;
    const auto part = [&](SubControl sc) {
        return proxy()->subControlRect(CC_ScrollBar, bar, sc, widget);
    };
    if (bar->subControls & SC_ScrollBarSubLine) {
        const QRect r = part(SC_ScrollBarSubLine);
        // A held arrow button gets a backing, which must be filled before the arrow or it would
        // cover it.
        if (bar->activeSubControls & SC_ScrollBarSubLine && bar->state & State_Sunken)
            painter->fillRect(r, colours.groove);
        arrow(painter, r, horizontal ? Qt::LeftArrow : Qt::UpArrow, mark);
    }
    if (bar->subControls & SC_ScrollBarAddLine) {
        const QRect r = part(SC_ScrollBarAddLine);
        if (bar->activeSubControls & SC_ScrollBarAddLine && bar->state & State_Sunken)
            painter->fillRect(r, colours.groove);
        arrow(painter, r, horizontal ? Qt::RightArrow : Qt::DownArrow, mark);
    }
    // With minimum equal to maximum there is nothing to scroll, so no thumb is drawn.
    if (bar->subControls & SC_ScrollBarSlider && bar->minimum < bar->maximum) {
        QColor thumb = colours.border;
        if (bar->activeSubControls & SC_ScrollBarSlider)
            thumb = (bar->state & State_Sunken) ? colours.accentPressed : colours.accentHover;
        // The thumb keeps 3 pixels clear on each side, and half its shorter side as radius gives
        // round ends. In a bar 16 wide it is 10 thick with a radius of 5.
        const QRectF r = QRectF(part(SC_ScrollBarSlider)).adjusted(3, 3, -3, -3);
        roundedBox(painter, r, qMin(r.width(), r.height()) / 2, thumb, QColor());
    }
}

} // namespace tinylaf
