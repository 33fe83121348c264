// TinyLaF, a skin kit for Qt Widgets: TinyLookAndFeel draws buttons, sliders, scroll bars, menus,
// headers, text fields and check boxes in the colours of a theme file, on top of Fusion.
//
//   first TinyLookAndFeel made --> looks for Default.theme (resources, home, working dir)
//                              --> theme kept for the process --> palette + drawing
#pragma once

#include "theme.h"

#include <QProxyStyle>

#include <functional>

namespace tinylaf {

class TinyLookAndFeel : public QProxyStyle {
    Q_OBJECT

public:
    // The first one made in a process reads the theme and reports on the console which file.
    Q_INVOKABLE TinyLookAndFeel();

    // The process's theme, read once; the built-in one until the first look is made.
    static const Theme &theme();
    // The file the theme came from, or an empty text for the built-in theme.
    static QString themeSource();

    // Test seams: where to look for the theme, where the console lines go, and forgetting the
    // theme read so that the next look made reads again.
    static void setThemeCandidates(const QStringList &paths);
    static void setConsole(std::function<void(const QString &line)> console);
    static void resetForTesting();

    QPalette standardPalette() const override;
    void polish(QPalette &palette) override;
    void polish(QWidget *widget) override;
    using QProxyStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;

private:
    void drawSlider(const QStyleOptionComplex *option, QPainter *painter,
                    const QWidget *widget) const;
    void drawScrollBar(const QStyleOptionComplex *option, QPainter *painter,
                       const QWidget *widget) const;

    const Theme colours; // a copy: the look keeps the colours it was made with
};

} // namespace tinylaf
