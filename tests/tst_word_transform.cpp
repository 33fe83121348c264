// The word steps against a scripted random source: draw bounds, order and results.
#include "helpers.h"

// Feeds fixed draws to the wordgen functions and compares both the word that comes out and the
// bound asked for at each draw. ScriptedRandom supplies the draws and records the bounds, while
// CountingLevel supplies the level and counts how often it is read. Because the order of draws is
// compared too, a change that gives the same word by drawing in another order still fails. The
// single steps are tested first, then generateWord, which joins them: order, deletions and
// substitutions, prefix, suffix.
class TestWordTransform : public QObject {
    Q_OBJECT
private slots:
    void lists();
    void processWordDraws_data();
    void processWordDraws();
    void usedUpWord_data();
    void usedUpWord();
    void orderWords_data();
    void orderWords();
    void affixes_data();
    void affixes();
    void affixChance_data();
    void affixChance();
    void generateWordExamples_data();
    void generateWordExamples();
};

// The sizes 12 and 21 return as draw bounds in the affix tests, and later rows rely on the entries
// at 3, 5 and 12, so reordering a list breaks those rows as well.
void TestWordTransform::lists() {
    const QStringList &prefixs = wordgen::prefixList();
    const QStringList &suffixs = wordgen::suffixList();
    QCOMPARE(prefixs.size(), 12);
    QCOMPARE(suffixs.size(), 21);
    QCOMPARE(prefixs.first(), u"pre"_qs);
    QCOMPARE(prefixs.at(3), u"anti"_qs);
    QCOMPARE(prefixs.last(), u"trans"_qs);
    QCOMPARE(suffixs.first(), u"s"_qs);
    QCOMPARE(suffixs.at(5), u"ing"_qs);
    QCOMPARE(suffixs.at(12), u"ation"_qs);
    QCOMPARE(suffixs.last(), u"y"_qs);
    // fromUtf16 without a length reads up to a zero unit, so the array has to end in one. Draw 0
    // stands for a and 25 for z.
    QCOMPARE(QString::fromUtf16(wordgen::substitutionLetters), u"abcdefghijklmnopqrstuvwxyz"_qs);
}

// Each count is its draw plus 1. In the level 1 row, draw 0 gives one deletion, at 2, so "abcdef"
// becomes "abdef"; the next 0 gives one substitution, at 0, with letter 25, so the result is
// "zbdef". In the last row the expected literal is split before b, because the hex escape would
// otherwise take b as a further digit.
void TestWordTransform::processWordDraws_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("bounds");
    QTest::addColumn<int>("levelReads");
    QTest::addColumn<QString>("expected");

    // At level 0 nothing is drawn and the level is read twice; the other rows here read it four
    // times.
    QTest::newRow("level 0 leaves the word") << u"Flower"_qs << 0 << QList<int>{} << QList<int>{}
                                             << 2 << u"Flower"_qs;
    // Level 1 on L = 6: bounds 1, L, 1, L - 1, 26.
    QTest::newRow("level 1") << u"abcdef"_qs << 1 << QList<int>{0, 2, 0, 0, 25}
                             << QList<int>{1, 6, 1, 5, 26} << 4 << u"zbdef"_qs;
    // Level 3, d = 3, s = 2: bounds 3, L, L-1, L-2, 3, L-3, 26, L-3, 26.
    QTest::newRow("level 3, d 3, s 2")
        << u"abcdefg"_qs << 3 << QList<int>{2, 0, 0, 0, 1, 0, 23, 3, 24}
        << QList<int>{3, 7, 6, 5, 3, 4, 26, 4, 26} << 4 << u"xefy"_qs;
    // Deleting at 0 leaves "bc", and position 1 then gets letter 1, which is b. Positions count in
    // the shortened word.
    QTest::newRow("deletion at 0 drops the first unit")
        << u"Abc"_qs << 1 << QList<int>{0, 0, 0, 1, 1} << QList<int>{1, 3, 1, 2, 26} << 4
        << u"bb"_qs;
    QTest::newRow("deletion at L-1 drops the last unit")
        << u"abC"_qs << 1 << QList<int>{0, 2, 0, 0, 0} << QList<int>{1, 3, 1, 2, 26} << 4
        << u"ab"_qs;
    QTest::newRow("case, digits, blanks and punctuation kept")
        << u"A1 b,C!"_qs << 1 << QList<int>{0, 6, 0, 3, 25} << QList<int>{1, 7, 1, 6, 26} << 4
        << u"A1 z,C"_qs;
    // After the deletion leaves "xy", position 1 draws 24, the y it already holds. The letter is
    // not drawn again to force a change.
    QTest::newRow("substituting the same letter changes nothing")
        << u"xyz"_qs << 1 << QList<int>{0, 2, 0, 1, 24} << QList<int>{1, 3, 1, 2, 26} << 4
        << u"xy"_qs;
    // "abcd" loses its d, then position 1 becomes h and after that i. Positions are drawn with
    // repeats allowed, so two substitutions may change only one letter.
    QTest::newRow("repeated position: the later substitution wins")
        << u"abcd"_qs << 2 << QList<int>{0, 3, 1, 1, 7, 1, 8} << QList<int>{2, 4, 2, 3, 26, 3, 26}
        << 4 << u"aic"_qs;
    // U+1F600 is two units; a deletion can take one and leave the other.
    QTest::newRow("surrogate pair split by a deletion")
        << QString::fromUtf16(u"a\U0001F600b") << 1 << QList<int>{0, 1, 0, 0, 2}
        << QList<int>{1, 4, 1, 3, 26} << 4 << QString::fromUtf16(u"c\xDE00" "b");
}

void TestWordTransform::processWordDraws() {
    QFETCH(QString, word);
    QFETCH(int, level);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, bounds);
    QFETCH(int, levelReads);
    QFETCH(QString, expected);

    ScriptedRandom random(draws);
    CountingLevel levels(level);
    const QString original = word;
    const QString result = wordgen::processWord(word, random, levels);
    QCOMPARE(result, expected);
    QCOMPARE(random.bounds, bounds);
    // Every scripted draw has to be consumed, so a skipped step shows up even if the word is
    // right.
    QCOMPARE(random.used(), draws.size());
    QCOMPARE(levels.reads, levelReads);
    QCOMPARE(word, original);
}

void TestWordTransform::usedUpWord_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("bounds");

    // Deletions stop at the empty word; its substitutions are skipped without a draw.
    QTest::newRow("level 2, L 2, d 2") << u"ab"_qs << 2 << QList<int>{1, 0, 0, 0}
                                       << QList<int>{2, 2, 1, 2};
    // Draw 2 asks for three deletions, but two empty the word, so the third makes no draw. The
    // substitution count is still drawn, which is the final bound 3.
    QTest::newRow("level 3, L 2, d 3") << u"ab"_qs << 3 << QList<int>{2, 1, 0, 2}
                                       << QList<int>{3, 2, 1, 3};
    QTest::newRow("level 3, L 3, d 3") << u"abc"_qs << 3 << QList<int>{2, 0, 0, 0, 0}
                                       << QList<int>{3, 3, 2, 1, 3};
    // Both counts are drawn even though there is nothing to delete or replace.
    QTest::newRow("empty argument") << QString() << 3 << QList<int>{2, 1} << QList<int>{3, 3};
}

void TestWordTransform::usedUpWord() {
    QFETCH(QString, word);
    QFETCH(int, level);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, bounds);
    ScriptedRandom random(draws);
    CountingLevel levels(level);
    QCOMPARE(wordgen::processWord(word, random, levels), QString());
    QCOMPARE(random.bounds, bounds);
    // An empty word does not cut the run short: the level is read as often as for a longer word.
    QCOMPARE(levels.reads, 4);
}

void TestWordTransform::orderWords_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("draw");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0 keeps the order") << u"sun"_qs << u"flower"_qs << 0 << u"sunflower"_qs;
    QTest::newRow("1 swaps") << u"sun"_qs << u"flower"_qs << 1 << u"flowersun"_qs;
    // The result cannot show a swap here, so the recorded bound of 2 is what proves the draw was
    // made.
    QTest::newRow("equal words, still a draw") << u"ab"_qs << u"ab"_qs << 1 << u"abab"_qs;
    QTest::newRow("blanks are kept") << u" a"_qs << u"b "_qs << 0 << u" ab "_qs;
}

void TestWordTransform::orderWords() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, draw);
    QFETCH(QString, expected);
    ScriptedRandom random({draw});
    QCOMPARE(wordgen::orderWords(first, second, random), expected);
    QCOMPARE(random.bounds, QList<int>{2});
}

// The draw is the index into the list. Affixes are joined on as they stand, with no spelling rule,
// so "happy" with suffix 20 becomes "happyy", and an empty word yields the bare affix.
void TestWordTransform::affixes_data() {
    QTest::addColumn<bool>("prefix");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("draw");
    QTest::addColumn<QString>("expected");
    QTest::newRow("prefix 1") << true << u"cat"_qs << 1 << u"uncat"_qs;
    QTest::newRow("suffix 20") << false << u"happy"_qs << 20 << u"happyy"_qs;
    QTest::newRow("suffix 12") << false << u"happy"_qs << 12 << u"happyation"_qs;
    QTest::newRow("prefix of empty") << true << QString() << 11 << u"trans"_qs;
    QTest::newRow("suffix of empty") << false << QString() << 0 << u"s"_qs;
}

void TestWordTransform::affixes() {
    QFETCH(bool, prefix);
    QFETCH(QString, word);
    QFETCH(int, draw);
    QFETCH(QString, expected);
    ScriptedRandom random({draw});
    const QString result = prefix ? wordgen::addPrefix(word, wordgen::prefixList(), random)
                                  : wordgen::addSuffix(word, wordgen::suffixList(), random);
    QCOMPARE(result, expected);
    // The bound is the size of the list in use, so each entry can be reached and no draw runs past
    // the end.
    QCOMPARE(random.bounds, QList<int>{prefix ? 12 : 21});
}

// The test passes when a draw from 0 to 6 is not above the level. Level 0 passes on one value of
// seven, and level 3 on four, 0 to 3. The loop checks both sides of that edge for each level.
void TestWordTransform::affixChance_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("draw");
    QTest::addColumn<bool>("passes");
    for (int level = 0; level <= 3; ++level) {
        QTest::addRow("level %d, draw = level", level) << level << level << true;
        QTest::addRow("level %d, draw = level + 1", level) << level << level + 1 << false;
    }
    QTest::newRow("draw 0 always passes") << 0 << 0 << true;
    QTest::newRow("draw 6 never passes") << 3 << 6 << false;
}

void TestWordTransform::affixChance() {
    QFETCH(int, level);
    QFETCH(int, draw);
    QFETCH(bool, passes);
    ScriptedRandom random({draw});
    CountingLevel levels(level);
    QCOMPARE(wordgen::affixChance(random, levels), passes);
    QCOMPARE(random.bounds, QList<int>{7});
    // The level is read once per test, which the totals in generateWordExamples build on.
    QCOMPARE(levels.reads, 1);
}

void TestWordTransform::generateWordExamples_data() {
    QTest::addColumn<QString>("w1");
    QTest::addColumn<QString>("w2");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("bounds");
    QTest::addColumn<QString>("expected");
    // Draw 1 swaps the words, 0 passes the prefix test, 3 picks "anti", and 2 is above level 0, so
    // there is no suffix. The result is in small letters although the inputs have capitals.
    QTest::newRow("Sun Flower, level 0") << u"Sun"_qs << u"Flower"_qs << 0
                                         << QList<int>{1, 0, 3, 2} << QList<int>{2, 7, 12, 7}
                                         << u"antiflowersun"_qs;
    // "abcd" loses c and its a becomes z, giving "zbd". Draw 2 fails the prefix test at level 1,
    // draw 1 passes the suffix test, and 5 picks "ing".
    QTest::newRow("ab cd, level 1") << u"ab"_qs << u"cd"_qs << 1
                                    << QList<int>{0, 0, 2, 0, 0, 25, 2, 1, 5}
                                    << QList<int>{2, 1, 4, 1, 3, 26, 7, 7, 21} << u"zbding"_qs;
    // Two deletions empty "ab", so the one substitution is skipped. Draw 0 passes the prefix test
    // and 3 picks "anti"; 4 is above level 3, so no suffix follows.
    QTest::newRow("level 3, a b: used up, affixes still tested")
        << u"a"_qs << u"b"_qs << 3 << QList<int>{0, 1, 0, 0, 0, 0, 3, 4}
        << QList<int>{2, 3, 2, 1, 3, 7, 12, 7} << u"anti"_qs;
}

void TestWordTransform::generateWordExamples() {
    QFETCH(QString, w1);
    QFETCH(QString, w2);
    QFETCH(int, level);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, bounds);
    QFETCH(QString, expected);
    ScriptedRandom random(draws);
    CountingLevel levels(level);
    QCOMPARE(wordgen::generateWord(w1, w2, wordgen::prefixList(), wordgen::suffixList(), random,
                                   levels),
             expected);
    QCOMPARE(random.bounds, bounds);
    // processWord reads the level twice at level 0 and four times otherwise, and the two affix
    // tests add one read each: 2 + 2 = 4, or 4 + 2 = 6.
    QCOMPARE(levels.reads, level == 0 ? 4 : 6);
}

// The word functions work on strings alone, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestWordTransform)
#include "tst_word_transform.moc"
