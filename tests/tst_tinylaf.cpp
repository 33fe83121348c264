// The skin kit on its own: where it finds its theme, what it makes of broken theme files, that
// it reads once per process, and that its drawing is its theme's.
#include "tinylaf.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStandardItemModel>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using tinylaf::Theme;
using tinylaf::TinyLookAndFeel;

namespace {

// A theme file whose window colour tells where it was read from.
void writeTheme(const QString &path, const QByteArray &body) {
    // A failed QVERIFY leaves only this helper; the test is marked as failed but its caller goes
    // on. Truncating lets a test replace a theme it wrote earlier.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(body);
}

// For "#110000" this gives a [palette] section with the single line "window = #110000".
QByteArray windowTheme(const char *colour) {
    return QByteArray("[palette]\nwindow = ") + colour + '\n';
}

// The relative luminance of WCAG, from 0 for black to 1 for white. The channels are made linear
// first, then weighted by how bright each looks to the eye.
double luminance(const QColor &c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The lighter colour always goes on top, so the order of the arguments doesn't matter. Black and
// white give 1.05 / 0.05 = 21, two equal colours give 1.
double contrast(const QColor &a, const QColor &b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Lays a widget out under the look and paints it into an image.
QImage paintWith(QStyle *style, QWidget *widget, QSize size) {
    // QWidget::setStyle does not reach child widgets, so the loop below hands style and palette to
    // each of them. Without it a table's header would be drawn by the application's style.
    widget->setStyle(style);
    widget->setPalette(style->standardPalette());
    for (QWidget *child : widget->findChildren<QWidget *>()) {
        child->setStyle(style);
        child->setPalette(style->standardPalette());
    }
    widget->resize(size);
    widget->ensurePolished();
    QImage image(size, QImage::Format_RGB32);
    // Black marks what nobody painted, so that a spot the look leaves out doesn't show random
    // memory.
    image.fill(Qt::black);
    widget->render(&image);
    return image;
}

} // namespace

// QTest calls init() and cleanup() around each test function, and around each data row of those
// that have rows, so no row sees the theme or the console lines of the one before.
class TestTinyLaf : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void candidatesInOrder();
    void lookupOrder_data();
    void lookupOrder();
    void resourceComesFirst();
    void readsOncePerProcess();
    void noThemeFound();
    void brokenFiles_data();
    void brokenFiles();
    void unusableFiles_data();
    void unusableFiles();
    void shippedTheme();
    void shippedThemeIsLegible_data();
    void shippedThemeIsLegible();
    void drawsInThemeColours_data();
    void drawsInThemeColours();
    void installableByClassName();

private:
    // Lines the kit would have printed, in order, caught by the function set in init().
    QStringList console;
    // Environment and working directory belong to the whole process; they are kept here while a
    // test points them elsewhere.
    QByteArray savedHome;
    QString savedDir;
};

void TestTinyLaf::init() {
    console.clear();
    // The kit keeps the theme it has read for the rest of the process. Without this reset, later
    // tests would get the first test's theme whatever files they write.
    TinyLookAndFeel::resetForTesting();
    // An empty list stands for the usual places; resourceComesFirst depends on that.
    TinyLookAndFeel::setThemeCandidates({});
    TinyLookAndFeel::setConsole([this](const QString &line) { console << line; });
    savedHome = qgetenv("HOME");
    savedDir = QDir::currentPath();
}

// Runs after a failed test too. The test's temporary directories are already gone by then, so the
// process may be standing in a deleted one until the old directory is restored.
void TestTinyLaf::cleanup() {
    qputenv("HOME", savedHome);
    QDir::setCurrent(savedDir);
    // The function set in init() holds a pointer to this object, so it is dropped before the
    // object can go away.
    TinyLookAndFeel::setConsole({});
}

void TestTinyLaf::candidatesInOrder() {
    QTemporaryDir home, work;
    qputenv("HOME", QFile::encodeName(home.path()));
    QVERIFY(QDir::setCurrent(work.path()));
    // Program resource first, then home, then working directory.
    const QStringList expected{u":/Default.theme"_qs,
                               QDir(home.path()).filePath(u"Default.theme"_qs),
                               QDir(work.path()).filePath(u"Default.theme"_qs)};
    QCOMPARE(tinylaf::themeCandidates(), expected);
}

// Three stand-in places in the kit's order; each present file has a colour of its own.
void TestTinyLaf::lookupOrder_data() {
    // One flag per place, in lookup order; chosen is the index of the first one that is true.
    QTest::addColumn<QList<bool>>("present");
    QTest::addColumn<int>("chosen"); // -1: none, the built-in theme
    QTest::newRow("all three") << QList<bool>{true, true, true} << 0;
    QTest::newRow("first only") << QList<bool>{true, false, false} << 0;
    QTest::newRow("home and working dir") << QList<bool>{false, true, true} << 1;
    QTest::newRow("home only") << QList<bool>{false, true, false} << 1;
    QTest::newRow("working dir only") << QList<bool>{false, false, true} << 2;
    QTest::newRow("none") << QList<bool>{false, false, false} << -1;
}

void TestTinyLaf::lookupOrder() {
    QFETCH(QList<bool>, present);
    QFETCH(int, chosen);
    const char *colours[] = {"#110000", "#002200", "#000033"};
    QTemporaryDir dirs[3];
    QStringList candidates;
    // Each directory exists even when its file doesn't, so an absent candidate is simply a missing
    // file. With {false, true, true} the second and third are written, and #002200 must be the
    // window colour.
    for (int i = 0; i < 3; ++i) {
        candidates << dirs[i].filePath(u"Default.theme"_qs);
        if (present[i])
            writeTheme(candidates.last(), windowTheme(colours[i]));
    }
    // Has to come before the look is made, since making it is what reads the theme.
    TinyLookAndFeel::setThemeCandidates(candidates);
    TinyLookAndFeel look;
    if (chosen < 0) {
        // An empty source is how the kit says that no file was used.
        QCOMPARE(TinyLookAndFeel::themeSource(), QString());
        QCOMPARE(TinyLookAndFeel::theme(), tinylaf::builtinTheme());
        QCOMPARE(look.standardPalette().color(QPalette::Window), tinylaf::builtinTheme().window);
    } else {
        QCOMPARE(TinyLookAndFeel::themeSource(), candidates[chosen]);
        QCOMPARE(look.standardPalette().color(QPalette::Window),
                 QColor::fromString(colours[chosen]));
        QCOMPARE(console.value(1), u"TinyLaF: theme loaded from "_qs + candidates[chosen]);
    }
}

// With the usual places, the theme the program carries wins over copies at home and here.
void TestTinyLaf::resourceComesFirst() {
    // The test proves nothing unless the theme is built into this executable.
    QVERIFY(QFile::exists(u":/Default.theme"_qs));
    QTemporaryDir home, work;
    qputenv("HOME", QFile::encodeName(home.path()));
    QVERIFY(QDir::setCurrent(work.path()));
    // Pure red and pure green: if either copy were taken, the comparison with the resource's theme
    // would show it.
    writeTheme(QDir(home.path()).filePath(u"Default.theme"_qs), windowTheme("#ff0000"));
    writeTheme(QDir(work.path()).filePath(u"Default.theme"_qs), windowTheme("#00ff00"));
    TinyLookAndFeel look;
    QCOMPARE(TinyLookAndFeel::themeSource(), u":/Default.theme"_qs);
    QCOMPARE(TinyLookAndFeel::theme(), tinylaf::readTheme(u":/Default.theme"_qs));
    QCOMPARE(console, (QStringList{u"TinyLaF 1.0 - a themed look for Qt Widgets"_qs,
                                   u"TinyLaF: theme loaded from :/Default.theme"_qs}));
}

void TestTinyLaf::readsOncePerProcess() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Default.theme"_qs);
    writeTheme(path, windowTheme("#123456"));
    TinyLookAndFeel::setThemeCandidates({path});
    TinyLookAndFeel first;
    // The banner and the line naming the file.
    QCOMPARE(console.size(), 2);
    writeTheme(path, windowTheme("#654321"));
    TinyLookAndFeel second;
    QCOMPARE(console.size(), 2); // nothing read, nothing said
    // Still the first file's #123456, although the file now says #654321. Both looks share the one
    // theme.
    QCOMPARE(second.standardPalette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
    QCOMPARE(first.standardPalette(), second.standardPalette());
}

void TestTinyLaf::noThemeFound() {
    QTemporaryDir dir;
    // The directory is there but holds no such file.
    TinyLookAndFeel::setThemeCandidates({dir.filePath(u"Default.theme"_qs)});
    TinyLookAndFeel look;
    QCOMPARE(console,
             (QStringList{u"TinyLaF 1.0 - a themed look for Qt Widgets"_qs,
                          u"TinyLaF: no Default.theme found, using the built-in theme"_qs}));
    QCOMPARE(look.standardPalette(), tinylaf::builtinTheme().palette());
}

// Each file: what becomes of the window colour and the radius, and which values were refused.
void TestTinyLaf::brokenFiles_data() {
    // refused is a piece of text the problem message must contain; empty means that no problem may
    // be reported.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QString>("refused");
    const Theme builtin = tinylaf::builtinTheme();
    const QColor custom(0x12, 0x34, 0x56);
    const QByteArray good = "[palette]\nwindow = #123456\n";
    QTest::newRow("empty") << QByteArray() << builtin.window << builtin.radius << QString();
    QTest::newRow("clean") << good + "[shape]\nradius = 9\n" << custom << 9 << QString();
    // teal is #008080, the same colour as Qt::darkCyan.
    QTest::newRow("named colour") << QByteArray("[palette]\nwindow = teal\n")
                                  << QColor(Qt::darkCyan) << builtin.radius << QString();
    QTest::newRow("bad colour") << QByteArray("[palette]\nwindow = #zz1234\n") << builtin.window
                                << builtin.radius << u"palette/window"_qs;
    // Eight digits are read as #AARRGGBB, so this is a half transparent colour. Theme colours must
    // be opaque.
    QTest::newRow("see-through colour") << QByteArray("[palette]\nwindow = #80123456\n")
                                        << builtin.window << builtin.radius << u"palette/window"_qs;
    // QSettings splits an unquoted value at commas and returns a list, which is not a colour.
    QTest::newRow("list for a colour") << QByteArray("[palette]\nwindow = #123456, #654321\n")
                                       << builtin.window << builtin.radius << u"palette/window"_qs;
    QTest::newRow("empty value") << QByteArray("[palette]\nwindow =\n") << builtin.window
                                 << builtin.radius << u"palette/window"_qs;
    // One refused value leaves its neighbours alone: the window colour is still taken from the
    // file.
    QTest::newRow("one bad, one good") << good + "text = nocolour\n"
                                       << custom << builtin.radius << u"palette/text"_qs;
    QTest::newRow("negative radius") << good + "[shape]\nradius = -3\n"
                                     << custom << builtin.radius << u"shape/radius"_qs;
    // Too large for an int, so it must be refused and not wrapped round to some other number.
    QTest::newRow("huge radius") << good + "[shape]\nradius = 99999999999\n"
                                 << custom << builtin.radius << u"shape/radius"_qs;
    QTest::newRow("fractional radius") << good + "[shape]\nradius = 2.5\n"
                                       << custom << builtin.radius << u"shape/radius"_qs;
    // Zero is the lowest radius allowed and must not be mistaken for a missing value.
    QTest::newRow("zero radius") << good + "[shape]\nradius = 0\n" << custom << 0 << QString();
    // Without a section the key is window, not palette/window. It is passed over without a
    // message.
    QTest::newRow("keys outside sections")
        << QByteArray("window = #123456\n") << builtin.window << builtin.radius << QString();
    // Qt's INI reading still takes the line after the broken one; the colour is sound.
    QTest::newRow("unterminated section") << QByteArray("[palette\nwindow = #123456\n") << custom
                                          << builtin.radius << u"format error"_qs;
    QTest::newRow("unterminated quote")
        << QByteArray("[palette]\nwindow = \"#123456\n") << custom << builtin.radius << QString();
    // Values QSettings would make into objects of any type; refused before QSettings sees them.
    QTest::newRow("variant value") << good + "text = @Variant(\\0\\0\\0\\x7f)\n"
                                   << builtin.window << builtin.radius << u"contains '@'"_qs;
    // The file holds the escape \x40 and not the character '@', so looking for '@' in the raw
    // bytes would miss it. In both variant rows the whole file is dropped, including its good
    // window line.
    QTest::newRow("escaped variant value")
        << good + "text = \"\\x40Variant(\\0\\0\\0\\x7f)\"\n"
        << builtin.window << builtin.radius << u"contains '@'"_qs;
    // The length is given because the text has zero bytes in it, and would otherwise end at the
    // first one: 3 + 9 + 2 + 7 + 3 = 24 bytes.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe[palette]\x00\nwindow=\x01\x02\n", 24)
                            << builtin.window << builtin.radius << QString();
    // The byte c3 opens a two-byte sequence, but 28 is a plain '(' and can't continue it.
    QTest::newRow("invalid UTF-8") << QByteArray("[palette]\nwindow = \xc3\x28#123456\n")
                                   << builtin.window << builtin.radius << u"palette/window"_qs;
    // Only the text colour is refused, so the file must still be within the size limit. A
    // maxThemeFileSize under about 200,000 bytes would break this row.
    QTest::newRow("long line") << good + "text = " + QByteArray(200000, '#') + '\n'
                               << custom << builtin.radius << u"palette/text"_qs;
    // The repeated lines fall into the palette section. Neither the unknown key nor its duplicates
    // count as a problem.
    QTest::newRow("many keys") << good + QByteArray("k = v\n").repeated(20000) << custom
                               << builtin.radius << QString();
}

void TestTinyLaf::brokenFiles() {
    QFETCH(QByteArray, body);
    QFETCH(QColor, window);
    QFETCH(int, radius);
    QFETCH(QString, refused);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Default.theme"_qs);
    writeTheme(path, body);
    QString problem;
    const Theme theme = tinylaf::readTheme(path, &problem);
    QCOMPARE(theme.window, window);
    QCOMPARE(theme.radius, radius);
    // A part of the message is enough, so its wording can change as long as it names the refused
    // key or the reason.
    if (refused.isEmpty())
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    else
        QVERIFY2(problem.contains(refused), qPrintable(problem));
    // Whatever the file, every colour of the theme is a usable one.
    const QPalette palette = theme.palette();
    // Goes through the finished palette and not the theme's fields, so roles that palette()
    // derives are covered as well.
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        QCOMPARE(palette.color(QPalette::ColorRole(role)).alpha(), 255);
}

void TestTinyLaf::unusableFiles_data() {
    QTest::addColumn<QString>("kind");
    // Here the text must be the beginning of the problem message, unlike in brokenFiles.
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing") << u"missing"_qs << u"not found"_qs;
    QTest::newRow("a directory") << u"directory"_qs << u"not a regular file"_qs;
    QTest::newRow("too large") << u"large"_qs << u"larger than"_qs;
}

// Files that are not read at all: the built-in theme, and the lookup still names the file.
void TestTinyLaf::unusableFiles() {
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Default.theme"_qs);
    if (kind == u"directory")
        QVERIFY(QDir(dir.path()).mkdir(u"Default.theme"_qs));
    // The filler alone is as long as the limit, so the line before it pushes the file over.
    // Semicolons start an INI comment: if the file were read after all, its window colour would be
    // #123456 and the comparison below would fail.
    if (kind == u"large")
        writeTheme(path,
                   "[palette]\nwindow = #123456\n" + QByteArray(tinylaf::maxThemeFileSize, ';'));
    QString why;
    QCOMPARE(tinylaf::readTheme(path, &why), tinylaf::builtinTheme());
    QVERIFY2(why.startsWith(problem), qPrintable(why));
    // A missing file is skipped by the lookup and never becomes the source; noThemeFound covers
    // that case.
    if (kind == u"missing")
        return;
    TinyLookAndFeel::setThemeCandidates({path});
    TinyLookAndFeel look;
    // An existing but unusable file still ends the search. The source names it although the
    // colours are the built-in ones.
    QCOMPARE(TinyLookAndFeel::themeSource(), path);
    QCOMPARE(look.standardPalette(), tinylaf::builtinTheme().palette());
    QVERIFY(console.last().contains(problem));
}

void TestTinyLaf::shippedTheme() {
    QString problem;
    const Theme theme = tinylaf::readTheme(u":/Default.theme"_qs, &problem);
    QCOMPARE(problem, QString());
    // A theme that fell back to the built-in values would pass the check above. These differences
    // show that the shipped file really was used.
    QVERIFY(theme != tinylaf::builtinTheme());
    QVERIFY(theme.window != tinylaf::builtinTheme().window);
    QVERIFY(theme.accent != tinylaf::builtinTheme().accent);
}

// Text on its background in the shipped theme and in the built-in one: at least WCAG AA.
void TestTinyLaf::shippedThemeIsLegible_data() {
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("background");
    // Read directly and not through a look, so that both themes can be checked in one run although
    // the kit keeps only one per process.
    const std::pair<const char *, Theme> themes[] = {
        {"shipped", tinylaf::readTheme(u":/Default.theme"_qs)},
        {"built-in", tinylaf::builtinTheme()}};
    for (const auto &entry : themes) {
        const char *name = entry.first;
        const Theme &t = entry.second;
        // Returns a pointer because a plain auto return type would drop the reference from addRow
        // and try to copy the row. Row names come out as "shipped: header".
        const auto row = [name](const char *what) { return &QTest::addRow("%s: %s", name, what); };
        *row("window text") << t.windowText << t.window;
        *row("field text") << t.text << t.base;
        *row("alternate rows") << t.text << t.alternateBase;
        *row("button text") << t.accentText << t.accent;
        *row("hovered button") << t.accentText << t.accentHover;
        *row("pressed button") << t.accentText << t.accentPressed;
        *row("menu bar") << t.menuBarText << t.menuBar;
        *row("selected rows") << t.highlightedText << t.highlight;
        *row("header") << t.headerText << t.header;
        *row("tool tip") << t.toolTipText << t.toolTipBase;
    }
}

void TestTinyLaf::shippedThemeIsLegible() {
    QFETCH(QColor, foreground);
    QFETCH(QColor, background);
    // 4.5 is the AA minimum for text of normal size. On failure the ratio reached is printed.
    QVERIFY2(contrast(foreground, background) >= 4.5,
             qPrintable(QString::number(contrast(foreground, background))));
}

// A spot of each widget that the kit paints itself, and the theme colour it must show there.
void TestTinyLaf::drawsInThemeColours_data() {
    QTest::addColumn<QString>("widget");
    // Colours are given by name because the theme is loaded only in the test itself, after these
    // rows are built.
    QTest::addColumn<QString>("colour");
    QTest::newRow("push button face") << u"button"_qs << u"accent"_qs;
    QTest::newRow("slider track up to the handle") << u"slider"_qs << u"accent"_qs;
    QTest::newRow("menu bar") << u"menubar"_qs << u"menuBar"_qs;
    QTest::newRow("header underline") << u"header"_qs << u"accent"_qs;
    QTest::newRow("header face") << u"headerFace"_qs << u"header"_qs;
    QTest::newRow("scroll bar track") << u"scrollbar"_qs << u"track"_qs;
}

void TestTinyLaf::drawsInThemeColours() {
    QFETCH(QString, widget);
    QFETCH(QString, colour);
    TinyLookAndFeel::setThemeCandidates({u":/Default.theme"_qs});
    TinyLookAndFeel look;
    const Theme &t = TinyLookAndFeel::theme();
    // track is not a field of the theme but derived from the window colour, darkened by a factor
    // of 1.04. It must match what the kit computes when drawing.
    const QMap<QString, QColor> colours{{u"accent"_qs, t.accent},
                                        {u"menuBar"_qs, t.menuBar},
                                        {u"header"_qs, t.header},
                                        {u"track"_qs, t.window.darker(104)}};
    QImage image;
    QPoint spot;
    if (widget == u"button") {
        QPushButton button(u"Generate"_qs);
        image = paintWith(&look, &button, {280, 50});
        // Halfway down and near the left edge: clear of the rounded corners and of the centred
        // caption.
        spot = {20, 25};
    } else if (widget == u"slider") {
        QSlider slider(Qt::Horizontal);
        slider.setRange(0, 3);
        // At its maximum the handle sits at the right end, so x = 40 of 200 lies on the filled
        // part of the track.
        slider.setValue(3);
        image = paintWith(&look, &slider, {200, 30});
        spot = {40, 15};
    } else if (widget == u"menubar") {
        QMenuBar bar;
        bar.addMenu(u"File"_qs);
        image = paintWith(&look, &bar, {300, 30});
        // Far to the right of the only menu title, where just the bar itself is drawn.
        spot = {250, 15};
    } else if (widget == u"scrollbar") {
        QScrollBar bar(Qt::Vertical);
        // With an empty range there is nothing to scroll, and the middle of the bar has to show
        // the track.
        bar.setRange(0, 0);
        image = paintWith(&look, &bar, {16, 200});
        spot = {8, 100};
    } else {
        QTableView view;
        QStandardItemModel model(0, 2);
        model.setHorizontalHeaderLabels({u"Word 1"_qs, u"W"_qs});
        view.setModel(&model);
        image = paintWith(&look, &view, {300, 100});
        // The header gets its place and size when paintWith lays the view out, so its geometry is
        // read only after that.
        const QHeaderView *header = view.horizontalHeader();
        // The image covers the whole view, so positions inside the header have to be shifted by
        // where the header lies in it.
        const QPoint origin = header->mapTo(&view, QPoint(0, 0));
        // Both spots are 8 pixels before the end of the first column, past its caption. The
        // underline is the header's lowest pixel row; the face is checked 3 pixels from the top.
        spot =
            origin + (widget == u"header" ? QPoint(header->sectionSize(0) - 8, header->height() - 1)
                                          : QPoint(header->sectionSize(0) - 8, 3));
    }
    // Compared as #rrggbb texts, so a failure prints both colours readably.
    QCOMPARE(QColor(image.pixel(spot)).name(), colours.value(colour).name());
}

void TestTinyLaf::installableByClassName() {
    const QMetaObject &meta = TinyLookAndFeel::staticMetaObject;
    // The name includes the namespace. The look is registered and looked up under this exact text,
    // so renaming the class or moving it breaks the lookup.
    QCOMPARE(QLatin1String(meta.className()), QLatin1String("tinylaf::TinyLookAndFeel"));
    // newInstance() returns null unless the class has an invokable constructor without arguments.
    // The new object has no parent, so the pointer here owns it.
    std::unique_ptr<QObject> made(meta.newInstance());
    QVERIFY(made);
    QVERIFY(qobject_cast<QStyle *>(made.get()));
    // init() left the usual places in force, so a look made this way must find the shipped theme
    // on its own.
    QCOMPARE(qobject_cast<QStyle *>(made.get())->standardPalette().color(QPalette::Window),
             tinylaf::readTheme(u":/Default.theme"_qs).window);
}

QTEST_MAIN(TestTinyLaf)
#include "tst_tinylaf.moc"
