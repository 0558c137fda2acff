#pragma once

// How one game of the bot went: a line of the report.
struct RunResult {
    int level = 0;
    unsigned int seed = 0;
    bool completed = false;
    int frames = 0;
    int timeLeft = 0;
    int livesLost = 0;
    int bombsLaid = 0;
    int enemiesKilled = 0;
    bool boss = false;  // a boss guarded the level
};
