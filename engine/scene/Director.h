#pragma once

#include <atomic>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/FixedAdvanceTextMeasurer.h"
#include "engine/scene/FrameStatistics.h"
#include "engine/scene/Scene.h"

namespace engine {

class Application;
class Backend;
class Renderer;
class TextMeasurer;

// Runs the game one frame at a time on the main thread. step(dt) is one
// frame, always in this order:
//   1. queued events, in arrival order (touches, keys, background and
//      foreground, HTTP completions, bridge callbacks);
//   2. a pending scene change: the old scene exits and is released, and is
//      destroyed there and then if nothing else holds it; the new one enters;
//   3. actions;
//   4. per-frame updates;
//   5. interval timers and delayed calls;
//   6. the autorelease pool is drained;
//   7. the draw list is built and handed to the renderer, if there is one.
//
// A fade replacement runs over `duration` seconds: the old scene fades to
// black in the first half, the new one in from black in the second. The new
// scene enters when the fade starts (the frame after the request, at step 2)
// and is the running scene from then on; the old one keeps running, drawn
// under the fade, until the fade ends, when it exits and is released. There
// is no input during a fade: touches in progress are cancelled at its start
// and input arriving meanwhile is dropped. A scene change requested during a
// fade ends the fade first.
class Director {
public:
    // The design screen, stretched to fill the window.
    static constexpr float kDesignWidth = 800;
    static constexpr float kDesignHeight = 480;
    // Gameplay runs in steps of exactly this much, whatever the wall clock.
    static constexpr double kFixedStep = 1.0 / 60.0;
    // The most fixed steps one turn of the loop runs; the rest of a long
    // stall is dropped rather than caught up.
    static constexpr int kMaxStepsPerTurn = 4;

    static Director& getInstance();

    Size getDesignSize() const { return {kDesignWidth, kDesignHeight}; }
    Size getVisibleSize() const { return getDesignSize(); }

    // Scene changes wait for step 2 of the next frame; of several requests
    // made before it, the last wins. runWithScene is the same as an immediate
    // replacement.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // A duration of 0 or less replaces at once.
    void replaceSceneWithFade(float duration, Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    bool isFading() const { return fading_; }

    // What the app's platform part shows over the game (dialogs, stand-in
    // advertisements): drawn after the running scene and after the fade of a
    // scene change, and left alone by scene changes. It enters at once, and
    // exits and is released when another takes its place, when null is set,
    // or at end(). Retained. Scene-graph priority only serves the running
    // scene, so its listeners take fixed priorities.
    void setOverlay(Node* overlay);
    Node* getOverlay() const { return overlay_.get(); }

    // The frame loop. While stopped, step() does nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void step(double dt);
    // For a loop driven by wall time: runs as many fixed steps as the time
    // since the last call (plus what was left over) pays for, at most
    // kMaxStepsPerTurn, and draws only the last. While the loop is stopped
    // it only delivers queued events, so that the foreground notice can
    // start it again. Returns the number of steps run.
    int runFixedSteps(double wallSeconds);
    // Drives a backend until the user quits or end() is called. A frame
    // that would first show a scene whose pictures are still decoding is
    // held instead: no step runs, and the screen stays as it is (the black
    // of a fade at its middle, or the scene being left), so no picture is
    // ever drawn half ready and no frame waits for a decoder. step() never
    // holds: it waits for the pictures, frame for frame as without them.
    void runMainLoop(Backend& backend);
    // For measuring a whole process: one line per turn of the main loop,
    // "WALL_SECONDS FRAME STEPS ran|held TURN_MS [MARK]", wall seconds since
    // the Unix epoch taken when the turn's frame is on screen. Not owned;
    // null stops it.
    void setTurnLog(std::ostream* log) { turnLog_ = log; }
    // Names the next frame drawn in the turn log (the first menu frame with
    // its buttons, say); nothing without a log.
    void markNextDrawnFrame(const std::string& label);
    // The number of the frame being run (from 1), or of the last one run.
    unsigned long long getFrameCount() const { return frameCount_; }
    // The times and draw counts of the last frame run.
    const FrameStatistics& getLastFrameStatistics() const { return lastFrame_; }

    // Tears everything down: scenes exit and are released, listeners and
    // timers go. Called inside a frame it happens when the frame ends; after
    // it step() does nothing.
    void end();
    bool hasEnded() const { return ended_; }
    // end() at once, then back to the state of a fresh start (for tests).
    void reset();

    // The application hears of background and foreground through these,
    // which backends call from any thread; delivered at step 1.
    void setApplication(Application* application) { application_ = application; }
    void notifyEnterBackground();
    void notifyEnterForeground();

    ActionManager& getActionManager() { return actionManager_; }
    Scheduler& getScheduler() { return scheduler_; }
    EventDispatcher& getEventDispatcher() { return eventDispatcher_; }

    // Not owned. Without a renderer no draw list is built.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    // Readies a picture with the renderer, if there is one, ahead of its
    // first draw; a kept one is never let go (see Renderer::prepare). A
    // scene's pictures start readying when it is asked for and when it
    // enters, and are all ready before it is first drawn; once a scene
    // change is over, the pictures neither kept nor used by the running
    // scene are let go.
    void preparePicture(const std::string& picture, bool premultiplied, bool keep);
    // Readies a picture for good, from now on and off the main thread where
    // the renderer can; it is ready before the next scene is drawn.
    void keepPictureReady(const std::string& picture, bool premultiplied);
    // Holds a named set of pictures ready beside the scenes' own (each with
    // whether it is drawn premultiplied), in place of what the set held
    // before. They decode off the main thread once the renderer has nothing
    // else to ready (see Renderer::prepareWhenIdle), and no frame waits for
    // them: a scene that draws one first finishes it then. A picture the set no
    // longer names is let go once the next scene change is over, unless a
    // scene or another set still uses it.
    void keepPictureSet(const std::string& set, const std::map<std::string, bool>& pictures);
    // Whether the renderer readies pictures ahead at all: without, asking it
    // to is wasted work.
    bool readiesPictures() const;
    // Not owned; null puts back the default, a FixedAdvanceTextMeasurer.
    void setTextMeasurer(const TextMeasurer* measurer);
    const TextMeasurer& getTextMeasurer() const { return *textMeasurer_; }

private:
    Director();

    void requestScene(Scene* scene, float fadeDuration);
    void runFrame(double dt, bool draw);
    void changeScene(double dt);
    void switchTo(Scene* next);
    void startFade(Scene* next, float duration);
    void finishFade();
    static void retire(RefPtr<Scene>& scene);
    void retireOverlay();
    void drawFrame();
    void preparePicturesOf(const Scene& scene);
    // The next frame would first show the entering scene and some of the
    // pictures it awaits are not ready.
    bool holdsForPictures();
    void waitForAwaitedPictures();
    void prepareTextsOfComingScene();
    void releaseUnusedPictures();
    void logTurn(int steps, double turnSeconds);
    unsigned char fadeOpacity() const;
    void postLifecycle(bool background);
    void tearDown();

    ActionManager actionManager_;
    Scheduler scheduler_;
    EventDispatcher eventDispatcher_;
    DrawList drawList_;
    // The commands of the scene a held frame waits to show, and that scene
    // while the hold lasts (compared, never followed).
    DrawList comingList_;
    const Scene* textsPreparedFor_ = nullptr;
    FixedAdvanceTextMeasurer fixedAdvanceTextMeasurer_;

    RefPtr<Scene> running_;
    RefPtr<Scene> outgoing_;  // the scene fading out
    RefPtr<Scene> pending_;
    RefPtr<Node> overlay_;
    float pendingFade_ = 0;
    // Asked of the renderer and to be ready before the next scene is drawn.
    std::vector<std::string> awaitedPictures_;
    // By set name: each picture with whether it is drawn premultiplied.
    std::map<std::string, std::map<std::string, bool>> pictureSets_;
    bool lastTurnHeld_ = false;
    std::ostream* turnLog_ = nullptr;
    std::string pendingMark_;
    // Compared only, never followed: tells the first frame of a scene.
    const Scene* lastShown_ = nullptr;
    bool fading_ = false;
    double fadeDuration_ = 0;
    double fadeElapsed_ = 0;

    bool animating_ = true;
    bool inFrame_ = false;
    bool endRequested_ = false;
    bool ended_ = false;
    double unspentWallTime_ = 0;
    unsigned long long frameCount_ = 0;
    FrameStatistics lastFrame_;

    Renderer* renderer_ = nullptr;
    const TextMeasurer* textMeasurer_ = &fixedAdvanceTextMeasurer_;
    Application* application_ = nullptr;
    // Lifecycle notices posted before a reset() are stale when they arrive.
    std::atomic<unsigned int> generation_{0};
};

}  // namespace engine
