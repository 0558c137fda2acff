#pragma once

#include "engine/scene/Application.h"

// The game's application object. It fixes the screen and the frame, runs
// the first scene, and stops and restarts the frame loop when the app goes
// to the background and comes back. The first scene is the loading screen,
// which loads every sprite sheet; a start straight into a level loads them all
// before building it.
class GameApplication : public engine::Application {
public:
    // A first level of 0 starts at the loading screen.
    static constexpr int kFirstSceneIsTheMenu = 0;

    explicit GameApplication(int firstLevel) : firstLevel_(firstLevel) {}

    bool applicationDidFinishLaunching() override;
    // Stop the frame loop, then pause the music; coming back undoes both in
    // the same order.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    int firstLevel_;
};
