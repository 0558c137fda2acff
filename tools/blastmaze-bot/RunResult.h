#pragma once

#include <string>
#include <vector>

// How one game of the bot went: a line of the report.
struct RunResult {
    // A life lost: when, to what, and what the bot was doing then.
    struct Loss {
        int frame = 0;
        std::string cause;
        std::string plan;
    };

    int level = 0;
    unsigned int seed = 0;
    bool completed = false;
    int frames = 0;
    int timeLeft = 0;
    int livesLost = 0;
    int bombsLaid = 0;
    int enemiesKilled = 0;
    bool boss = false;  // a boss guarded the level
    std::vector<Loss> losses;
};
