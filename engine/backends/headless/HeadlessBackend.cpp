/*
 * Plugs its own renderer, text measurer and recording audio engine into the shared director, then
 * drives that director by hand. Scripted touches and keys go to the director's event dispatcher,
 * background and foreground changes to the director itself. stepFrames steps the director without
 * moving clock_, which advances in waitForNextFrame alone.
 */
#include "engine/backends/headless/HeadlessBackend.h"

#include <memory>

#include "engine/scene/Director.h"

namespace engine {

namespace {

EventDispatcher& dispatcher() { return Director::getInstance().getEventDispatcher(); }

}  // namespace

HeadlessBackend::HeadlessBackend() {
    auto audio = std::make_unique<RecordingAudioEngine>();
    // Taken before the move below, which hands the engine over and leaves this class a plain
    // pointer to it.
    audio_ = audio.get();
    AudioEngine::setInstance(std::move(audio));
    Director& director = Director::getInstance();
    director.setRenderer(&renderer_);
    director.setTextMeasurer(&textMeasurer_);
}

HeadlessBackend::~HeadlessBackend() {
    Director& director = Director::getInstance();
    // Each part is removed only while it is still this backend's own, so one that something else
    // installed later stays in place.
    if (director.getRenderer() == &renderer_) director.setRenderer(nullptr);
    if (&director.getTextMeasurer() == &textMeasurer_) director.setTextMeasurer(nullptr);
    if (&AudioEngine::getInstance() == audio_) AudioEngine::setInstance(nullptr);
}

void HeadlessBackend::waitForNextFrame() { clock_ += Director::kFixedStep; }

void HeadlessBackend::touchDown(int id, const Vec2& point) { dispatcher().dispatchTouchesBegan({id}, {point}); }

void HeadlessBackend::touchMove(int id, const Vec2& point) { dispatcher().dispatchTouchesMoved({id}, {point}); }

void HeadlessBackend::touchUp(int id, const Vec2& point) { dispatcher().dispatchTouchesEnded({id}, {point}); }

void HeadlessBackend::touchCancel(int id, const Vec2& point) { dispatcher().dispatchTouchesCancelled({id}, {point}); }

void HeadlessBackend::keyPress(KeyCode key) { dispatcher().dispatchKeyPressed(key); }

void HeadlessBackend::keyRelease(KeyCode key) { dispatcher().dispatchKeyReleased(key); }

void HeadlessBackend::enterBackground() { Director::getInstance().notifyEnterBackground(); }

void HeadlessBackend::enterForeground() { Director::getInstance().notifyEnterForeground(); }

void HeadlessBackend::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Director::getInstance().step(Director::kFixedStep);
}

}  // namespace engine
