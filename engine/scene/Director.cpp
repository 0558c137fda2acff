#include "engine/scene/Director.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/EventQueue.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Backend.h"
#include "engine/scene/Renderer.h"

namespace engine {

namespace {

// Fades and wall time end on sums of 1/60 s steps, which may miss a
// duration given as a float by a hair.
constexpr double kTimeTolerance = 1e-6;
constexpr unsigned char kOpaque = 255;
// Pictures a frame readies of each waiting kind: the fade's first half has
// some fifteen frames, and a level about a dozen pictures to ready; the
// loading screen has a dozen frames after its last step.
constexpr std::size_t kPicturesPerFrame = 1;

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
Director::Director() { drawList_.setView(Rect(Vec2(), getDesignSize())); }

void Director::runWithScene(Scene* scene) { requestScene(scene, 0); }

void Director::replaceScene(Scene* scene) { requestScene(scene, 0); }

void Director::replaceSceneWithFade(float duration, Scene* scene) { requestScene(scene, duration); }

void Director::requestScene(Scene* scene, float fadeDuration) {
    if (!scene) {
        Log::error("scene change to no scene ignored");
        return;
    }
    pending_ = scene;
    pendingFade_ = fadeDuration;
}

void Director::step(double dt) {
    if (ended_ || !animating_) return;
    runFrame(dt, true);
}

int Director::runFixedSteps(double wallSeconds) {
    if (ended_) return 0;
    if (!animating_) {
        EventQueue::main().deliverAll();
        return 0;
    }
    unspentWallTime_ += std::max(0.0, wallSeconds);
    const int owed = static_cast<int>(std::floor((unspentWallTime_ + kTimeTolerance) / kFixedStep));
    const int steps = std::min(owed, kMaxStepsPerTurn);
    unspentWallTime_ = owed > kMaxStepsPerTurn ? 0 : std::max(0.0, unspentWallTime_ - steps * kFixedStep);
    int run = 0;
    while (run < steps && animating_ && !ended_) {
        ++run;
        runFrame(kFixedStep, run == steps);
    }
    return run;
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
        runFixedSteps(now - last);
        last = now;
        backend.waitForNextFrame();
    }
    setRenderer(nullptr);
    setTextMeasurer(nullptr);
}

void Director::runFrame(double dt, bool draw) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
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
    inFrame_ = false;
    if (endRequested_) tearDown();
}

void Director::changeScene(double dt) {
    if (fading_) {
        fadeElapsed_ += dt;
        // The entering scene is drawn from the middle of the fade on.
        prepareWaitingPictures(fadeElapsed_ + kTimeTolerance >= fadeDuration_ / 2);
        if (fadeElapsed_ >= fadeDuration_ - kTimeTolerance) finishFade();
    } else {
        prepareWaitingPictures(false);
    }
    if (!pending_) return;
    RefPtr<Scene> next = std::move(pending_);
    if (fading_) finishFade();
    if (pendingFade_ > 0 && running_) {
        startFade(next.get(), pendingFade_);
        return;
    }
    switchTo(next.get());
}

void Director::switchTo(Scene* next) {
    eventDispatcher_.setSceneRoot(next);
    retire(running_);
    running_ = next;
    next->onEnter();
    preparePicturesOf(*next);
    prepareWaitingPictures(true);
    releaseUnusedPictures();
}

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
    prepareWaitingPictures(true);
    retire(outgoing_);
    eventDispatcher_.setEnabled(true);
    releaseUnusedPictures();
}

void Director::preparePicture(const std::string& picture, bool premultiplied, bool keep) {
    if (renderer_) renderer_->prepare(picture, premultiplied, keep);
}

void Director::preparePicturesOf(const Scene& scene) {
    waitingPictures_.clear();
    if (!renderer_ || !renderer_->readiesPictures()) return;
    std::map<std::string, bool> pictures;
    DrawList::picturesOf(scene, pictures);
    waitingPictures_.assign(pictures.begin(), pictures.end());
}

void Director::keepPictureReady(const std::string& picture) {
    if (renderer_ && renderer_->readiesPictures()) picturesToKeep_.push_back(picture);
}

void Director::prepareWaitingPictures(bool all) {
    for (std::size_t kept = all ? picturesToKeep_.size() : std::min(picturesToKeep_.size(), kPicturesPerFrame);
         kept > 0; --kept) {
        preparePicture(picturesToKeep_.front(), false, true);
        picturesToKeep_.pop_front();
    }
    std::size_t count = all ? waitingPictures_.size() : std::min(waitingPictures_.size(), kPicturesPerFrame);
    for (; count > 0; --count) {
        preparePicture(waitingPictures_.back().first, waitingPictures_.back().second, false);
        waitingPictures_.pop_back();
    }
}

void Director::releaseUnusedPictures() {
    if (!renderer_ || !renderer_->readiesPictures()) return;
    std::map<std::string, bool> pictures;
    if (running_) DrawList::picturesOf(*running_, pictures);
    if (overlay_) DrawList::picturesOf(*overlay_, pictures);
    std::set<std::string> inUse;
    for (const auto& picture : pictures) inUse.insert(picture.first);
    renderer_->releasePicturesNotIn(inUse);
}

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
    const bool showOutgoing = fading_ && fadeElapsed_ + kTimeTolerance < fadeDuration_ / 2;
    const Scene* shown = showOutgoing ? outgoing_.get() : running_.get();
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
    if (overlay_) drawList_.append(*overlay_);
    renderer_->render(drawList_);
}

unsigned char Director::fadeOpacity() const {
    const double half = fadeDuration_ / 2;
    const double darkness = fadeElapsed_ < half ? fadeElapsed_ / half : 1 - (fadeElapsed_ - half) / half;
    return static_cast<unsigned char>(std::lround(std::clamp(darkness, 0.0, 1.0) * kOpaque));
}

void Director::notifyEnterBackground() { postLifecycle(true); }

void Director::notifyEnterForeground() { postLifecycle(false); }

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

void Director::tearDown() {
    endRequested_ = false;
    ended_ = true;
    fading_ = false;
    waitingPictures_.clear();
    picturesToKeep_.clear();
    pending_.reset();
    retire(outgoing_);
    retire(running_);
    retireOverlay();
    eventDispatcher_.reset();
    scheduler_.unscheduleAll();
    AutoreleasePool::instance().drain();
    drawList_.clear();
}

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
    ++generation_;
}

}  // namespace engine
