#pragma once

#include <string>

// What the player asked for on the command line. Everything has a value that
// starts the game as it would start with no arguments at all.
struct LaunchOptions {
    static constexpr int kDefaultWindowWidth = 800;
    static constexpr int kDefaultWindowHeight = 480;
    static constexpr int kFirstLevel = 1;
    static constexpr int kLastLevel = 250;

    std::string assetsDir;  // empty: the content folder next to the executable
    std::string storeFile;  // empty: the save file in the user's data folder
    int level = 0;          // 0: the first scene; otherwise start in this level
    int windowWidth = kDefaultWindowWidth;
    int windowHeight = kDefaultWindowHeight;
    bool fullscreen = false;
    std::string screenshotFile;  // non-empty: draw into this PNG with no window, then exit
    int frames = 1;              // steps to run before the screenshot is taken
    std::string noticeUrl;       // empty: the notice folder fixed at build time
};
