#pragma once

// Seeds the standard generator once per level build. A level normally takes
// the current time, so its random parts differ from play to play; tools and
// tests fix the seed to replay a level exactly.
class RandomSeed {
public:
    static void seedLevel();
    static void useFixedSeed(unsigned int seed);
    static void useClock();

private:
    static bool fixed;
    static unsigned int fixedSeed;
};
