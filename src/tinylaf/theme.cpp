/*
 * Turns an INI theme file into a complete set of colours and a corner radius, and maps those
 * colours onto a Qt palette. Reading starts from the built-in theme and overwrites only the values
 * that pass their checks, so a bad or partial file still yields a full theme. chooseTheme picks
 * the first existing path and hands it to readTheme, which screens the file and its raw bytes
 * before QSettings parses it. Problems come back as text beside the theme, not as a failure.
 */
#include "theme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace tinylaf {

namespace {

// Pairs a settings key with a pointer to the Theme member it fills, so one loop in readTheme can
// handle the whole table.
struct ColourKey {
    const char *key; // "group/name" as QSettings spells it
    QColor Theme::*field;
};

// A key left out of this table is ignored without a note. Rejected keys are reported in this
// order, not in the order of the file.
const ColourKey colourKeys[] = {
    {"palette/window", &Theme::window},
    {"palette/windowText", &Theme::windowText},
    {"palette/base", &Theme::base},
    {"palette/alternateBase", &Theme::alternateBase},
    {"palette/text", &Theme::text},
    {"palette/button", &Theme::button},
    {"palette/buttonText", &Theme::buttonText},
    {"palette/highlight", &Theme::highlight},
    {"palette/highlightedText", &Theme::highlightedText},
    {"palette/toolTipBase", &Theme::toolTipBase},
    {"palette/toolTipText", &Theme::toolTipText},
    {"palette/link", &Theme::link},
    {"palette/placeholderText", &Theme::placeholderText},
    {"palette/disabledText", &Theme::disabledText},
    {"accent/accent", &Theme::accent},
    {"accent/accentHover", &Theme::accentHover},
    {"accent/accentPressed", &Theme::accentPressed},
    {"accent/accentText", &Theme::accentText},
    {"accent/border", &Theme::border},
    {"accent/groove", &Theme::groove},
    {"accent/menuBar", &Theme::menuBar},
    {"accent/menuBarText", &Theme::menuBarText},
    {"accent/header", &Theme::header},
    {"accent/headerText", &Theme::headerText},
};

// Inclusive: 12 is accepted and 13 rejected. The theme fuzz harness checks the same range.
constexpr int maxRadius = 12;

// Only plain opaque colours: a see-through text or face colour would make widgets unreadable.
QColor colourValue(const QVariant &value) {
    // QSettings splits an unquoted value at its commas into a string list, which is refused here.
    // The invalid colour returned tells the caller to keep the built-in one.
    if (value.typeId() != QMetaType::QString)
        return {};
    // Eight hex digits put alpha first, so #80ff0000 has alpha 128 and is refused, while #ff0000
    // passes.
    const QColor colour = QColor::fromString(value.toString().trimmed());
    return colour.isValid() && colour.alpha() == 255 ? colour : QColor();
}

} // namespace

QPalette Theme::palette() const {
    QPalette p;
    // Writes all three colour groups, Disabled included, so the exceptions for disabled widgets
    // have to come after these calls.
    const auto both = [&p](QPalette::ColorRole role, const QColor &colour) {
        p.setColor(QPalette::Active, role, colour);
        p.setColor(QPalette::Inactive, role, colour);
        p.setColor(QPalette::Disabled, role, colour);
    };
    both(QPalette::Window, window);
    both(QPalette::WindowText, windowText);
    both(QPalette::Base, base);
    both(QPalette::AlternateBase, alternateBase);
    both(QPalette::Text, text);
    both(QPalette::Button, button);
    both(QPalette::ButtonText, buttonText);
    both(QPalette::Highlight, highlight);
    both(QPalette::HighlightedText, highlightedText);
    both(QPalette::ToolTipBase, toolTipBase);
    both(QPalette::ToolTipText, toolTipText);
    both(QPalette::Link, link);
    // Roles without a theme key of their own are derived from a related colour, so they follow
    // whatever the file sets.
    both(QPalette::LinkVisited, link.darker(130));
    both(QPalette::PlaceholderText, placeholderText);
    both(QPalette::BrightText, base);
    both(QPalette::Light, button.lighter(115));
    both(QPalette::Midlight, button.lighter(105));
    both(QPalette::Mid, border);
    both(QPalette::Dark, border.darker(130));
    both(QPalette::Shadow, windowText);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    // A disabled selection takes the grey of disabled text as its background, and disabled input
    // fields take the window colour.
    p.setColor(QPalette::Disabled, QPalette::Highlight, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    return p;
}

// Sets every field, since readTheme relies on it for whatever a file leaves out.
Theme builtinTheme() {
    Theme t;
    t.window = QColor(0xf0, 0xf2, 0xf5);
    t.windowText = QColor(0x1f, 0x29, 0x33);
    t.base = QColor(0xff, 0xff, 0xff);
    t.alternateBase = QColor(0xf5, 0xf7, 0xfa);
    // Such assignments copy the value once. A file that sets only palette/windowText therefore
    // leaves text, buttonText and the others copied from it at their built-in colours.
    t.text = t.windowText;
    t.button = QColor(0xe4, 0xe7, 0xeb);
    t.buttonText = t.windowText;
    t.highlight = QColor(0x3e, 0x6f, 0xb0);
    t.highlightedText = QColor(0xff, 0xff, 0xff);
    t.toolTipBase = t.windowText;
    t.toolTipText = t.alternateBase;
    t.link = QColor(0x2b, 0x5e, 0xa7);
    t.placeholderText = QColor(0x7b, 0x87, 0x94);
    t.disabledText = QColor(0x9a, 0xa5, 0xb1);
    t.accent = t.highlight;
    t.accentHover = QColor(0x35, 0x66, 0xa6);
    t.accentPressed = QColor(0x2c, 0x56, 0x90);
    t.accentText = t.highlightedText;
    t.border = t.disabledText;
    t.groove = QColor(0xcb, 0xd2, 0xd9);
    t.menuBar = t.button;
    t.menuBarText = t.windowText;
    t.header = t.button;
    t.headerText = t.windowText;
    t.radius = 4;
    return t;
}

// Why a file cannot be read as a theme at all, or an empty text when it can.
static QString unusableFile(const QString &path) {
    // QSettings reads a missing file as an empty one and would read a device for ever.
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("not found");
    if (!info.isFile())
        return QStringLiteral("not a regular file");
    // A file of exactly maxThemeFileSize bytes is still accepted.
    if (info.size() > maxThemeFileSize)
        return QStringLiteral("larger than %1 bytes").arg(maxThemeFileSize);
    if (!info.isReadable())
        return QStringLiteral("not readable");
    return {};
}

// Always returns a usable theme. problem may be null; otherwise it is overwritten, and ends up
// empty when nothing went wrong.
Theme readTheme(const QString &path, QString *problem) {
    Theme theme = builtinTheme();
    const QString unusable = unusableFile(path);
    if (problem)
        *problem = unusable;
    if (!unusable.isEmpty())
        return theme;

    // QSettings turns "@Variant(...)" values, escapes included, into objects of any streamable
    // type as it reads, keys never asked for among them. A theme needs no '@' and no backslash.
    QFile raw(path);
    // Opening can still fail after the checks above, for instance if the file has vanished since.
    if (!raw.open(QIODevice::ReadOnly)) {
        if (problem)
            *problem = QStringLiteral("not readable");
        return theme;
    }
    // The cap bounds the read even if the file has grown since its size was checked.
    const QByteArray bytes = raw.read(maxThemeFileSize + 1);
    // The whole file is scanned, so an '@' in a comment line is enough to have it refused.
    if (bytes.contains('@') || bytes.contains('\\')) {
        if (problem)
            *problem = QStringLiteral("contains '@' or '\\', not read");
        return theme;
    }

    const QSettings file(path, QSettings::IniFormat);
    QStringList rejected;
    for (const ColourKey &entry : colourKeys) {
        const QString key = QLatin1String(entry.key);
        // An absent key is normal and is not reported; only a present but unusable value is.
        if (!file.contains(key))
            continue;
        const QColor colour = colourValue(file.value(key));
        if (colour.isValid())
            theme.*entry.field = colour;
        else
            rejected << key;
    }
    const QString radiusKey = QStringLiteral("shape/radius");
    if (file.contains(radiusKey)) {
        const QVariant value = file.value(radiusKey);
        bool ok = false;
        // Anything but a plain string leaves ok false, so the 0 is never taken as a radius. Text
        // such as "4.5" fails in toInt as well.
        const int radius = value.typeId() == QMetaType::QString ? value.toString().toInt(&ok) : 0;
        if (ok && radius >= 0 && radius <= maxRadius)
            theme.radius = radius;
        else
            rejected << radiusKey;
    }
    // Notes are joined into one line, such as "format error; built-in values kept for
    // palette/link, shape/radius".
    if (problem) {
        // What could be read was taken; a format error only says that some lines were not.
        QStringList notes;
        if (file.status() != QSettings::NoError)
            notes << QStringLiteral("format error");
        if (!rejected.isEmpty())
            notes << QStringLiteral("built-in values kept for ") +
                         rejected.join(QStringLiteral(", "));
        *problem = notes.join(QStringLiteral("; "));
    }
    return theme;
}

// Order is priority: the resource compiled into the program comes first, then the home folder,
// then the current directory.
QStringList themeCandidates() {
    const QString name = QStringLiteral("Default.theme");
    return {QStringLiteral(":/") + name, QDir(QDir::homePath()).filePath(name),
            QDir::current().filePath(name)};
}

// The first existing path settles the choice even if it proves unusable: the built-in theme is
// then returned with that path and its problem, and later candidates are not tried.
ThemeChoice chooseTheme(const QStringList &candidates) {
    for (const QString &path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        ThemeChoice choice;
        choice.source = path;
        choice.theme = readTheme(path, &choice.problem);
        return choice;
    }
    // An empty source tells the caller that no candidate existed.
    return {builtinTheme(), QString(), QString()};
}

} // namespace tinylaf
