// The results table in the real window: Keep check boxes, "Clear Table", in-place edits, the
// column-type query and the view's settings, with Qt's model tester watching the model.
#include "helpers.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionViewItem>

// Drives one real window through mouse and key events, then checks the outcome in the table's
// model. initTestCase() builds the window once and stores pointers to its widgets, which the tests
// share. Before each test function and each of its data rows, init() empties the model and sets
// the slider to 0, so a test starts without rows and makes its own with generate(). New rows go in
// at the top, so the row made last has index 0 and row numbers run against the order of the
// presses.
class TestResultsTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void keepIsBoolAndClickToggles();
    void clearTable_data();
    void clearTable();
    void columnType_data();
    void columnType();
    void failedTypeLookup();
    void singleSelection();
    void columnsDoNotMove();
    void scrollBarAndViewport();
    void editTextCell_data();
    void editTextCell();
    void editLongCellKeepsItWhole();

private:
    // Adds a row through a real press: word, "x", result word + "x" at level 0.
    void generate(const QString &word);
    void clickKeep(int row);
    // The point is in viewport coordinates, so clicks on it have to be sent to table->viewport();
    // sent to the table itself they would land off by the header and frame.
    QPoint cellCentre(int row, int column) const {
        return table->visualRect(model->index(row, column)).center();
    }

    // Filled once by initTestCase(). If a check fails there, Qt Test runs none of the test
    // functions, so the tests use these pointers without testing them for null.
    MorvalineGUI *window = nullptr;
    MorvalineGUI::customTable *table = nullptr;
    QStandardItemModel *model = nullptr;
    QPushButton *button = nullptr;
    QAction *clear = nullptr;
};

void TestResultsTable::initTestCase() {
    MorvalineGUI::classInit();
    window = new MorvalineGUI;
    window->show();
    // Clicks are aimed at rectangles the view computes from its layout, so the window must be on
    // screen before a test asks for them.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    table = MorvalineGUITestAccess::table();
    model = MorvalineGUITestAccess::tableModel();
    button = window->findChild<QPushButton *>(u"jbtGenerate"_qs);
    clear = window->findChild<QAction *>(u"editMenuClear"_qs);
    QVERIFY(table && model && button && clear);
    // The object found by name in the window and the one the accessor returns must be the same, or
    // the tests would watch one model while the view shows another.
    QCOMPARE(window->findChild<QStandardItemModel *>(u"tableModel"_qs), model);
    // Watches every change of the model for the rest of the run.
    new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest,
                                 this);
}

// Qt Test calls this once per data row too, so clearTable() starts from an empty table for each of
// its seven cases. The slider goes back to 0 because generate() counts on level 0.
void TestResultsTable::init() {
    model->removeRows(0, model->rowCount());
    table->clearSelection();
    MorvalineGUITestAccess::slider()->setValue(0);
}

void TestResultsTable::generate(const QString &word) {
    MorvalineGUITestAccess::word1()->setText(word);
    MorvalineGUITestAccess::word2()->setText(u"X"_qs);
    MorvalineGUITestAccess::scriptRandom({0, 6, 6});
    // Counting from the rows already there lets a test call this repeatedly. A failed check leaves
    // only this function; the calling test runs on, though it is marked as failed.
    const int before = model->rowCount();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(model->rowCount(), before + 1);
}

// Clicks the check box of a row's Keep cell where the view's style draws it.
void TestResultsTable::clickKeep(int row) {
    // Column 3 is Keep. The row has to lie inside the viewport already, since nothing here scrolls
    // to it; the tests make five rows at the most.
    const QModelIndex index = model->index(row, 3);
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.widget = table;
    // visualRect() gives viewport coordinates, so the box the style derives from it can be clicked
    // in the viewport without conversion.
    option.rect = table->visualRect(index);
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect box =
        table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table);
    // An empty rectangle would still have a centre, and the click would then hit some arbitrary
    // point; stopping here makes the cause plain.
    QVERIFY(!box.isEmpty());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, box.center());
}

void TestResultsTable::keepIsBoolAndClickToggles() {
    generate(u"sun"_qs);
    // The index stays usable because no row is added or removed after this, and each data() call
    // reads the model afresh.
    const QModelIndex keep = model->index(0, 3);
    QCOMPARE(keep.data().typeId(), QMetaType::Bool);
    QCOMPARE(keep.data().toBool(), false);
    clickKeep(0);
    // The type is checked after each click as well as the value: a check state stored as an
    // integer would also convert to true, and only the type tells the two apart.
    QCOMPARE(keep.data().typeId(), QMetaType::Bool);
    QCOMPARE(keep.data().toBool(), true);
    clickKeep(0);
    QCOMPARE(keep.data().typeId(), QMetaType::Bool);
    QCOMPARE(keep.data().toBool(), false);
    // The middle of a text cell toggles nothing.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(0, 2));
    QCOMPARE(keep.data().toBool(), false);
}

// Ticks per row, top first: 0 not ticked, 1 ticked, 2 ticked and unticked again.
void TestResultsTable::clearTable_data() {
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<QList<int>>("remaining"); // rows left, by their former index
    QTest::newRow("empty") << QList<int>{} << QList<int>{};
    QTest::newRow("none ticked") << QList<int>{0, 0, 0} << QList<int>{};
    QTest::newRow("all ticked") << QList<int>{1, 1, 1} << QList<int>{0, 1, 2};
    // Five rows with rows 0 and 3 ticked: rows 1, 2 and 4 go, which makes 5 - 2 = 3 removals, and
    // the former rows 0 and 3 end up as rows 0 and 1.
    QTest::newRow("first and fourth") << QList<int>{1, 0, 0, 1, 0} << QList<int>{0, 3};
    QTest::newRow("ticked then unticked") << QList<int>{2} << QList<int>{};
    QTest::newRow("unticked among ticked") << QList<int>{1, 2, 1} << QList<int>{0, 2};
    QTest::newRow("last kept") << QList<int>{0, 0, 1} << QList<int>{2};
}

void TestResultsTable::clearTable() {
    QFETCH(QList<int>, ticks);
    QFETCH(QList<int>, remaining);
    // Counts down because new rows go on top: for three ticks it makes w2, w1, w0, which leaves w0
    // in row 0 and so lines up row numbers with list positions. The signed index lets an empty
    // list start at -1 and skip the loop.
    for (qsizetype i = ticks.size() - 1; i >= 0; --i)
        generate(u"w"_qs + QString::number(i));
    for (int row = 0; row < ticks.size(); ++row)
        for (int k = 0; k < ticks.at(row); ++k)
            clickKeep(row);
    // Edited text cells play no part in the decision.
    if (!ticks.isEmpty())
        model->setData(model->index(0, 2), u"edited"_qs);
    // Taken after the ticks and the edit, so the rows expected to remain include the word "edited"
    // where row 0 is kept.
    const QList<QStringList> before = tableRows();
    for (int row = 0; row < ticks.size(); ++row)
        QCOMPARE(before.at(row).at(3), ticks.at(row) == 1 ? u"true"_qs : u"false"_qs);

    // Created only now, so that it records nothing but the removals "Clear Table" causes.
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    clear->trigger();
    QList<QStringList> expected;
    for (int row : remaining)
        expected << before.at(row);
    QCOMPARE(tableRows(), expected);
    // One removal, of one row, per unticked row.
    QCOMPARE(removed.size(), ticks.size() - remaining.size());
    // The arguments of rowsRemoved are the parent, the first row and the last row; first equal to
    // last means a single row went.
    for (const QList<QVariant> &args : removed)
        QCOMPARE(args.at(1), args.at(2));

    clear->trigger(); // a second clear finds only kept rows
    QCOMPARE(tableRows(), expected);
}

void TestResultsTable::columnType_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("isBool");
    // -1 and 4 lie just outside the four columns 0 to 3; they must give the general QVariant type
    // like a text column.
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("Word 1") << 0 << false;
    QTest::newRow("Word 2") << 1 << false;
    QTest::newRow("Result") << 2 << false;
    QTest::newRow("Keep") << 3 << true;
    QTest::newRow("4") << 4 << false;
}

void TestResultsTable::columnType() {
    QFETCH(int, column);
    QFETCH(bool, isBool);
    StderrCapture err;
    const QMetaType type = table->getColumnClass(column);
    QCOMPARE(type, isBool ? QMetaType::fromType<bool>() : QMetaType::fromType<QVariant>());
    // Asking for a column's type must print nothing to stderr, for the two columns out of range as
    // well.
    QCOMPARE(err.lines(), QStringList());
}

void TestResultsTable::failedTypeLookup() {
    StderrCapture err;
    QVERIFY(err.active());
    const QMetaType type = MorvalineGUI::customTable::lookUpType("NoSuchValueType");
    QVERIFY(!type.isValid());
    const QStringList lines = err.lines();
    // Has to come before the checks below: it ends the test when nothing was captured, and first()
    // must not be called on an empty list.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(u"TypeNotFound: "), qPrintable(lines.first()));
    QVERIFY(lines.first().contains(u"NoSuchValueType"));
}

void TestResultsTable::singleSelection() {
    for (const char *word : {"a", "b", "c"})
        generate(QString::fromLatin1(word));
    QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
    // The selection is listed cell by cell, so a row with several selected cells would turn up
    // several times; each row is noted once.
    const auto selectedRows = [this] {
        QList<int> rows;
        for (const QModelIndex &index : table->selectionModel()->selectedIndexes())
            if (!rows.contains(index.row()))
                rows << index.row();
        return rows;
    };
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(0, 0));
    QCOMPARE(selectedRows(), QList<int>{0});
    // Ctrl and Shift would add to the selection in a view that allows several items. Here each
    // click replaces it: row 0, then 2, then 1, where an extended selection would hold rows 0 and
    // 2 after this click.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, cellCentre(2, 1));
    QCOMPARE(selectedRows(), QList<int>{2});
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(1, 0));
    QCOMPARE(selectedRows(), QList<int>{1});
}

// Dragging a header section moves the column in a plain view, not in ours.
void TestResultsTable::columnsDoNotMove() {
    QHeaderView *header = table->horizontalHeader();
    QVERIFY(!header->sectionsMovable());
    const auto drag = [](QHeaderView *h) {
        const int y = h->height() / 2;
        const QPoint from(h->sectionViewportPosition(0) + h->sectionSize(0) / 2, y);
        const QPoint to(h->sectionViewportPosition(2) + h->sectionSize(2) / 2, y);
        QTest::mousePress(h->viewport(), Qt::LeftButton, {}, from);
        // Moves in ten steps rather than one jump, as a hand would: from x = 50 to x = 250 the
        // pointer passes 70, 90 and so on, and the tenth step lands on the target itself.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(h->viewport(), from + (to - from) * step / 10);
        QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, to);
    };

    // Serves as the control: if the simulated drag moved nothing even here, the unchanged order in
    // our table would prove nothing. The view does not own the model, so its end leaves the model
    // intact.
    QTableView plain; // the same model in a view whose columns may move
    plain.setModel(model);
    plain.horizontalHeader()->setSectionsMovable(true);
    plain.resize(600, 200);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    drag(plain.horizontalHeader());
    QVERIFY(plain.horizontalHeader()->visualIndex(0) != 0);

    drag(header);
    for (int c = 0; c < 4; ++c)
        QCOMPARE(header->visualIndex(c), c);
}

void TestResultsTable::scrollBarAndViewport() {
    // With no rows there is nothing to scroll, so a bar visible now is due to the policy and not
    // to the contents.
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(table->verticalScrollBar()->isVisible());
    generate(u"one"_qs);
    QVERIFY(table->verticalScrollBar()->isVisible());
    // What surrounds the viewport in the real widget, taken off the size hint, leaves 570 x 180.
    const QSize chrome = table->size() - table->viewport()->size();
    // If frame, header and scroll bar took 20 x 30, for instance, the size hint would have to be
    // 590 x 210.
    QCOMPARE(table->sizeHint() - chrome, QSize(570, 180));
    // Packed to its preferred size, the window gives the table exactly that viewport.
    window->resize(window->sizeHint());
    QTRY_COMPARE(table->viewport()->size(), QSize(570, 180));
}

void TestResultsTable::editTextCell_data() {
    QTest::addColumn<int>("column");
    QTest::newRow("Word 1") << 0;
    QTest::newRow("Word 2") << 1;
    QTest::newRow("Result") << 2;
}

void TestResultsTable::editTextCell() {
    QFETCH(int, column);
    generate(u"one"_qs);
    // The second press puts "two" in row 0 and moves "one" to row 1. The edit goes to row 1, whose
    // words differ from those still in the input fields.
    generate(u"two"_qs);
    const QString w1 = MorvalineGUITestAccess::word1()->text();
    const QString w2 = MorvalineGUITestAccess::word2()->text();
    const QString result = MorvalineGUITestAccess::result()->text();
    QList<QStringList> expected = tableRows();
    expected[1][column] = u"Edited text"_qs;

    // A double click as the window system delivers it; QTest's mouseDClick sends only its
    // second press.
    const QPoint cell = cellCentre(1, column);
    QTest::mousePress(table->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, cell);
    QLineEdit *editor = nullptr;
    // The macro repeats the assignment until an editor exists and is visible; && keeps isVisible()
    // from being called on a null pointer.
    QTRY_VERIFY((editor = table->viewport()->findChild<QLineEdit *>()) && editor->isVisible());
    editor->selectAll();
    QTest::keyClicks(editor, u"Edited text"_qs);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits after the key event has been handled, hence the waiting form. Comparing
    // the whole table also catches a change to a wrong cell.
    QTRY_COMPARE(tableRows(), expected);
    QCOMPARE(model->index(1, column).data().typeId(), QMetaType::QString);
    QCOMPARE(MorvalineGUITestAccess::word1()->text(), w1);
    QCOMPARE(MorvalineGUITestAccess::word2()->text(), w2);
    QCOMPARE(MorvalineGUITestAccess::result()->text(), result);
}

// An in-place edit of a cell longer than a line edit's default limit keeps all of it.
void TestResultsTable::editLongCellKeepsItWhole() {
    generate(u"long"_qs);
    const QModelIndex index = model->index(0, 2);
    // 40,000 characters exceed the 32,767 a QLineEdit accepts by default, so an editor with that
    // limit would cut the text on opening.
    model->setData(index, QString(40000, u'x'));
    table->edit(index);
    QLineEdit *editor = nullptr;
    QTRY_VERIFY((editor = table->viewport()->findChild<QLineEdit *>()) && editor->isVisible());
    QCOMPARE(editor->text().size(), 40000);
    // Moves the cursor behind the text and drops any selection; typing over a full selection would
    // leave just "y" instead of 40,001 characters.
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_Y);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(model->data(index).toString().size(), 40001);
    QCOMPARE(model->data(index).toString().back(), u'y');
}

// The class is declared in a .cpp, so its moc output is included below; without it the meta-object
// that lists the test slots would be undefined.
QTEST_MAIN(TestResultsTable)
#include "tst_results_table.moc"
