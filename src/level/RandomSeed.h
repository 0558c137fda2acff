#pragma once

// Seeds the standard generator once per level build. A level normally takes
// the current time, so its random parts differ from play to play; tools and
// tests fix the seed of their session to replay a level exactly.
class RandomSeed {
public:
    void seedLevel() const;
    void useFixedSeed(unsigned int seed);

private:
    bool fixed = false;
    unsigned int fixedSeed = 0;
};
