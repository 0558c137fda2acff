/*
 * Seeds the process-wide std::rand generator, from a fixed seed or the clock.
 */
#include "src/level/RandomSeed.h"

#include <cstdlib>
#include <ctime>

void RandomSeed::seedLevel() const {
    std::srand(fixed ? fixedSeed : static_cast<unsigned int>(std::time(nullptr)));
}

void RandomSeed::useFixedSeed(unsigned int seed) {
    fixed = true;
    fixedSeed = seed;
}
