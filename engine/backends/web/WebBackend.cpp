/*
 * Opens WebGL on a canvas, joins fonts, events and renderer to it, and drives the Director from
 * the browser's animation frames. open() makes the context current before it builds the renderer,
 * and sizes the canvas only after that, because followCanvasSize() uses the renderer. Once
 * runLoop() is called, each frame polls events, runs the fixed steps that are due and then the
 * caller's afterTurn.
 */
#include "engine/backends/web/WebBackend.h"

#include <GLES2/gl2.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "engine/backends/web/WebJavaScript.h"
#include "engine/scene/Director.h"

namespace engine {

WebBackend::WebBackend(Director& director, const std::string& canvas)
    : director_(director), canvas_(canvas), measurer_(fonts_), events_(director, canvas) {
    // The installed decoder is a member of this object, so the destructor has to take it out
    // again.
    PictureDecoder::install(&pictures_);
}

WebBackend::~WebBackend() {
    PictureDecoder::install(nullptr);
    // Dropped by hand while the context still exists; left to member destruction, the renderer
    // would go after its context.
    renderer_.reset();
    if (context_) emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context_));
}

// WebGL 1 with no depth, stencil or smoothing, as the 2-D game needs; the
// drawing buffer is kept after it is shown, so the page can be pictured.
std::unique_ptr<WebBackend> WebBackend::open(const std::string& canvas, Director& director, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.preserveDrawingBuffer = EM_TRUE;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvas.c_str(), &attributes);
    if (context <= 0) {
        error = "this browser gives the page no WebGL";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    std::unique_ptr<WebBackend> backend(new WebBackend(director, canvas));
    // From here the backend owns the context, so the failure return below destroys it through the
    // destructor.
    backend->context_ = context;
    backend->renderer_ = std::make_unique<WebGlRenderer>(backend->fonts_);
    if (!backend->renderer_->isReady()) {
        error = "WebGL cannot build the game's shaders";
        return nullptr;
    }
    backend->followCanvasSize();
    return backend;
}

bool WebBackend::pollEvents() {
    followCanvasSize();
    events_.pollGamepads();
    return true;
}

double WebBackend::getWallSeconds() const { return emscripten_get_now() / 1000.0; }

// The page lays the canvas out in CSS pixels; the drawing buffer has as many
// device pixels as that covers, so the picture is sharp on any screen.
void WebBackend::followCanvasSize() {
    double width = 0;
    double height = 0;
    if (emscripten_get_element_css_size(canvas_.c_str(), &width, &height) != EMSCRIPTEN_RESULT_SUCCESS) return;
    if (width < 1 || height < 1) return;
    const double ratio = bm_device_pixel_ratio();
    const int bufferWidth = static_cast<int>(std::lround(width * ratio));
    const int bufferHeight = static_cast<int>(std::lround(height * ratio));
    // Events get the size in CSS pixels, and before the early return: going from 800 at ratio 1 to
    // 400 at ratio 2 leaves the buffer at 800 but changes this size.
    events_.setCanvasSize(width, height);
    // Setting a canvas's size clears it even when the size is the same, so it is done only on a
    // change.
    if (bufferWidth == bufferWidth_ && bufferHeight == bufferHeight_) return;
    bufferWidth_ = bufferWidth;
    bufferHeight_ = bufferHeight;
    emscripten_set_canvas_element_size(canvas_.c_str(), bufferWidth, bufferHeight);
    renderer_->setDrawingBufferSize(bufferWidth, bufferHeight);
}

// Returns at once, with the loop holding a plain pointer to this backend, which must therefore
// outlive the loop.
void WebBackend::runLoop(std::function<void()> afterTurn) {
    afterTurn_ = std::move(afterTurn);
    emscripten_request_animation_frame_loop(&WebBackend::onAnimationFrame, this);
}

int WebBackend::onAnimationFrame(double milliseconds, void* self) {
    auto* backend = static_cast<WebBackend*>(self);
    backend->pollEvents();
    // The first animation frame only starts the clock.
    const double elapsed = backend->lastFrameMs_ < 0 ? 0 : (milliseconds - backend->lastFrameMs_) / 1000.0;
    backend->lastFrameMs_ = milliseconds;
    const int steps = backend->director_.runFixedSteps(elapsed);
    // A frame that comes before the next step is due runs no step, and then afterTurn is not
    // called either.
    if (steps > 0 && backend->afterTurn_) backend->afterTurn_();
    // EM_FALSE ends the animation frame loop.
    return backend->director_.hasEnded() ? EM_FALSE : EM_TRUE;
}

void WebBackend::finishDrawing() { glFinish(); }

}  // namespace engine
