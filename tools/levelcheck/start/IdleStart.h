#pragma once

#include <string>
#include <vector>

namespace levelcheck {

// A level opened with a given seed whose player, left alone, lost a life
// before the grace the check grants.
struct EarlyHit {
    int level = 0;
    unsigned seed = 0;
    // The fixed step of the hit, 1 being the first step after the build.
    int frame = 0;

    std::string line() const;
};

// Opens levels in the game itself, headless, on a fresh store, and lets the
// player stand still: a new player has not found the controls yet, so no
// enemy, bullet or blast may reach the start within the first seconds, for
// any seed. One instance at a time: the engine it drives is a singleton.
class IdleStart {
public:
    struct Range {
        int firstLevel = 1;
        int lastLevel = 250;
        unsigned firstSeed = 1;
        unsigned seedCount = 3;
        int frames = 180;
    };

    // Loads the content under `contentRoot`; false with `error` if it cannot.
    static bool run(const std::string& contentRoot, const Range& range, std::vector<EarlyHit>& hits,
                    std::string& error);

private:
    // The first step of `frames` at which the player has fewer lives than at
    // the build, or 0; false with `error` when the level does not build.
    static bool firstHit(int level, unsigned seed, int frames, int& frame, std::string& error);
};

}  // namespace levelcheck
