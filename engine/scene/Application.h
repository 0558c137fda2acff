#pragma once

namespace engine {

// The game's application object: the platform starts it, and the director
// tells it when the app goes to the background and comes back (on the main
// thread, as the first thing of a frame).
class Application {
public:
    virtual ~Application() = default;

    // Set up the screen and run the first scene; false stops the start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
