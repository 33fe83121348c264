// The steps that turn two words into a new one. Pure functions of their arguments, the random
// source and the current randomisation level, so the window and the tests drive the same code.
#pragma once

#include "random_source.h"

#include <QString>
#include <QStringList>

namespace wordgen {

// The randomisation level, 0 to 3. Asked afresh at every use: the program keeps no copy.
class LevelSource {
public:
    virtual ~LevelSource() = default;
    virtual int level() = 0;
};

const QStringList &prefixList();
const QStringList &suffixList();
// The letters a substitution picks from, in alphabetical order.
inline constexpr char16_t substitutionLetters[] = u"abcdefghijklmnopqrstuvwxyz";

QString orderWords(const QString &first, const QString &second, RandomSource &random);
QString processWord(const QString &word, RandomSource &random, LevelSource &level);
QString addPrefix(const QString &word, const QStringList &prefixs, RandomSource &random);
QString addSuffix(const QString &word, const QStringList &suffixs, RandomSource &random);

// One chance test of a press: a draw below 7, then a level read; passes when draw <= level.
bool affixChance(RandomSource &random, LevelSource &level);

// Steps of one press from the join to the lower-cased word: join, transform, the prefix and
// suffix tests, lower-casing by the default locale.
QString generateWord(const QString &w1, const QString &w2, const QStringList &prefixs,
                     const QStringList &suffixs, RandomSource &random, LevelSource &level);

} // namespace wordgen
