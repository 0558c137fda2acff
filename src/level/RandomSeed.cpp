#include "src/level/RandomSeed.h"

#include <cstdlib>
#include <ctime>

bool RandomSeed::fixed = false;
unsigned int RandomSeed::fixedSeed = 0;

void RandomSeed::seedLevel() {
    std::srand(fixed ? fixedSeed : static_cast<unsigned int>(std::time(nullptr)));
}

void RandomSeed::useFixedSeed(unsigned int seed) {
    fixed = true;
    fixedSeed = seed;
}

void RandomSeed::useClock() { fixed = false; }
