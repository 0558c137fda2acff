#pragma once

#include "engine/scene/Application.h"

// The game's application object. It fixes the screen and the frame, runs
// the first scene, and stops and restarts the frame loop when the app goes
// to the background and comes back. Until the menus exist the first scene is
// a level, built after every sprite sheet is loaded.
class GameApplication : public engine::Application {
public:
    explicit GameApplication(int firstLevel) : firstLevel_(firstLevel) {}

    bool applicationDidFinishLaunching() override;
    // Stop the frame loop, then pause the music; coming back undoes both in
    // the same order.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    int firstLevel_;
};
