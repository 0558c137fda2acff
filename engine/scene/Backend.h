#pragma once

namespace engine {

class Renderer;
class TextMeasurer;

// What the frame loop needs from a platform: a window to draw in, its input,
// and a clock. Director::runMainLoop() drives one.
class Backend {
public:
    virtual ~Backend() = default;

    // Hands the window's pending input and lifecycle events to the engine
    // (EventDispatcher::dispatchTouches..., dispatchKey..., and
    // Director::notifyEnterBackground / notifyEnterForeground), which queue
    // them for the next frame. False once the user has asked to quit.
    virtual bool pollEvents() = 0;
    // Seconds on a steady clock; only differences matter.
    virtual double getWallSeconds() const = 0;
    // Waits until it is time for the next frame (vsync or a sleep); the
    // loop calls it after every turn.
    virtual void waitForNextFrame() = 0;

    virtual Renderer& getRenderer() = 0;
    virtual const TextMeasurer& getTextMeasurer() const = 0;
};

}  // namespace engine
