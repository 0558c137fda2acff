#pragma once

#include "engine/scene/Application.h"

// Starts the desktop build on a scene that exercises the backend (pictures,
// sheet frames, labels, blending, actions, touches, keys and music) until the
// game's own first scene takes its place.
class TestSceneApplication : public engine::Application {
public:
    // `level` is the level asked for on the command line, 0 for none.
    explicit TestSceneApplication(int level) : level_(level) {}

    bool applicationDidFinishLaunching() override;
    // Stop the frame loop, then pause the music; coming back undoes both in
    // the same order.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    int level_;
};
