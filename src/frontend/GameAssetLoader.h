#pragma once

#include <string>
#include <vector>

// Every sprite sheet and sound effect the game preloads, in the order the
// loading screen loads them: its first timed step, then its second.
class GameAssetLoader {
public:
    static const std::vector<std::string>& firstStepSheets();
    static const std::vector<std::string>& secondStepSheets();
    static const std::vector<std::string>& preloadedEffects();

    // Each returns the sheets that could not be loaded, in order.
    static std::vector<std::string> loadFirstStep();
    static std::vector<std::string> loadSecondStep();
    // Both steps at once, for a start that skips the loading screen.
    static std::vector<std::string> loadEverything();
    // Everything, unless the frame is in already: for a screen that may come
    // while the loading screen runs and would stand there without it.
    static void loadSheetsLacking(const char* frameName);

private:
    static std::vector<std::string> loadSheets(const std::vector<std::string>& sheets);
};
