#pragma once

#include "engine/scene/Application.h"

class LevelSession;

// The game's application object. It fixes the screen and the frame, runs
// the first scene, and stops and restarts the frame loop when the app goes
// to the background and comes back. The first scene is the loading screen,
// which loads every sprite sheet; a start straight into a level loads them all
// before building it.
class GameApplication : public engine::Application {
public:
    // A first level of 0 starts at the loading screen.
    static constexpr int kFirstSceneIsTheMenu = 0;

    // Its levels are those of `session`, whose routes FrontEndWiring::connect has filled.
    GameApplication(int firstLevel, LevelSession& session) : firstLevel_(firstLevel), session_(session) {}

    bool applicationDidFinishLaunching() override;
    // Stop the frame loop, then pause the music; coming back undoes both in
    // the same order.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    int firstLevel_;
    LevelSession& session_;
};
