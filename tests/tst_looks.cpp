// Theme switching on the one main window: both ways, again, refused; what each widget reports
// and what the user sees afterwards.
#include "helpers.h"
#include "look_manager.h"
#include "tinylaf.h"

#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Looks are registered and found under the class name with its namespace, in exactly this
// spelling.
const QString kitLook = u"tinylaf::TinyLookAndFeel"_qs;

// Not a look at all, though it can be made by name.
class NotALook : public QObject {
    Q_OBJECT
public:
    // The invokable constructor lets the meta-object create an instance, so a refusal of this
    // class has to rest on its not being a QStyle.
    Q_INVOKABLE NotALook() = default;
};

// A style that cannot be made by name: no invokable constructor.
class UnmakeableLook : public QProxyStyle {
    Q_OBJECT
};

MorvalineGUI *frame() {
    return MorvalineGUITestAccess::frame();
}

QAction *item(const char *name) {
    return frame()->findChild<QAction *>(QLatin1String(name));
}

// Everything a user sees of the main window: its widgets and its menus, not its dialogs.
QList<QWidget *> mainWindowWidgets() {
    // findChildren() does not return the frame itself, so it is put in first.
    QList<QWidget *> widgets{frame()};
    for (QWidget *widget : frame()->findChildren<QWidget *>()) {
        QWidget *window = widget;
        // The climb ends at the nearest window, but a QMenu is a window too and would end it at
        // once, so menus are passed over and count towards their parent's window. A field in a
        // dialog stops at the dialog, which is not the frame, and is left out.
        while (window->parentWidget() && !(window->isWindow() && !qobject_cast<QMenu *>(window)))
            window = window->parentWidget();
        if (window == frame())
            widgets << widget;
    }
    return widgets;
}

// What the user has entered or produced, compared as one value before and after a switch; the rows
// include the fourth column.
struct Content {
    QString word1, word2, result;
    int level;
    QList<QStringList> rows;
    bool operator==(const Content &) const = default;
};

Content content() {
    return {MorvalineGUITestAccess::word1()->text(), MorvalineGUITestAccess::word2()->text(),
            MorvalineGUITestAccess::result()->text(), MorvalineGUITestAccess::slider()->value(),
            tableRows()};
}

// The colour in the middle of the Generate button's left part, away from its text.
QColor buttonFace() {
    auto *button = frame()->findChild<QPushButton *>(u"jbtGenerate"_qs);
    // A QColor made from a pixel value is fully opaque, so it can be compared directly with an
    // opaque theme colour.
    return QColor(button->grab().toImage().pixel(20, button->height() / 2));
}

// The dialog is a child of the frame but a window of its own, with two child widgets so that a
// check can tell a fully styled dialog from a partly styled one. It deletes itself once closed, so
// callers must not use the pointer after close().
QDialog *openDialog() {
    auto *dialog = new QDialog(frame());
    dialog->setModal(false);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(new QLineEdit(dialog));
    layout->addWidget(new QPushButton(u"OK"_qs, dialog));
    dialog->show();
    return dialog;
}

// Styles are compared by address: the very same style object is required, not one of the same
// kind.
void checkWholeDialogIn(QDialog *dialog, const QStyle *style) {
    QCOMPARE(dialog->style(), style);
    for (QWidget *child : dialog->findChildren<QWidget *>())
        QCOMPARE(child->style(), style);
}

} // namespace

// The tests share one window and one application style, and Qt Test runs them in the order
// declared here. They begin in the skinned look, and each test function returns to it, which the
// later ones rely on. The console must hold its first two lines and no more through all of them.
class TestLooks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startsInTheSkinnedLook();
    void switching_data();
    void switching();
    void laterWidgetsTakeTheLook();
    void rechoosingTheCurrentLook();
    void refusedLookChangesNothing_data();
    void refusedLookChangesNothing();
    void managerRefuses_data();
    void managerRefuses();
    void systemLookIsTheStartingStyle();
    void logoLabelKeepsItsLook();

private:
    QStringList console;
    QStyle *skinned = nullptr;
    QStyle *system = nullptr;
};

void TestLooks::initTestCase() {
    // The console hook has to be in place before main() builds the skinned look, or its start-up
    // lines would be missed.
    tinylaf::TinyLookAndFeel::setConsole([this](const QString &line) { console << line; });
    // main() changes the application style, so the starting one must be noted first.
    system = QApplication::style();
    MorvalineGUI::main({});
    QVERIFY(QTest::qWaitForWindowExposed(frame()));
    skinned = LookManager::instance().styleOf(kitLook);
    QVERIFY(skinned);
    QVERIFY(skinned != system);

    MorvalineGUITestAccess::word1()->setText(u"marsh"_qs);
    MorvalineGUITestAccess::word2()->setText(u"heron"_qs);
    MorvalineGUITestAccess::slider()->setValue(3);
    MorvalineGUITestAccess::result()->setText(u"hermarsh"_qs);
    MorvalineGUI::addResult(u"a"_qs, u"b"_qs, u"ab"_qs);
    MorvalineGUI::addResult(u"c"_qs, u"d"_qs, u"dc"_qs);
    MorvalineGUI::addResult(u"e"_qs, u"f"_qs, u"fe"_qs);
    // Rows are added at the top, so row 1 is "c", "d", "dc". Its fourth column is set to true so
    // that a switch that reset it would be noticed.
    MorvalineGUITestAccess::tableModel()->setData(MorvalineGUITestAccess::tableModel()->index(1, 3),
                                                  true);
}

void TestLooks::startsInTheSkinnedLook() {
    QCOMPARE(console, (QStringList{u"TinyLaF 1.0 - a themed look for Qt Widgets"_qs,
                                   u"TinyLaF: theme loaded from :/Default.theme"_qs}));
    for (QWidget *widget : mainWindowWidgets())
        QCOMPARE(widget->style(), skinned);
    QCOMPARE(buttonFace(), tinylaf::TinyLookAndFeel::theme().accent);
}

void TestLooks::switching_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("toSkinned");
    QTest::addColumn<QPoint>("corner");
    // The rows alternate between the looks because switching() requires a real change each time;
    // the first one relies on the window starting skinned. The corners differ so that a window put
    // back at a fixed place would fail.
    QTest::newRow("to the system look") << u"editMenuLook1"_qs << false << QPoint(23, 31);
    QTest::newRow("back to the skinned look") << u"editMenuLook0"_qs << true << QPoint(71, 5);
    QTest::newRow("system look again") << u"editMenuLook1"_qs << false << QPoint(0, 0);
    QTest::newRow("skinned look again") << u"editMenuLook0"_qs << true << QPoint(140, 60);
}

// A switch restyles every widget of the window, menus included, keeps the window where the user
// put it, packs it anew and leaves the contents and an open dialog alone.
void TestLooks::switching() {
    QFETCH(QString, item);
    QFETCH(bool, toSkinned);
    QFETCH(QPoint, corner);
    QStyle *const before = frame()->style();
    QStyle *const after = toSkinned ? skinned : system;
    QVERIFY(before != after);
    QPointer<QDialog> dialog = openDialog();
    frame()->move(corner);
    // A window system may carry out a move later, so the position is awaited before the switch;
    // otherwise a late move could pass for an effect of the switch.
    QTRY_COMPARE(frame()->pos(), corner);
    const Content was = content();

    frame()->findChild<QAction *>(item)->trigger();

    QCOMPARE(content(), was);
    QCOMPARE(frame()->pos(), corner);
    QCOMPARE(frame()->size(), frame()->sizeHint());
    // Minimum and maximum both equal the packed size, so the window is still fixed in size after
    // the switch, now at the new look's size.
    QCOMPARE(frame()->minimumSize(), frame()->size());
    QCOMPARE(frame()->maximumSize(), frame()->size());
    const QColor window = after->standardPalette().color(QPalette::Window);
    const QList<QWidget *> widgets = mainWindowWidgets();
    // These names prove that the collected list really reaches menus, fields and table; if it
    // missed them, the style loop below would pass without having looked at them.
    for (const char *name : {"menuBar", "fileMenu", "editMenu", "editMenuLook", "helpMenu",
                             "jtfWord1", "jsRandom", "jbtGenerate", "table"})
        QVERIFY2(widgets.contains(frame()->findChild<QWidget *>(QLatin1String(name))), name);
    QVERIFY(widgets.contains(MorvalineGUITestAccess::table()->horizontalHeader()));
    QVERIFY(widgets.contains(MorvalineGUITestAccess::table()->verticalScrollBar()));
    for (QWidget *widget : widgets) {
        QVERIFY2(widget->style() == after, qPrintable(widget->objectName()));
        if (toSkinned)
            QCOMPARE(widget->palette().color(QPalette::Window), window);
    }
    // style() only tells which object a widget uses. The painted pixel shows that the button is
    // really drawn in the new look.
    if (toSkinned)
        QCOMPARE(buttonFace(), tinylaf::TinyLookAndFeel::theme().accent);
    else
        QVERIFY(buttonFace() != tinylaf::TinyLookAndFeel::theme().accent);
    // The QPointer turns null if the switch destroyed the dialog, so this comes before the dialog
    // is used.
    QVERIFY(dialog);
    checkWholeDialogIn(dialog, before);
    QCOMPARE(console.size(), 2); // the theme is not read again
    dialog->close();
}

// A window built after a switch, and a widget that appears later inside the main window, take
// the look; a dialog built before keeps its own.
void TestLooks::laterWidgetsTakeTheLook() {
    item("editMenuLook1")->trigger();
    QDialog *older = openDialog();
    item("editMenuLook0")->trigger();
    QDialog *newer = openDialog();
    checkWholeDialogIn(older, system);
    checkWholeDialogIn(newer, skinned);
    QCOMPARE(newer->palette().color(QPalette::Window), tinylaf::TinyLookAndFeel::theme().window);

    MorvalineGUI::customTable *table = MorvalineGUITestAccess::table();
    table->edit(MorvalineGUITestAccess::tableModel()->index(0, 0));
    QLineEdit *editor = nullptr;
    // The assignment inside the condition repeats the search until the editor exists, and keeps
    // the pointer for the next check.
    QTRY_VERIFY((editor = table->viewport()->findChild<QLineEdit *>()));
    QCOMPARE(editor->style(), skinned);
    table->closePersistentEditor(MorvalineGUITestAccess::tableModel()->index(0, 0));
    table->setFocus();
    older->close();
    newer->close();
}

void TestLooks::rechoosingTheCurrentLook() {
    QCOMPARE(frame()->style(), skinned);
    // A size unlike the packed one makes the repacking visible: choosing the current look again
    // still packs the window, though the style object stays the same.
    frame()->setFixedSize(300, 300);
    item("editMenuLook0")->trigger();
    QCOMPARE(frame()->size(), frame()->sizeHint());
    QVERIFY(frame()->size() != QSize(300, 300));
    QCOMPARE(LookManager::instance().styleOf(kitLook), skinned); // one style object per look
    QCOMPARE(console.size(), 2);
}

void TestLooks::refusedLookChangesNothing_data() {
    QTest::addColumn<int>("look");
    QTest::addColumn<bool>("withdrawKit");
    // Look 0 is the skinned look and 1 the system look. Numbers 2 and -1 lie just outside that
    // range and have no menu item, so the test passes them to setLook() directly.
    QTest::newRow("kit class withdrawn, Quellmarsh chosen") << 0 << true;
    QTest::newRow("look number 2") << 2 << false;
    QTest::newRow("look number -1") << -1 << false;
}

void TestLooks::refusedLookChangesNothing() {
    QFETCH(int, look);
    QFETCH(bool, withdrawKit);
    // Starting from the system look means that a switch which should have been refused would show
    // in the styles.
    item("editMenuLook1")->trigger();
    frame()->setFixedSize(333, 444); // a refusal must not pack
    const QPoint corner = frame()->pos();
    if (withdrawKit)
        LookManager::instance().unregisterLook(kitLook);

    if (look == 0)
        item("editMenuLook0")->trigger();
    else
        MorvalineGUI::setLook(look);

    QCOMPARE(LookManager::instance().currentStyle(), system);
    for (QWidget *widget : mainWindowWidgets())
        QCOMPARE(widget->style(), system);
    QCOMPARE(frame()->size(), QSize(333, 444));
    QCOMPARE(frame()->pos(), corner);
    QCOMPARE(console.size(), 2);

    // This restores what the first row withdrew, and in the other rows registers the kit a second
    // time. The look that comes back is the same style object as before, so withdrawing a class
    // does not discard a style already made from it.
    LookManager::instance().registerLook(&tinylaf::TinyLookAndFeel::staticMetaObject);
    item("editMenuLook0")->trigger();
    QCOMPARE(frame()->style(), skinned);
    QCOMPARE(frame()->size(), frame()->sizeHint());
}

// Each row is refused for its own reason: not registered, no name, registered but not a style, a
// style without an invokable constructor, and a registered name in the wrong case.
void TestLooks::managerRefuses_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("unknown class") << u"no::SuchLook"_qs;
    QTest::newRow("empty name") << QString();
    QTest::newRow("not a look") << QString::fromLatin1(NotALook::staticMetaObject.className());
    QTest::newRow("cannot be made")
        << QString::fromLatin1(UnmakeableLook::staticMetaObject.className());
    QTest::newRow("class name in other case") << kitLook.toLower();
}

void TestLooks::managerRefuses() {
    QFETCH(QString, name);
    LookManager &manager = LookManager::instance();
    manager.registerLook(&NotALook::staticMetaObject);
    manager.registerLook(&UnmakeableLook::staticMetaObject);
    const QString before = manager.currentLookName();
    QStyle *const style = manager.currentStyle();
    // The exception must leave both the name and the style as they were, so a failed install does
    // not end half done.
    QVERIFY_THROWS_EXCEPTION(LookRefused, manager.install(name));
    QCOMPARE(manager.currentLookName(), before);
    QCOMPARE(manager.currentStyle(), style);
    manager.unregisterLook(QString::fromLatin1(NotALook::staticMetaObject.className()));
    manager.unregisterLook(QString::fromLatin1(UnmakeableLook::staticMetaObject.className()));
}

void TestLooks::systemLookIsTheStartingStyle() {
    LookManager &manager = LookManager::instance();
    QCOMPARE(manager.systemLookName(), system->name());
    QVERIFY(!manager.systemLookName().isEmpty());
    manager.install(manager.systemLookName().toUpper()); // style keys ignore case
    // The manager returns to the very object the application started with instead of making a
    // second style of the same name.
    QCOMPARE(manager.currentStyle(), system);
    MorvalineGUI::setLook(0);
    QCOMPARE(manager.currentStyle(), skinned);
    QCOMPARE(manager.currentLookName(), kitLook);
}

// The About box's logo label is made with the class state, before any look, and is never part
// of the main window: shown in a box built under the skinned look, it keeps the look it was
// made under.
void TestLooks::logoLabelKeepsItsLook() {
    QCOMPARE(frame()->style(), skinned);
    QLabel *logo = MorvalineGUITestAccess::aboutImageLabel();
    QDialog *box = openDialog();
    box->layout()->addWidget(logo);
    // A widget added to the layout of a visible dialog is shown a little later, through the event
    // loop, so its appearance is awaited.
    QTRY_VERIFY(logo->isVisible());
    QCOMPARE(box->style(), skinned);
    QCOMPARE(logo->style(), system);
    // The label belongs to the class state. It must leave the box before close(), because the box
    // deletes itself together with its children.
    logo->setParent(nullptr);
    box->close();
}

QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
