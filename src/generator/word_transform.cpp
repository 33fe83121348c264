// Word order, deletions, substitutions and the two affix lists.
#include "word_transform.h"

#include <QLocale>

namespace wordgen {

// Built on the first call and shared by reference afterwards. A draw is used as an index here, so
// reordering the entries changes which prefix a given draw picks.
const QStringList &prefixList() {
    static const QStringList list{u"pre"_qs,  u"un"_qs,   u"re"_qs,  u"anti"_qs,
                                  u"mid"_qs,  u"non"_qs,  u"over"_qs, u"semi"_qs,
                                  u"sub"_qs,  u"inter"_qs, u"fore"_qs, u"trans"_qs};
    return list;
}

const QStringList &suffixList() {
    static const QStringList list{u"s"_qs,    u"es"_qs,   u"ies"_qs,  u"ed"_qs,   u"en"_qs,
                                  u"ing"_qs,  u"er"_qs,   u"est"_qs,  u"ism"_qs,  u"ist"_qs,
                                  u"ful"_qs,  u"able"_qs, u"ation"_qs, u"ness"_qs, u"ment"_qs,
                                  u"ify"_qs,  u"fy"_qs,   u"ity"_qs,  u"ly"_qs,   u"ise"_qs,
                                  u"y"_qs};
    return list;
}

QString orderWords(const QString &first, const QString &second, RandomSource &random) {
    return random.nextInt(2) == 0 ? first + second : second + first;
}

// Level 0 returns the word unchanged and draws nothing. Otherwise each block reads the level
// twice, once for the test and once for the bound, and the transform fuzz harness counts those
// reads.
QString processWord(const QString &word, RandomSource &random, LevelSource &level) {
    const QString letters = QString::fromUtf16(substitutionLetters);
    const int n = int(letters.size());
    QString result = word;

    if (level.level() != 0) {
        // At level 3 the draw is 0 to 2, so one to three code units go.
        const int d = random.nextInt(level.level()) + 1;
        // A word used up by the deletions stays empty; no position is drawn in it.
        for (int i = 0; i < d && !result.isEmpty(); ++i)
            result.remove(random.nextInt(int(result.size())), 1);
    }
    if (level.level() != 0) {
        const int s = random.nextInt(level.level()) + 1;
        for (int i = 0; i < s && !result.isEmpty(); ++i) {
            // The position is drawn before the letter. Positions may repeat, and the new letter
            // may equal the old one, so fewer than s letters may visibly change.
            const int p = random.nextInt(int(result.size()));
            result[p] = letters.at(random.nextInt(n));
        }
    }
    return result;
}

QString addPrefix(const QString &word, const QStringList &prefixs, RandomSource &random) {
    return prefixs.at(random.nextInt(int(prefixs.size()))) + word;
}

QString addSuffix(const QString &word, const QStringList &suffixs, RandomSource &random) {
    return word + suffixs.at(random.nextInt(int(suffixs.size())));
}

// The draw is 0 to 6, so level 0 passes one time in seven (only 0) and level 3 four times in seven
// (0 to 3).
bool affixChance(RandomSource &random, LevelSource &level) {
    const int c = random.nextInt(7);
    return c <= level.level();
}

QString generateWord(const QString &w1, const QString &w2, const QStringList &prefixs,
                     const QStringList &suffixs, RandomSource &random, LevelSource &level) {
    // Affixes are added after the transformation, so deletions and substitutions never touch them.
    // The order of these calls also fixes the order of the draws, which the fuzz harness replays
    // step by step.
    QString word = processWord(orderWords(w1, w2, random), random, level);
    if (affixChance(random, level))
        word = addPrefix(word, prefixs, random);
    if (affixChance(random, level))
        word = addSuffix(word, suffixs, random);
    return QLocale().toLower(word);
}

} // namespace wordgen
