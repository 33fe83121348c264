// The "Generate" button in the real window: what a press shows, what row it adds and which
// draws it takes, with a scripted random source.
#include "helpers.h"

#include <QPushButton>

using Draws = QList<int>;

// One window is built in initTestCase() and shared by the tests; init() empties it before each
// data row, so no test depends on what an earlier one left. Each test fills the two word fields,
// sets the slider, installs a list of draws and presses the button, then compares the result
// field, the table and often the draws that were asked for.
class TestGenerateCommand : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void workedExamples_data();
    void workedExamples();
    void emptyWordIsRefused_data();
    void emptyWordIsRefused();
    void rowFromFields_data();
    void rowFromFields();
    void rowsStackAtTop();
    void usedUpWord_data();
    void usedUpWord();
    void surrogates_data();
    void surrogates();
    void megabyteWord();

private:
    void type(QLineEdit *field, const QString &text);
    // The click lands on the middle of the button, and the tests read the field and the table
    // straight after it without waiting, so the command has to finish inside the click.
    void press() { QTest::mouseClick(button, Qt::LeftButton); }

    MorvalineGUI *window = nullptr;
    QPushButton *button = nullptr;
    QLineEdit *word1 = nullptr;
    QLineEdit *word2 = nullptr;
    QLineEdit *result = nullptr;
};

// The class state is set up before the window is built. findChild() gives null for a name it does
// not find, so the last check turns a renamed widget into a failure here, and Qt Test then skips
// the tests instead of running them on null pointers.
void TestGenerateCommand::initTestCase() {
    MorvalineGUI::classInit();
    window = new MorvalineGUI;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    button = window->findChild<QPushButton *>(u"jbtGenerate"_qs);
    word1 = window->findChild<QLineEdit *>(u"jtfWord1"_qs);
    word2 = window->findChild<QLineEdit *>(u"jtfWord2"_qs);
    result = window->findChild<QLineEdit *>(u"jtfResult"_qs);
    QVERIFY(button && word1 && word2 && result);
}

// Qt Test calls this before each test function and each data row. It does not replace the random
// source, so a test that presses the button installs its own draws, and a test that needs a level
// other than 1 sets the slider afterwards.
void TestGenerateCommand::init() {
    word1->clear();
    word2->clear();
    result->clear();
    QStandardItemModel *model = MorvalineGUITestAccess::tableModel();
    model->removeRows(0, model->rowCount());
    MorvalineGUITestAccess::slider()->setValue(1);
}

// Real key events take the text through the field's own input handling, and the comparison catches
// characters that it drops or alters. A failed QCOMPARE returns from this helper only, so the
// calling test runs on, though it is already marked as failed.
void TestGenerateCommand::type(QLineEdit *field, const QString &text) {
    field->clear();
    QTest::keyClicks(field, text);
    QCOMPARE(field->text(), text);
}

void TestGenerateCommand::workedExamples_data() {
    QTest::addColumn<QString>("w1");
    QTest::addColumn<QString>("w2");
    QTest::addColumn<int>("level");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<Draws>("bounds");
    QTest::addColumn<QString>("expected");
    // Level 0 changes no letters. Draw 1 of 2 puts word 2 first, giving "flowersun"; 0 of 7 grants
    // a prefix and 3 of 12 picks "anti"; 2 of 7 denies a suffix, so none is drawn for and the list
    // ends after four.
    QTest::newRow("Sun Flower") << u"Sun"_qs << u"Flower"_qs << 0 << Draws{1, 0, 3, 2}
                                << Draws{2, 7, 12, 7} << u"antiflowersun"_qs;
    // "abcd": 0 of 1 means one deletion, and 2 of 4 drops "c". Then 0 of 1 means one substitution,
    // at 0 of the 3 letters left, and 25 of 26 is "z": "zbd". 2 of 7 denies the prefix, 1 of 7
    // grants a suffix and 5 of 21 is "ing".
    QTest::newRow("ab cd") << u"ab"_qs << u"cd"_qs << 1 << Draws{0, 0, 2, 0, 0, 25, 2, 1, 5}
                           << Draws{2, 1, 4, 1, 3, 26, 7, 7, 21} << u"zbding"_qs;
}

void TestGenerateCommand::workedExamples() {
    QFETCH(QString, w1);
    QFETCH(QString, w2);
    QFETCH(int, level);
    QFETCH(Draws, draws);
    QFETCH(Draws, bounds);
    QFETCH(QString, expected);
    // A row that is already there shows where the new one goes: the new row must come in at 0 and
    // push this one down unchanged.
    MorvalineGUI::addResult(u"old"_qs, u"row"_qs, u"oldrow"_qs);
    type(word1, w1);
    type(word2, w2);
    MorvalineGUITestAccess::slider()->setValue(level);
    ScriptedRandom *random = MorvalineGUITestAccess::scriptRandom(draws);
    press();
    QCOMPARE(result->text(), expected);
    // The whole list of bounds is compared, so an extra draw, a missing one or one with another
    // range fails even when the text happens to be right.
    QCOMPARE(random->bounds, bounds);
    const QList<QStringList> rows = tableRows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0), (QStringList{w1, w2, expected, u"false"_qs}));
    QCOMPARE(rows.at(1), (QStringList{u"old"_qs, u"row"_qs, u"oldrow"_qs, u"false"_qs}));
}

void TestGenerateCommand::emptyWordIsRefused_data() {
    QTest::addColumn<QString>("w1");
    QTest::addColumn<QString>("w2");
    QTest::newRow("both empty") << QString() << QString();
    QTest::newRow("word 1 empty") << QString() << u"Flower"_qs;
    // The blank is not the reason for this refusal, the empty word 1 is: "blanks only" in
    // rowFromFields_data() is accepted.
    QTest::newRow("word 1 empty, word 2 blank") << QString() << u" "_qs;
    QTest::newRow("word 2 empty") << u"Sun"_qs << QString();
}

// A refused press takes no draw: the next one gets exactly the draws it would have had.
void TestGenerateCommand::emptyWordIsRefused() {
    QFETCH(QString, w1);
    QFETCH(QString, w2);
    MorvalineGUI::addResult(u"a"_qs, u"b"_qs, u"ab"_qs);
    result->setText(u"ab"_qs);
    word1->setText(w1);
    word2->setText(w2);
    MorvalineGUITestAccess::slider()->setValue(0);
    ScriptedRandom *random = MorvalineGUITestAccess::scriptRandom({1, 0, 3, 2});
    press();
    press();
    QCOMPARE(random->bounds, Draws());
    QCOMPARE(result->text(), u"ab"_qs);
    QCOMPARE(tableRows(), (QList<QStringList>{{u"a"_qs, u"b"_qs, u"ab"_qs, u"false"_qs}}));
    QCOMPARE(word1->text(), w1);
    QCOMPARE(word2->text(), w2);

    // The script must still stand at its first draw. Had a refused press used up the 1, the word
    // order would now be read from the 0 and come out the other way round.
    word1->setText(u"Sun"_qs);
    word2->setText(u"Flower"_qs);
    press();
    QCOMPARE(result->text(), u"antiflowersun"_qs);
    QCOMPARE(random->bounds, (Draws{2, 7, 12, 7}));
    QCOMPARE(tableRows().size(), 2);
}

void TestGenerateCommand::rowFromFields_data() {
    QTest::addColumn<QString>("w1");
    QTest::addColumn<QString>("w2");
    QTest::addColumn<int>("level");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("expected");
    // Level 0, no affix: the result is the join alone.
    QTest::newRow("word 1 first") << u"ab"_qs << u"cd"_qs << 0 << Draws{0, 6, 6} << u"abcd"_qs;
    QTest::newRow("word 2 first") << u"ab"_qs << u"cd"_qs << 0 << Draws{1, 6, 6} << u"cdab"_qs;
    // 0 keeps the field order, 0 and 3 give the prefix "anti", 0 and 5 give the suffix "ing".
    // Lower case applies to the result only; the row keeps "SUN" and "FLOWER".
    QTest::newRow("capitals") << u"SUN"_qs << u"FLOWER"_qs << 0 << Draws{0, 0, 3, 0, 5}
                              << u"antisunflowering"_qs;
    QTest::newRow("mixed case, swapped")
        << u"MiXeD"_qs << u"CaSe"_qs << 0 << Draws{1, 6, 6} << u"casemixed"_qs;
    QTest::newRow("capitals beyond ASCII")
        << u"ÄRGER"_qs << u"ÖL"_qs << 0 << Draws{0, 6, 6} << u"ärgeröl"_qs;
    QTest::newRow("blanks only") << u" "_qs << u"  "_qs << 0 << Draws{0, 6, 6} << u"   "_qs;
    // "   ": delete at 1, then put "b" at 0: blanks are characters like any other.
    QTest::newRow("blanks, transformed")
        << u"  "_qs << u" "_qs << 1 << Draws{0, 0, 1, 0, 0, 1, 6, 6} << u"b "_qs;
    // Word 2 goes first: "cdab". One deletion at 3 leaves "cda", one substitution at 1 puts in
    // letter 25, "z", and the two sixes deny both affixes.
    QTest::newRow("capitals, transformed")
        << u"AB"_qs << u"CD"_qs << 1 << Draws{1, 0, 3, 0, 1, 25, 6, 6} << u"cza"_qs;
}

// The row holds the fields as typed, in field order, and the result as the field shows it.
void TestGenerateCommand::rowFromFields() {
    QFETCH(QString, w1);
    QFETCH(QString, w2);
    QFETCH(int, level);
    QFETCH(Draws, draws);
    QFETCH(QString, expected);
    type(word1, w1);
    type(word2, w2);
    MorvalineGUITestAccess::slider()->setValue(level);
    ScriptedRandom *random = MorvalineGUITestAccess::scriptRandom(draws);
    press();
    // Together with the expected text this shows that the script was used up exactly, with no draw
    // left over.
    QCOMPARE(random->used(), draws.size());
    QCOMPARE(result->text(), expected);
    for (QChar c : result->text())
        QVERIFY2(!c.isUpper(), qPrintable(result->text()));
    QCOMPARE(tableRows(), (QList<QStringList>{{w1, w2, result->text(), u"false"_qs}}));
    QCOMPARE(word1->text(), w1);
    QCOMPARE(word2->text(), w2);
}

void TestGenerateCommand::rowsStackAtTop() {
    MorvalineGUITestAccess::slider()->setValue(0);
    // Four presses with three draws each: keep the field order, no prefix, no suffix.
    MorvalineGUITestAccess::scriptRandom({0, 6, 6, 0, 6, 6, 0, 6, 6, 0, 6, 6});
    // "three" comes twice on purpose: an equal result still gets a row of its own.
    const QStringList words{u"one"_qs, u"two"_qs, u"three"_qs, u"three"_qs};
    QList<QStringList> expected;
    for (const QString &word : words) {
        type(word1, word);
        type(word2, u"X"_qs);
        press();
        expected.prepend({word, u"X"_qs, word + u'x', u"false"_qs});
        QCOMPARE(tableRows(), expected);
    }
    QCOMPARE(tableRows().size(), 4);
}

void TestGenerateCommand::usedUpWord_data() {
    QTest::addColumn<QString>("w1");
    QTest::addColumn<QString>("w2");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<Draws>("bounds");
    QTest::addColumn<QString>("expected");
    // Level 3, "ab": the deletions empty the word, so no further position is drawn in it.
    QTest::newRow("three deletions, prefix") << u"a"_qs << u"b"_qs << Draws{0, 2, 0, 0, 0, 3, 1, 4}
                                             << Draws{2, 3, 2, 1, 3, 7, 12, 7} << u"un"_qs;
    QTest::newRow("two deletions, suffix") << u"a"_qs << u"b"_qs << Draws{1, 1, 1, 0, 2, 6, 0, 20}
                                           << Draws{2, 3, 2, 1, 3, 7, 7, 21} << u"y"_qs;
    // With both affixes denied the result is empty, yet it still replaces the text in the result
    // field and still gets a row.
    QTest::newRow("nothing left") << u"A"_qs << u"B"_qs << Draws{1, 2, 0, 0, 0, 6, 6}
                                  << Draws{2, 3, 2, 1, 3, 7, 7} << QString();
}

void TestGenerateCommand::usedUpWord() {
    QFETCH(QString, w1);
    QFETCH(QString, w2);
    QFETCH(Draws, draws);
    QFETCH(Draws, bounds);
    QFETCH(QString, expected);
    type(word1, w1);
    type(word2, w2);
    result->setText(u"previous"_qs);
    MorvalineGUITestAccess::slider()->setValue(3);
    ScriptedRandom *random = MorvalineGUITestAccess::scriptRandom(draws);
    press();
    QCOMPARE(random->bounds, bounds);
    QCOMPARE(result->text(), expected);
    QCOMPARE(tableRows(), (QList<QStringList>{{w1, w2, expected, u"false"_qs}}));
}

void TestGenerateCommand::surrogates_data() {
    QTest::addColumn<QString>("w1");
    QTest::addColumn<QString>("w2");
    QTest::addColumn<int>("level");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("expected");
    const QString face = u"😀"_qs; // two code units
    const QString high(QChar(0xD83D)), low(QChar(0xDE00));
    QTest::newRow("emoji kept") << face << u"Cat"_qs << 0 << Draws{1, 6, 6} << u"cat"_qs + face;
    // "b" follows the two code units of the face. Deleting at 0 removes the high half, and the
    // substitution at 1 turns "b" into "a", so the low half stays alone in front.
    QTest::newRow("emoji split by a deletion")
        << face << u"b"_qs << 1 << Draws{0, 0, 0, 0, 1, 0, 6, 6} << low + u'a';
    // Deleting at 2 removes "b"; the substitution at 1 then overwrites the low half with "z".
    QTest::newRow("emoji split by a substitution")
        << face << u"b"_qs << 1 << Draws{0, 0, 2, 0, 1, 25, 6, 6} << high + u'z';
    QTest::newRow("lone high surrogate") << high << u"Q"_qs << 0 << Draws{0, 6, 6} << high + u'q';
    QTest::newRow("lone low surrogate") << u"Q"_qs << low << 0 << Draws{1, 6, 6} << low + u'q';
    QTest::newRow("reversed pair") << low << high << 0 << Draws{0, 6, 6} << low + high;
}

// Code units pass through the fields, the steps and the table untouched.
void TestGenerateCommand::surrogates() {
    QFETCH(QString, w1);
    QFETCH(QString, w2);
    QFETCH(int, level);
    QFETCH(Draws, draws);
    QFETCH(QString, expected);
    word1->setText(w1);
    word2->setText(w2);
    QCOMPARE(word1->text(), w1);
    QCOMPARE(word2->text(), w2);
    MorvalineGUITestAccess::slider()->setValue(level);
    ScriptedRandom *random = MorvalineGUITestAccess::scriptRandom(draws);
    press();
    QCOMPARE(random->used(), draws.size());
    QCOMPARE(result->text(), expected);
    QCOMPARE(tableRows(), (QList<QStringList>{{w1, w2, expected, u"false"_qs}}));
}

void TestGenerateCommand::megabyteWord() {
    QString big;
    big.reserve(1 << 20);
    while (big.size() < (1 << 20))
        big += u"Morvaline "_qs;
    // The loop stops at 1048580, the first multiple of ten past the limit, so the tail is cut to
    // get exactly 1048576 characters.
    big.truncate(1 << 20);
    word1->setText(big);
    // A QLineEdit takes 32767 characters unless its limit is raised, and setText() cuts longer
    // text silently; this check would show that.
    QCOMPARE(word1->text().size(), big.size());
    type(word2, u"End"_qs);
    MorvalineGUITestAccess::slider()->setValue(0);
    MorvalineGUITestAccess::scriptRandom({0, 6, 6});
    press();
    const QString expected = QLocale().toLower(big) + u"end"_qs;
    QCOMPARE(result->text().size(), expected.size());
    // QVERIFY reports just the expression, so a mismatch does not put the long strings into the
    // log.
    QVERIFY(result->text() == expected);
    QStandardItemModel *model = MorvalineGUITestAccess::tableModel();
    QCOMPARE(model->rowCount(), 1);
    QVERIFY(model->index(0, 0).data().toString() == big);
    QVERIFY(model->index(0, 2).data().toString() == expected);
    QVERIFY(word1->text() == big);
}

QTEST_MAIN(TestGenerateCommand)
#include "tst_generate_command.moc"
