/*
 * Runs the game frame by frame and decides which scene is on screen. The main loop turns wall time
 * into fixed steps; each step delivers queued events, carries out a requested scene change,
 * advances actions and timers, and may draw. A request only notes the scene; changeScene() later
 * brings it in, at once or by a fade through black during which both scenes are alive. Pictures
 * the coming scene needs are gathered in awaitedPictures_, and the loop holds or the change blocks
 * until they are ready. An end() called inside a frame takes effect when that frame is done.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <ostream>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/EventQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Application.h"
#include "engine/scene/Backend.h"
#include "engine/scene/Renderer.h"

namespace engine {

namespace {

// Fades and wall time end on sums of 1/60 s steps, which may miss a
// duration given as a float by a hair.
constexpr double kTimeTolerance = 1e-6;
constexpr unsigned char kOpaque = 255;
double secondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

Director& Director::getInstance() {
    // Never destroyed: nodes held by statics may be released after main()
    // returns, and their destructors still reach the scheduler and actions.
    static Director* director = new Director();
    return *director;
}

// The world is drawn in design units: the view is the design screen.
Director::Director() {
    drawList_.setView(Rect(Vec2(), getDesignSize()));
    comingList_.setView(Rect(Vec2(), getDesignSize()));
}

void Director::runWithScene(Scene* scene) { requestScene(scene, 0); }

void Director::replaceScene(Scene* scene) { requestScene(scene, 0); }

void Director::replaceSceneWithFade(float duration, Scene* scene) { requestScene(scene, duration); }

// A second request before the change replaces the first, scene and fade alike.
void Director::requestScene(Scene* scene, float fadeDuration) {
    if (!scene) {
        Log::error("scene change to no scene ignored");
        return;
    }
    pending_ = scene;
    pendingFade_ = fadeDuration;
    // Decoding starts now, so that the frame that shows the scene finds it
    // ready; what it adds as it enters is asked for then.
    preparePicturesOf(*scene);
}

// Runs one frame of the given length and draws it. It does not hold for pictures; the change
// itself blocks for them.
void Director::step(double dt) {
    if (ended_ || !animating_) return;
    runFrame(dt, true);
}

int Director::runFixedSteps(double wallSeconds) {
    if (ended_) return 0;
    // Events are delivered even while frames stand still, and the time passed is not saved up.
    if (!animating_) {
        EventQueue::main().deliverAll();
        return 0;
    }
    unspentWallTime_ += std::max(0.0, wallSeconds);
    // With steps of 1/60 s, 0.040 s owes two steps and leaves about 0.007 s for the next turn. The
    // tolerance counts a step that is short by a hair, and the max() below keeps the remainder
    // from going negative.
    const int owed = static_cast<int>(std::floor((unspentWallTime_ + kTimeTolerance) / kFixedStep));
    const int steps = std::min(owed, kMaxStepsPerTurn);
    // Time beyond the cap is dropped, so a long stall is not followed by a rush of steps.
    unspentWallTime_ = owed > kMaxStepsPerTurn ? 0 : std::max(0.0, unspentWallTime_ - steps * kFixedStep);
    int run = 0;
    while (run < steps && animating_ && !ended_) {
        if (holdsForPictures()) {
            // The world waits with the screen as it is (the fade's black, or
            // the scene being left), and the time held is not caught up.
            // Drawing it uploads what is decoded, which may end the wait.
            drawFrame();
            if (holdsForPictures()) {
                prepareTextsOfComingScene();
                unspentWallTime_ = 0;
                lastTurnHeld_ = true;
                return run;
            }
        }
        ++run;
        // Only the last step of the turn draws; those before it just advance the world.
        runFrame(kFixedStep, run == steps);
    }
    lastTurnHeld_ = false;
    textsPreparedFor_ = nullptr;
    return run;
}

// Once per hold: the scene to come is the pending one, or the running one
// when the hold is the middle of a fade into it.
void Director::prepareTextsOfComingScene() {
    const Scene* coming = pending_ ? pending_.get() : running_.get();
    if (!coming || coming == textsPreparedFor_) return;
    textsPreparedFor_ = coming;
    comingList_.build(*coming);
    renderer_->prepareTexts(comingList_);
}

void Director::runMainLoop(Backend& backend) {
    setRenderer(&backend.getRenderer());
    setTextMeasurer(&backend.getTextMeasurer());
    double last = backend.getWallSeconds();
    while (!ended_) {
        if (!backend.pollEvents()) {
            end();
            break;
        }
        const double now = backend.getWallSeconds();
        const int steps = runFixedSteps(now - last);
        last = now;
        if (turnLog_) logTurn(steps, backend.getWallSeconds() - now);
        backend.waitForNextFrame();
    }
    setRenderer(nullptr);
    setTextMeasurer(nullptr);
}

// Events come first, so a scene they ask for can come in during this same frame, ahead of actions,
// updates and timers. The pool is drained after all of them, so autoreleased objects last through
// the frame's logic.
void Director::runFrame(double dt, bool draw) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const unsigned long long madeBefore = Ref::getMadeCount();
    inFrame_ = true;
    ++frameCount_;
    EventQueue::main().deliverAll();
    changeScene(dt);
    actionManager_.update(static_cast<float>(dt));
    scheduler_.runFrameUpdates(dt);
    scheduler_.runTimers(dt);
    AutoreleasePool::instance().drain();
    const Clock::time_point logicDone = Clock::now();
    lastFrame_ = FrameStatistics{};
    lastFrame_.frame = frameCount_;
    lastFrame_.logicSeconds = secondsBetween(start, logicDone);
    if (draw && renderer_) {
        drawFrame();
        lastFrame_.drawn = true;
        lastFrame_.drawSeconds = secondsBetween(logicDone, Clock::now());
        lastFrame_.commandsBuilt = drawList_.getBuiltCount();
        lastFrame_.commandsDrawn = drawList_.size();
    }
    lastFrame_.objectsMade = Ref::getMadeCount() - madeBefore;
    inFrame_ = false;
    if (endRequested_) tearDown();
}

// Advances a fade, then takes up the pending scene. A fade needs a scene to leave, so with none
// running the new one is switched to directly.
void Director::changeScene(double dt) {
    if (fading_) {
        fadeElapsed_ += dt;
        // The entering scene is drawn from the middle of the fade on.
        if (fadeElapsed_ + kTimeTolerance >= fadeDuration_ / 2) waitForAwaitedPictures();
        if (fadeElapsed_ >= fadeDuration_ - kTimeTolerance) finishFade();
    }
    if (!pending_) return;
    // Moved out first, so a scene requested by the new one's onEnter() stays pending for the next
    // frame.
    RefPtr<Scene> next = std::move(pending_);
    // Cutting the old fade short retires its outgoing scene before startFade() fills outgoing_
    // again.
    if (fading_) finishFade();
    if (pendingFade_ > 0 && running_) {
        startFade(next.get(), pendingFade_);
        return;
    }
    switchTo(next.get());
}

// The old scene exits before the new one enters. Pictures are looked up again after onEnter(),
// which may have added nodes, and unused ones are released last, so what both scenes share is
// kept.
void Director::switchTo(Scene* next) {
    eventDispatcher_.setSceneRoot(next);
    retire(running_);
    running_ = next;
    next->onEnter();
    preparePicturesOf(*next);
    waitForAwaitedPictures();
    releaseUnusedPictures();
}

// The outgoing scene does not exit until finishFade(), which also enables the dispatcher again.
// changeScene() passes only durations above zero, so fadeOpacity() can divide by half of it.
void Director::startFade(Scene* next, float duration) {
    fading_ = true;
    fadeElapsed_ = 0;
    fadeDuration_ = duration;
    eventDispatcher_.setEnabled(false);
    eventDispatcher_.setSceneRoot(next);
    outgoing_ = std::move(running_);
    running_ = next;
    next->onEnter();
    preparePicturesOf(*next);
}

void Director::finishFade() {
    fading_ = false;
    waitForAwaitedPictures();
    retire(outgoing_);
    eventDispatcher_.setEnabled(true);
    releaseUnusedPictures();
}

// Not added to awaitedPictures_, so no scene change waits for it, unlike keepPictureReady().
void Director::preparePicture(const std::string& picture, bool premultiplied, bool keep) {
    if (renderer_) renderer_->prepare(picture, premultiplied, keep);
}

void Director::preparePicturesOf(const Scene& scene) {
    if (!readiesPictures()) return;
    std::map<std::string, bool> pictures;
    DrawList::picturesOf(scene, pictures);
    for (const auto& [picture, premultiplied] : pictures) {
        renderer_->prepare(picture, premultiplied, false);
        awaitedPictures_.push_back(picture);
    }
}

void Director::keepPictureReady(const std::string& picture, bool premultiplied) {
    if (!readiesPictures()) return;
    renderer_->prepare(picture, premultiplied, true);
    awaitedPictures_.push_back(picture);
}

// The set is recorded even with no renderer, replacing one of the same name;
// releaseUnusedPictures() spares what it lists.
void Director::keepPictureSet(const std::string& set, const std::map<std::string, bool>& pictures) {
    pictureSets_[set] = pictures;
    if (!readiesPictures()) return;
    for (const auto& [picture, premultiplied] : pictures) renderer_->prepareWhenIdle(picture, premultiplied);
}

bool Director::readiesPictures() const { return renderer_ && renderer_->readiesPictures(); }

// Holds just before the step that would show the new scene. In a 1 s fade with steps of 1/60 s
// that is after step 29, at 0.483 s, since the next one reaches the middle at 0.5 s. Pictures
// found ready are struck off, and the hold ends when none is left.
bool Director::holdsForPictures() {
    if (!renderer_ || awaitedPictures_.empty()) return false;
    const bool switchesAtOnce = pending_ && !(pendingFade_ > 0 && running_);
    const double half = fadeDuration_ / 2;
    const bool reachesMidFade = fading_ && !pending_ && fadeElapsed_ + kTimeTolerance < half &&
                                fadeElapsed_ + kFixedStep + kTimeTolerance >= half;
    if (!switchesAtOnce && !reachesMidFade) return false;
    awaitedPictures_.erase(
        std::remove_if(awaitedPictures_.begin(), awaitedPictures_.end(),
                       [this](const std::string& picture) { return renderer_->isPictureReady(picture); }),
        awaitedPictures_.end());
    return !awaitedPictures_.empty();
}

void Director::waitForAwaitedPictures() {
    if (renderer_) {
        for (const std::string& picture : awaitedPictures_) renderer_->waitUntilPictureReady(picture);
    }
    awaitedPictures_.clear();
}

void Director::markNextDrawnFrame(const std::string& label) {
    if (turnLog_) pendingMark_ += label + " ";
}

// Wall-clock time, so that a turn can be set against the moment the process
// was started by whoever measures it.
void Director::logTurn(int steps, double turnSeconds) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    *turnLog_ << std::fixed << std::setprecision(3) << std::chrono::duration<double>(now).count() << '\t' << frameCount_
              << '\t' << steps << '\t' << (lastTurnHeld_ ? "held" : "ran") << '\t' << std::setprecision(2)
              << turnSeconds * 1000;
    // A turn that neither ran a step nor held keeps the marks for a later line.
    if (steps > 0 || lastTurnHeld_) {
        *turnLog_ << '\t' << pendingMark_;
        pendingMark_.clear();
    }
    *turnLog_ << '\n' << std::flush;
}

// Keeps what the running scene, the overlay and the kept sets use. Both callers retire the scene
// being left first.
void Director::releaseUnusedPictures() {
    if (!readiesPictures()) return;
    std::map<std::string, bool> pictures;
    if (running_) DrawList::picturesOf(*running_, pictures);
    if (overlay_) DrawList::picturesOf(*overlay_, pictures);
    for (const auto& set : pictureSets_) pictures.insert(set.second.begin(), set.second.end());
    std::set<std::string> inUse;
    for (const auto& picture : pictures) inUse.insert(picture.first);
    renderer_->releasePicturesNotIn(inUse);
}

// Empties the director's own reference first; the local one keeps the scene alive until onExit()
// and cleanup() are done.
void Director::retire(RefPtr<Scene>& scene) {
    if (!scene) return;
    RefPtr<Scene> leaving = std::move(scene);
    if (leaving->isRunning()) leaving->onExit();
    leaving->cleanup();
}

void Director::setOverlay(Node* overlay) {
    if (overlay_ == overlay) return;
    retireOverlay();
    overlay_ = overlay;
    if (overlay_ && !ended_) overlay_->onEnter();
}

void Director::retireOverlay() {
    if (!overlay_) return;
    RefPtr<Node> leaving = std::move(overlay_);
    if (leaving->isRunning()) leaving->onExit();
    leaving->cleanup();
}

void Director::drawFrame() {
    // Shares its middle with changeScene(), so the entering scene is drawn only after its pictures
    // were waited for.
    const bool showOutgoing = fading_ && fadeElapsed_ + kTimeTolerance < fadeDuration_ / 2;
    const Scene* shown = showOutgoing ? outgoing_.get() : running_.get();
    if (shown != lastShown_ && shown && turnLog_) pendingMark_ += "first frame of a scene ";
    lastShown_ = shown;
    if (shown) {
        drawList_.build(*shown);
    } else {
        drawList_.clear();
    }
    if (fading_) {
        DrawCommand& fade = drawList_.addOverlay(DrawCommand::Kind::FadeRect);
        fade.quad = Rect(Vec2(), getDesignSize());
        fade.color = Color3B{0, 0, 0};
        fade.opacity = fadeOpacity();
    }
    // Added after the fade, so the overlay is not darkened by it.
    if (overlay_) drawList_.append(*overlay_);
    renderer_->render(drawList_);
}

// Rises to the middle and falls after it: in a 1 s fade, 0.25 s gives 128, 0.5 s gives 255 and
// 0.75 s gives 128 again.
unsigned char Director::fadeOpacity() const {
    const double half = fadeDuration_ / 2;
    const double darkness = fadeElapsed_ < half ? fadeElapsed_ / half : 1 - (fadeElapsed_ - half) / half;
    return static_cast<unsigned char>(std::lround(std::clamp(darkness, 0.0, 1.0) * kOpaque));
}

void Director::notifyEnterBackground() { postLifecycle(true); }

void Director::notifyEnterForeground() { postLifecycle(false); }

// reset() raises generation_, so a notice posted before it is ignored when the queue delivers it.
void Director::postLifecycle(bool background) {
    const unsigned int generation = generation_.load();
    EventQueue::main().post([this, background, generation] {
        if (generation != generation_.load() || !application_) return;
        if (background) {
            application_->applicationDidEnterBackground();
        } else {
            application_->applicationWillEnterForeground();
        }
    });
}

void Director::setTextMeasurer(const TextMeasurer* measurer) {
    textMeasurer_ = measurer ? measurer : &fixedAdvanceTextMeasurer_;
}

void Director::end() {
    if (inFrame_) {
        endRequested_ = true;
        return;
    }
    tearDown();
}

// Scenes and overlay are retired before the dispatcher and scheduler are cleared, so their exit
// code still finds both as they were. The pending scene was never entered and is just let go.
void Director::tearDown() {
    endRequested_ = false;
    ended_ = true;
    fading_ = false;
    awaitedPictures_.clear();
    pictureSets_.clear();
    pending_.reset();
    retire(outgoing_);
    retire(running_);
    retireOverlay();
    eventDispatcher_.reset();
    scheduler_.unscheduleAll();
    AutoreleasePool::instance().drain();
    drawList_.clear();
    // A later scene may get the same address and must not pass for the one last shown.
    lastShown_ = nullptr;
}

// Unlike end(), leaves the director ready to run again, with no renderer or application set.
void Director::reset() {
    tearDown();
    ended_ = false;
    animating_ = true;
    unspentWallTime_ = 0;
    frameCount_ = 0;
    lastFrame_ = FrameStatistics{};
    renderer_ = nullptr;
    textMeasurer_ = &fixedAdvanceTextMeasurer_;
    application_ = nullptr;
    lastTurnHeld_ = false;
    turnLog_ = nullptr;
    pendingMark_.clear();
    ++generation_;
}

}  // namespace engine
