#include "engine/backends/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr Uint32 kBackgroundWaitMs = 100;

// The drawing surface the game asks for: 8 bits a channel with alpha, a
// 24-bit depth and 8-bit stencil buffer, no multisampling. Only renderers on
// OpenGL read these.
void requestSurfaceSettings() {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

// Touches and the mouse arrive on their own; SDL must not copy one into the
// other. The Android back key reaches the game instead of closing it.
void setInputHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

// A software renderer's frames go to the window as they are, rather than
// through a texture of an OpenGL renderer made for the purpose: where there
// is no GPU that is Mesa's software OpenGL, whose start alone takes some
// 100 ms. An SDL_FRAMEBUFFER_ACCELERATION of the user's still wins.
void drawSoftwareIntoTheWindowItself() {
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}

bool initVideo(std::string& error) {
    if (SDL_InitSubSystem(kSubsystems) == 0) return true;
    error = std::string("SDL cannot start its video: ") + SDL_GetError();
    return false;
}

}  // namespace

SdlBackend::SdlBackend(Director& director, int width, int height)
    : director_(director), measurer_(fonts_), events_(director, width, height) {
    PictureDecoder::install(&pictures_);
}

SdlBackend::~SdlBackend() {
    PictureDecoder::install(nullptr);
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    SDL_QuitSubSystem(kSubsystems);
}

std::unique_ptr<SdlBackend> SdlBackend::openWindow(const WindowSettings& settings, Director& director,
                                                    std::string& error) {
    setInputHints();
    if (!initVideo(error)) return nullptr;
    std::unique_ptr<SdlBackend> backend(new SdlBackend(director, settings.width, settings.height));
    if (!backend->createWindowRenderer(settings, error)) return nullptr;
    backend->statistics_.setFont(settings.statisticsFont);
    backend->events_.openGamepads();
    return backend;
}

std::unique_ptr<SdlBackend> SdlBackend::openOffscreen(int width, int height, Director& director,
                                                       std::string& error) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (!initVideo(error)) return nullptr;
    std::unique_ptr<SdlBackend> backend(new SdlBackend(director, width, height));
    if (!backend->createOffscreenRenderer(width, height, error)) return nullptr;
    return backend;
}

// A GPU renderer with vsync where there is one, the software one otherwise.
bool SdlBackend::createWindowRenderer(const WindowSettings& settings, std::string& error) {
    requestSurfaceSettings();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, flags);
    if (!window_) {
        error = std::string("SDL cannot open a window: ") + SDL_GetError();
        return false;
    }
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (asked && SDL_strcasecmp(asked, "software") == 0) drawSoftwareIntoTheWindowItself();
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer_) {
        Log::info(std::string("No accelerated drawing, using the software renderer: ") + SDL_GetError());
        drawSoftwareIntoTheWindowItself();
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdlRenderer_) {
        error = std::string("SDL cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(sdlRenderer_, &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::info(std::string("Drawing with the ") + info.name + " renderer" + (vsync ? " and vsync" : ""));
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    events_.setWindowSize(width, height);
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, fonts_);
    return true;
}

bool SdlBackend::createOffscreenRenderer(int width, int height, std::string& error) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdlRenderer_) {
        error = std::string("SDL cannot draw offscreen: ") + SDL_GetError();
        return false;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, fonts_);
    return true;
}

bool SdlBackend::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (events_.translate(event)) {
        case SdlEventTranslator::WindowRequest::Quit: return false;
        case SdlEventTranslator::WindowRequest::ToggleFullscreen: toggleFullscreen(); break;
        case SdlEventTranslator::WindowRequest::ToggleStatistics: statistics_.toggle(); break;
        case SdlEventTranslator::WindowRequest::None: break;
        }
    }
    return true;
}

double SdlBackend::getWallSeconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// A turn that presented with vsync has waited already. Otherwise sleep to
// the next fixed step, so a turn that drew nothing does not spin; in the
// background, sleep until something happens.
void SdlBackend::waitForNextFrame() {
    if (!window_) return;
    statistics_.noteTurn(getWallSeconds(), director_.getLastFrameStatistics());
    renderer_->setStatisticsText(statistics_.getText(), statistics_.getFont());
    if (events_.isInBackground()) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(kBackgroundWaitMs));
        lastWaitEnd_ = getWallSeconds();
        return;
    }
    const double wakeAt = lastWaitEnd_ + Director::kFixedStep;
    const double now = getWallSeconds();
    if (wakeAt > now) SDL_Delay(static_cast<Uint32>((wakeAt - now) * 1000.0));
    lastWaitEnd_ = getWallSeconds();
}

void SdlBackend::toggleFullscreen() {
    if (!window_) return;
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    events_.setWindowSize(width, height);
}

bool SdlBackend::saveScreenshot(const std::string& file, std::string& error) const {
    if (!surface_) {
        error = "only an offscreen backend keeps its picture";
        return false;
    }
    if (IMG_SavePNG(surface_, file.c_str()) == 0) return true;
    error = "cannot write '" + file + "': " + IMG_GetError();
    return false;
}

}  // namespace engine
