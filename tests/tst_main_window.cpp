// The main window as the constructor leaves it: menus, grid, slider, labels and handlers.
#include "equal_grid_layout.h"
#include "helpers.h"
#include "resources.h"
#include "tick_label_slider.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

// Takes the web hand-off for as long as it lives, so no browser starts.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // The slot is given by name and called through the meta-object, so it must stay a slot called
    // "open" that takes a QUrl. Only the http scheme is diverted.
    UrlCatcher() { QDesktopServices::setUrlHandler(u"http"_qs, this, "open"); }
    // QDesktopServices keeps a plain pointer to the handler object, so it has to be withdrawn
    // before the object goes.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(u"http"_qs); }
public slots:
    void open(const QUrl &url) { urls << url; }

public:
    QList<QUrl> urls;
};

// One window serves all the tests, with no clean-up between them, so the order of the slots
// matters. hiddenAndUntitled() must run before gridCellsAreEqual() shows the window, the slider
// keeps the constructor's value of 1 throughout, and the words set by generateButtonAddsRow() are
// still there for the last test.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void hiddenAndUntitled();
    void menuBarHoldsThreeMenus();
    void menuItems_data();
    void menuItems();
    void widgetsAreNamed_data();
    void widgetsAreNamed();
    void slider();
    void gridCellsAreEqual();
    void labelBorders();
    void aboutImageNotInWindow();
    void enterStartsNothing_data();
    void enterStartsNothing();
    void generateButtonAddsRow();
    void missingImageShowsNothing();
    void eachCommandReachesItsHandler();

private:
    MorvalineGUI *window = nullptr;
    // Object names of the handlers that have run, in order, added by the observer set in
    // initTestCase(). Tests clear it just before the action they want to watch.
    QStringList activations;
};

void TestMainWindow::initTestCase() {
    MorvalineGUI::classInit();
    window = new MorvalineGUI;
    // main() is not called here, so the test itself enters its window as the frame of the class.
    MorvalineGUITestAccess::frame() = window;
    MorvalineGUI::CommandHandler::observer = [this](const MorvalineGUI::CommandHandler *h) {
        activations << h->objectName();
    };
}

void TestMainWindow::hiddenAndUntitled() {
    QVERIFY(!window->isVisible());
    QVERIFY(window->windowTitle().isEmpty());
}

void TestMainWindow::menuBarHoldsThreeMenus() {
    QStringList titles;
    // The qualified call reaches the accessor of QMainWindow, whatever MorvalineGUI itself may
    // declare under that name.
    for (const QAction *action : window->QMainWindow::menuBar()->actions())
        titles << action->text();
    QCOMPARE(titles, (QStringList{u"&File"_qs, u"&Edit"_qs, u"&Help"_qs}));
}

// The texts are compared with their ampersands and in order, so moving a mnemonic to another
// letter fails as well. "Theme" is a submenu, whose action carries the menu's title; its own items
// have a row of their own.
void TestMainWindow::menuItems_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("File") << u"fileMenu"_qs << QStringList{u"E&xit"_qs};
    QTest::newRow("Edit") << u"editMenu"_qs << QStringList{u"Cle&ar Table"_qs, u"Theme"_qs};
    QTest::newRow("Theme") << u"editMenuLook"_qs
                           << QStringList{u"Quellmar&sh"_qs, u"System &Default"_qs};
    QTest::newRow("Help") << u"helpMenu"_qs
                          << QStringList{u"&About"_qs, u"&Update"_qs, u"&Donate"_qs,
                                         u"&Forums"_qs};
}

void TestMainWindow::menuItems() {
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    const auto *found = window->findChild<QMenu *>(menu);
    QVERIFY(found);
    QStringList texts;
    for (const QAction *action : found->actions()) {
        texts << action->text();
        QVERIFY(!action->isSeparator());
        // The ampersand in a text makes a mnemonic, not a shortcut, so this holds although nearly
        // all the items have one.
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(action->icon().isNull());
        QVERIFY(action->isEnabled());
    }
    QCOMPARE(texts, items);
}

void TestMainWindow::widgetsAreNamed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("Word 1 field") << u"jtfWord1"_qs << u"Word 1"_qs;
    QTest::newRow("Word 2 field") << u"jtfWord2"_qs << u"Word 2"_qs;
    QTest::newRow("slider") << u"jsRandom"_qs << u"Randomisation"_qs;
    QTest::newRow("result field") << u"jtfResult"_qs << u"Result"_qs;
    // An empty accessible name means that only the widget's existence is checked, not that its
    // accessible name is empty.
    QTest::newRow("button") << u"jbtGenerate"_qs << QString();
    QTest::newRow("banner") << u"jlblBanner"_qs << QString();
    QTest::newRow("table") << u"table"_qs << u"Results"_qs;
}

void TestMainWindow::widgetsAreNamed() {
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    const auto *widget = window->findChild<QWidget *>(name);
    QVERIFY(widget);
    if (!accessibleName.isEmpty())
        QCOMPARE(widget->accessibleName(), accessibleName);
}

void TestMainWindow::slider() {
    // static_cast does not check the type, so the class must really create a TickLabelSlider here.
    auto *slider = static_cast<TickLabelSlider *>(MorvalineGUITestAccess::slider());
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 3);
    QCOMPARE(slider->value(), 1);
    QCOMPARE(slider->tickInterval(), 1);
    QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
    QVERIFY(slider->paintLabels());
    QCOMPARE(slider->labelValues(), (QList<int>{0, 1, 2, 3}));

    // Each number is really painted, left to right, inside the widget.
    slider->resize(200, slider->sizeHint().height() + 20);
    const QImage image = slider->grab().toImage();
    // The corner pixel stands for the background, so the slider must paint nothing there.
    const QColor background = image.pixelColor(1, 1);
    int previous = -1;
    for (int value : slider->labelValues()) {
        // The label's rectangle is clipped to the widget: a number lying wholly outside comes out
        // empty and fails, and the pixel loops stay inside the image.
        const QRect box = slider->labelRect(value) & slider->rect();
        QVERIFY(!box.isEmpty());
        QVERIFY(box.x() > previous);
        previous = box.x();
        bool inked = false;
        // The search stops at the first pixel that differs from the background. QRect's bottom()
        // and right() are the last row and column inside the box, hence the "<=".
        for (int y = box.top(); y <= box.bottom() && !inked; ++y)
            for (int x = box.left(); x <= box.right() && !inked; ++x)
                inked = image.pixelColor(x, y) != background;
        QVERIFY2(inked, qPrintable(QStringLiteral("no number drawn for %1").arg(value)));
    }
}

void TestMainWindow::gridCellsAreEqual() {
    window->resize(window->sizeHint());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QWidget *panel2 = window->findChild<QWidget *>(u"panel2"_qs);
    QVERIFY(panel2);
    // The names run row by row, two to a row. Entry 5, "jsRandom", is therefore expected in row 5
    // / 2 = 2 and column 5 % 2 = 1, and the eight entries fill four rows.
    const QStringList names{u"jlblWord1"_qs, u"jtfWord1"_qs,      u"jlblWord2"_qs,
                            u"jtfWord2"_qs,  u"jlblRandom"_qs,    u"jsRandom"_qs,
                            u"panel2generate"_qs, u"jtfResult"_qs};
    const auto *grid = static_cast<EqualGridLayout *>(panel2->layout());
    QCOMPARE(grid->count(), 8);
    const QSize cell = window->findChild<QWidget *>(names.first())->size();
    for (int i = 0; i < names.size(); ++i) {
        const QWidget *widget = window->findChild<QWidget *>(names.at(i));
        QVERIFY(widget);
        // Geometry is relative to the parent, so comparing it with a cell of panel2 makes sense
        // only for direct children.
        QCOMPARE(widget->parentWidget(), panel2);
        QCOMPARE(widget->geometry(), grid->cellRect(panel2->rect(), i / 2, i % 2));
        QCOMPARE(widget->size(), cell);
    }
    // Gaps of 4 between the cells, none around them.
    QCOMPARE(window->findChild<QWidget *>(u"jtfWord1"_qs)->x(), cell.width() + 4);
    QCOMPARE(window->findChild<QWidget *>(u"jlblWord2"_qs)->y(), cell.height() + 4);
    const auto *button = window->findChild<QPushButton *>(u"jbtGenerate"_qs);
    QCOMPARE(button->size(), QSize(280, 50));
    // The button's geometry is relative to its own parent, so the cell is taken from the origin
    // too. The button keeps its fixed size and must fit inside the cell, not fill it.
    QVERIFY(QRect(QPoint(), cell).contains(button->geometry()));
}

void TestMainWindow::labelBorders() {
    for (const QString &name : {u"jlblWord1"_qs, u"jlblWord2"_qs, u"jlblRandom"_qs}) {
        const auto *label = window->findChild<QLabel *>(name);
        QVERIFY(label);
        QCOMPARE(label->contentsMargins(), QMargins(10, 10, 10, 10));
        // The margins must really shrink the space for the text: a label of 100 by 40 would have
        // 80 by 20 left.
        QCOMPARE(label->contentsRect(), label->rect().adjusted(10, 10, -10, -10));
    }
    QCOMPARE(window->findChild<QLabel *>(u"jlblWord1"_qs)->text(), u"Word 1"_qs);
    QCOMPARE(window->findChild<QLabel *>(u"jlblWord2"_qs)->text(), u"Word 2"_qs);
    QCOMPARE(window->findChild<QLabel *>(u"jlblRandom"_qs)->text(), u"Randomisation"_qs);
}

void TestMainWindow::aboutImageNotInWindow() {
    const QLabel *logo = MorvalineGUITestAccess::aboutImageLabel();
    QVERIFY(logo);
    QVERIFY(!window->isAncestorOf(logo));
    // isAncestorOf() looks only within one window. The search through the children also finds a
    // label that sits in a dialog owned by this window.
    QVERIFY(!window->findChildren<QLabel *>().contains(logo));
    QVERIFY(!logo->pixmap().isNull());
    QCOMPARE(logo->pixmap().size(), QSize(640, 200));
}

void TestMainWindow::enterStartsNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("Word 1") << u"jtfWord1"_qs;
    QTest::newRow("Word 2") << u"jtfWord2"_qs;
    QTest::newRow("Result") << u"jtfResult"_qs;
}

void TestMainWindow::enterStartsNothing() {
    QFETCH(QString, field);
    // Both words are filled because an empty one is refused: with empty fields no row would appear
    // even if Enter did press the button.
    MorvalineGUITestAccess::word1()->setText(u"ab"_qs);
    MorvalineGUITestAccess::word2()->setText(u"cd"_qs);
    const int rows = MorvalineGUITestAccess::tableModel()->rowCount();
    activations.clear();
    auto *edit = window->findChild<QLineEdit *>(field);
    edit->setFocus();
    // Return is the key on the main keyboard, Enter the one on the keypad; Qt reports them as
    // different keys.
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
    // This lets an activation that was merely queued arrive before the checks.
    QCoreApplication::processEvents();
    QVERIFY(activations.isEmpty());
    QCOMPARE(MorvalineGUITestAccess::tableModel()->rowCount(), rows);
}

void TestMainWindow::generateButtonAddsRow() {
    // The slider is still at 1, so one deletion and one substitution take place. The first 0 keeps
    // the field order, the 4 stands for "e", and the two sixes deny prefix and suffix.
    MorvalineGUITestAccess::scriptRandom({0, 0, 1, 0, 0, 4, 6, 6});
    MorvalineGUITestAccess::word1()->setText(u"Sun"_qs);
    MorvalineGUITestAccess::word2()->setText(u"Flower"_qs);
    const int rows = MorvalineGUITestAccess::tableModel()->rowCount();
    QTest::mouseClick(window->findChild<QPushButton *>(u"jbtGenerate"_qs), Qt::LeftButton);
    QCOMPARE(MorvalineGUITestAccess::tableModel()->rowCount(), rows + 1);
    // "SunFlower", d = 1 at 1 drops "u", s = 1 puts "e" at 0.
    QCOMPARE(MorvalineGUITestAccess::result()->text(), u"enflower"_qs);
    QCOMPARE(tableRows().first(),
             (QStringList{u"Sun"_qs, u"Flower"_qs, u"enflower"_qs, u"false"_qs}));
}

void TestMainWindow::missingImageShowsNothing() {
    QVERIFY(resourceLocation(u"images/none.png"_qs).isEmpty());
    QVERIFY(!resourceLocation(u"images/logo.png"_qs).isEmpty());
    QTemporaryDir dir;
    const QString broken = dir.filePath(u"broken.png"_qs);
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A correct PNG signature followed by junk: the file looks like a PNG from its first bytes, so
    // the failure comes while it is being read and not because the file is absent.
    file.write("\x89PNG\r\n\x1a\nnot really");
    file.close();
    for (const QString &location : {QString(), broken}) {
        const QImage image = loadImage(location);
        QVERIFY(image.isNull());
        QLabel label;
        label.setPixmap(QPixmap::fromImage(image));
        label.resize(50, 50);
        QVERIFY(label.pixmap().isNull());
        const QImage shown = label.grab().toImage();
        // The middle, where a picture or a replacement text could appear, must look like the
        // corner.
        QCOMPARE(shown.pixelColor(25, 25), shown.pixelColor(1, 1));
    }
}

// Exit goes last: it asks the (absent) event loop to stop.
void TestMainWindow::eachCommandReachesItsHandler() {
    // Each action is paired with the object name of the handler it must start. The order counts,
    // as the commands run from top to bottom.
    const QList<QPair<QString, QString>> commands{
        {u"editMenuClear"_qs, u"ListenerEditClear"_qs},
        {u"editMenuLook0"_qs, u"ListenerEditLook0"_qs},
        {u"editMenuLook1"_qs, u"ListenerEditLook1"_qs},
        {u"helpMenuAbout"_qs, u"ListenerHelpAbout"_qs},
        {u"helpMenuWebsite"_qs, u"ListenerHelpWebsite"_qs},
        {u"helpMenuDonate"_qs, u"ListenerHelpDonate"_qs},
        {u"helpMenuForum"_qs, u"ListenerHelpForum"_qs},
        {u"fileMenuExit"_qs, u"ListenerFileExit"_qs}};
    // The catcher must exist before the help commands run, and it lasts until the end of the test.
    UrlCatcher catcher;
    MorvalineGUITestAccess::scriptRandom({0, 0, 1, 0, 0, 4, 6, 6});
    activations.clear();
    // The fields still hold "Sun" and "Flower", so the press uses the same eight draws as in
    // generateButtonAddsRow().
    QTest::mouseClick(window->findChild<QPushButton *>(u"jbtGenerate"_qs), Qt::LeftButton);
    QCOMPARE(activations, QStringList{u"ListenerGenerate"_qs});
    for (const auto &[item, handler] : commands) {
        auto *action = window->findChild<QAction *>(item);
        QVERIFY2(action, qPrintable(item));
        // Exactly one activation is required each time. A handler connected twice would show two
        // names, and one that works only once would fail in the second round.
        for (int times = 1; times <= 2; ++times) {
            activations.clear();
            action->trigger();
            QCOMPARE(activations, QStringList{handler});
        }
    }
    // Commands may leave dialogs open. The list is a copy, so closing a window does not disturb
    // the loop.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog *>(top))
            top->close();
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
