// One whole transformation (join, deletions, substitutions, affix tests, affixes, lower-casing)
// over arbitrary UTF-16, at every level, with every random decision taken from the input.
//
// Input: byte 0 picks the level (mod 4), bytes 1 and 2 the lengths of the two words in code
// units, then the words' units (two bytes each, little-endian, lone surrogates allowed), then the
// draws. A draw reads as many bytes as its bound needs and is reduced below the bound; once the
// bytes run out, the draws follow a fixed sequence.
#include "random_source.h"
#include "word_transform.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what) {
    std::fprintf(stderr, "transform_fuzz: %s\n", what);
    std::abort();
}

void check(bool condition, const char *what) {
    if (!condition)
        fail(what);
}

class InputRandom final : public wordgen::RandomSource {
public:
    InputRandom(const uint8_t *data, size_t size) : data(data), size(size) {}

    int nextInt(int bound) override {
        if (bound < 1)
            fail("draw below a bound under 1");
        const int bytes = bound <= 0x100 ? 1 : bound <= 0x10000 ? 2 : 4;
        uint32_t raw = 0;
        if (size >= size_t(bytes)) {
            for (int i = 0; i < bytes; ++i)
                raw |= uint32_t(data[i]) << (8 * i);
            data += bytes;
            size -= size_t(bytes);
        } else {
            size = 0;
            raw = fallback;
            fallback = fallback * 5 + 3;
        }
        const int value = int(raw % uint32_t(bound));
        bounds.append(bound);
        draws.append(value);
        return value;
    }

    QList<int> bounds;
    QList<int> draws;

private:
    const uint8_t *data;
    size_t size;
    uint32_t fallback = 1;
};

class FixedLevel final : public wordgen::LevelSource {
public:
    explicit FixedLevel(int value) : value(value) {}
    int level() override {
        ++reads;
        return value;
    }
    const int value;
    int reads = 0;
};

QString takeWord(const uint8_t *&data, size_t &size, size_t units) {
    QString word;
    for (size_t i = 0; i < units && size >= 2; ++i) {
        word.append(QChar(char16_t(data[0] | (data[1] << 8))));
        data += 2;
        size -= 2;
    }
    return word;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 3)
        return 0;
    const int level = data[0] % 4;
    const size_t units1 = data[1];
    const size_t units2 = data[2];
    data += 3;
    size -= 3;
    const QString w1 = takeWord(data, size, units1);
    const QString w2 = takeWord(data, size, units2);
    const QStringList &prefixs = wordgen::prefixList();
    const QStringList &suffixs = wordgen::suffixList();

    InputRandom random(data, size);
    FixedLevel levelSource(level);
    const QString generated = wordgen::generateWord(w1, w2, prefixs, suffixs, random, levelSource);
    check(levelSource.reads == (level == 0 ? 4 : 6), "level read count");

    // The same steps again on the same draws, stopping before the lower-casing: that can change
    // the length (U+0130 lower-cases to two units), the steps before it cannot.
    InputRandom replay(data, size);
    FixedLevel replayLevel(level);
    const QString joined = wordgen::orderWords(w1, w2, replay);
    const QString processed = wordgen::processWord(joined, replay, replayLevel);
    QString word = processed;
    qsizetype affixLength = 0;
    if (wordgen::affixChance(replay, replayLevel)) {
        word = wordgen::addPrefix(word, prefixs, replay);
        affixLength += prefixs.at(replay.draws.last()).size();
    }
    if (wordgen::affixChance(replay, replayLevel)) {
        word = wordgen::addSuffix(word, suffixs, replay);
        affixLength += suffixs.at(replay.draws.last()).size();
    }
    check(replay.bounds == random.bounds && replay.draws == random.draws, "draws differ");
    check(generated == QLocale().toLower(word), "result is not the lower-cased composition");

    // Deletions made: the drawn count, cut short when the word is used up. Their position draws
    // follow the count draw, each below the length left.
    const qsizetype length = joined.size();
    check(length == w1.size() + w2.size(), "join length");
    qsizetype deletions = 0;
    if (level != 0) {
        check(random.bounds.size() > 1 && random.bounds.at(1) == level, "deletion count bound");
        deletions = qMin<qsizetype>(random.draws.at(1) + 1, length);
        for (qsizetype i = 0; i < deletions; ++i)
            check(random.bounds.size() > 2 + i && random.bounds.at(2 + i) == length - i,
                  "deletion position bound");
        check(random.bounds.size() > 2 + deletions && random.bounds.at(2 + deletions) == level,
              "substitution count bound");
    }
    check(processed.size() == length - deletions, "length after the deletions");
    check(word.size() == length - deletions + affixLength, "length before lower-casing");
    return 0;
}
