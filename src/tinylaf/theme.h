// TinyLaF's theme: the colours and the corner radius the look draws with, where the theme file
// is looked for and how it is read. Every value of a file is checked on its own; anything
// missing or unusable keeps the built-in value.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <functional>

namespace tinylaf {

struct Theme {
    // [palette]: the widget palette.
    QColor window, windowText, base, alternateBase, text, button, buttonText, highlight,
        highlightedText, toolTipBase, toolTipText, link, placeholderText, disabledText;
    // [accent]: what the kit draws itself.
    QColor accent, accentHover, accentPressed, accentText, border, groove, menuBar, menuBarText,
        header, headerText;
    // [shape]
    int radius = 4;

    QPalette palette() const;
    bool operator==(const Theme &) const = default;
};

// The theme used when no theme file is found; also the fallback for every single value.
Theme builtinTheme();

// Files above this size are not read at all.
inline constexpr qint64 maxThemeFileSize = 256 * 1024;

// Reads one theme file. A value that is missing or invalid keeps the built-in one; a file that
// is missing, not a regular file, too large or unreadable gives the built-in theme. `problem`,
// when given, receives why values were not taken (empty when the file was read cleanly).
Theme readTheme(const QString &path, QString *problem = nullptr);

// Where the kit looks for "Default.theme", in order: the resource root, the user's home
// directory, the working directory.
QStringList themeCandidates();

// The theme of the first candidate that exists, with the path it came from; no candidate
// found gives the built-in theme and an empty source.
struct ThemeChoice {
    Theme theme;
    QString source;
    QString problem;
};
ThemeChoice chooseTheme(const QStringList &candidates);

} // namespace tinylaf
