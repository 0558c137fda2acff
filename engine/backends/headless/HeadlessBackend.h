#pragma once

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/backends/headless/HeadlessRenderer.h"
#include "engine/core/Geometry.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Backend.h"
#include "engine/scene/FixedAdvanceTextMeasurer.h"

namespace engine {

// The engine without a window, for tests, tools and the simulator: a
// recorded draw list, estimated text sizes, silent recording audio, a clock
// that moves one fixed step per frame, and scripted input. Input goes through
// the event dispatcher as a window's would, so it arrives at step 1 of the
// next frame.
class HeadlessBackend : public Backend {
public:
    // Installs itself on the director (renderer and text measurer) and a
    // fresh recording audio engine; the destructor takes them away again.
    HeadlessBackend();
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    bool pollEvents() override { return !quitRequested_; }
    double getWallSeconds() const override { return clock_; }
    void waitForNextFrame() override;
    HeadlessRenderer& getRenderer() override { return renderer_; }
    const TextMeasurer& getTextMeasurer() const override { return textMeasurer_; }
    // The audio engine installed at construction.
    RecordingAudioEngine& getAudio() const { return *audio_; }

    // Scripted input, in design units.
    void touchDown(int id, const Vec2& point);
    void touchMove(int id, const Vec2& point);
    void touchUp(int id, const Vec2& point);
    void touchCancel(int id, const Vec2& point);
    void keyPress(KeyCode key);
    void keyRelease(KeyCode key);
    void enterBackground();
    void enterForeground();
    // Makes the next pollEvents() report that the user quit.
    void requestQuit() { quitRequested_ = true; }

    // Runs frames of one fixed step each.
    void stepFrames(int frames);

private:
    HeadlessRenderer renderer_;
    FixedAdvanceTextMeasurer textMeasurer_;
    RecordingAudioEngine* audio_ = nullptr;
    double clock_ = 0;
    bool quitRequested_ = false;
};

}  // namespace engine
