#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Backend.h"
#include "engine/backends/web/StbFontCache.h"
#include "engine/backends/headless/HeadlessPictureDecoder.h"
#include "engine/backends/web/StbTextMeasurer.h"
#include "engine/backends/web/WebEventTranslator.h"
#include "engine/backends/web/WebGlRenderer.h"

namespace engine {

class Director;

// The browser platform: a WebGL canvas that fills what the page gives it,
// text through stb_truetype, pictures through stb_image, input through the
// page's events. The frame loop runs on requestAnimationFrame: each
// animation frame runs as many fixed 1/60 s steps as the time since the
// last one calls for, at most Director::kMaxStepsPerTurn, so a slow frame
// never spirals. While it exists, downloaded pictures are checked with
// stb_image.
class WebBackend : public Backend {
public:
    // Null, with `error` saying why, when the canvas gives no WebGL.
    static std::unique_ptr<WebBackend> open(const std::string& canvas, Director& director, std::string& error);
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // Follows the canvas's size and reads the gamepads; the page itself
    // never asks to quit.
    bool pollEvents() override;
    double getWallSeconds() const override;
    // The browser calls each animation frame when it is time.
    void waitForNextFrame() override {}
    WebGlRenderer& getRenderer() override { return *renderer_; }
    const TextMeasurer& getTextMeasurer() const override { return measurer_; }
    WebEventTranslator& getEvents() { return events_; }

    // Starts the animation-frame loop; `afterTurn` runs at the end of each
    // turn that ran steps. The loop ends when the director does.
    void runLoop(std::function<void()> afterTurn);
    // Waits until WebGL has really drawn what it was given (for timing).
    void finishDrawing();

private:
    WebBackend(Director& director, const std::string& canvas);
    static int onAnimationFrame(double milliseconds, void* self);
    void followCanvasSize();

    Director& director_;
    const std::string canvas_;
    long context_ = 0;
    StbFontCache fonts_;
    StbTextMeasurer measurer_;
    std::unique_ptr<WebGlRenderer> renderer_;
    WebEventTranslator events_;
    HeadlessPictureDecoder pictures_;
    std::function<void()> afterTurn_;
    int bufferWidth_ = 0;
    int bufferHeight_ = 0;
    double lastFrameMs_ = -1;
};

}  // namespace engine
