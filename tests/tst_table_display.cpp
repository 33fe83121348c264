// Cells of the results table as drawn: a very long text looks as Qt's own delegate draws it.
#include "helpers.h"

#include <QHeaderView>

class TestTableDisplay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void longTextDrawnAsQtDrawsIt_data();
    void longTextDrawnAsQtDrawsIt();
};

void TestTableDisplay::initTestCase() {
    MorvalineGUI::main({});
    QVERIFY(QTest::qWaitForWindowExposed(MorvalineGUITestAccess::frame()));
}

void TestTableDisplay::longTextDrawnAsQtDrawsIt_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("column");
    QTest::newRow("words, Word 1") << u"morvaline quellmarsh "_qs << 0;
    QTest::newRow("words, Result") << u"morvaline quellmarsh "_qs << 2;
    QTest::newRow("one long word") << u"sunflower"_qs << 2;
    QTest::newRow("pairs of surrogates") << QString::fromUtf16(u"a\U0001F600") << 2;
}

// The table hands the style only the start of a long text; the cell must look exactly as a
// plain view with Qt's own delegate draws the whole text, ellipsis included.
void TestTableDisplay::longTextDrawnAsQtDrawsIt() {
    QFETCH(QString, pattern);
    QFETCH(int, column);
    auto *table = MorvalineGUITestAccess::table();
    QStandardItemModel *model = MorvalineGUITestAccess::tableModel();
    QString text;
    while (text.size() < 100000)
        text += pattern;
    model->removeRows(0, model->rowCount());
    MorvalineGUI::addResult(text, text, text);

    QTableView plain;
    plain.setModel(model);
    plain.setStyle(table->style());
    plain.setFont(table->font());
    plain.setPalette(table->palette());
    plain.verticalHeader()->hide();
    plain.setVerticalScrollBarPolicy(table->verticalScrollBarPolicy());
    plain.resize(table->size());
    for (int c = 0; c < model->columnCount(); ++c)
        plain.setColumnWidth(c, table->columnWidth(c));
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));

    const QModelIndex cell = model->index(0, column);
    QTRY_VERIFY(table->visualRect(cell).isValid());
    QCOMPARE(plain.visualRect(cell), table->visualRect(cell));
    const QImage drawn = table->viewport()->grab(table->visualRect(cell)).toImage();
    const QImage expected = plain.viewport()->grab(plain.visualRect(cell)).toImage();
    QCOMPARE(drawn, expected);
}

QTEST_MAIN(TestTableDisplay)
#include "tst_table_display.moc"
