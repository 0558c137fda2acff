#pragma once

#include <string>
#include <vector>

class LevelSession;

namespace levelcheck {

// What is unfair in a level opened with a given seed: the player, left
// alone, loses a life within the grace, or a goal lies under a control.
struct StartFinding {
    int level = 0;
    unsigned seed = 0;
    std::string what;

    std::string line() const;
};

// Opens levels in the game itself, headless, on a fresh store, and lets the
// player stand still: a new player has not found the controls yet, so no
// enemy, bullet or blast may reach the start within the first seconds, for
// any seed, and the door and the key's cell must not open under a control.
// One run at a time: the engine it drives is a singleton.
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
    static bool run(const std::string& contentRoot, const Range& range, std::vector<StartFinding>& findings,
                    std::string& error);

private:
    // Runs `frames` steps of one level and seed; false with `error` when the
    // level does not build.
    static bool runOne(LevelSession& session, int level, unsigned seed, int frames, std::vector<StartFinding>& findings,
                       std::string& error);
};

}  // namespace levelcheck
