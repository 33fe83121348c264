// The one kind of random decision the program makes: a uniform draw below a bound.
#pragma once

#include <QRandomGenerator>

namespace wordgen {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // An integer from 0 to bound - 1, each equally likely. Callers never pass a bound below 1.
    virtual int nextInt(int bound) = 0;
};

// The program's source: seeded by the system once, never reseeded.
class SystemRandom final : public RandomSource {
public:
    SystemRandom() : generator(QRandomGenerator::securelySeeded()) {}
    int nextInt(int bound) override { return static_cast<int>(generator.bounded(bound)); }

private:
    QRandomGenerator generator;
};

} // namespace wordgen
