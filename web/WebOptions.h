#pragma once

#include <string>
#include <utility>
#include <vector>

// What the page's address asks of the game, handed over as arguments:
// --level N starts in level N (after loading every sheet) instead of at the
// loading screen; --seed S fixes the seed of every level built; --manual
// leaves the steps to the page's test hook instead of the animation frames;
// --trace writes the game's events to the console as JSON lines;
// --notice-url BASE fetches the remote notices from BASE instead of the
// built-in folder; --set KEY=INT writes a store key before the game starts,
// as blastmaze-sim's option does.
struct WebOptions {
    int level = 0;
    bool seedGiven = false;
    unsigned int seed = 0;
    bool manual = false;
    bool trace = false;
    std::string noticeUrl;
    std::vector<std::pair<std::string, int>> sets;

    // False, with `error` saying which argument is wrong, for bad input;
    // the page then runs with none of them.
    static bool parse(const std::vector<std::string>& arguments, WebOptions& out, std::string& error);
};
