#pragma once

#include <memory>
#include <string>

#include "engine/backends/sdl/SdlEventTranslator.h"
#include "engine/backends/sdl/SdlFontCache.h"
#include "engine/backends/sdl/SdlPictureDecoder.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/SdlStatisticsOverlay.h"
#include "engine/backends/sdl/SdlTextMeasurer.h"
#include "engine/scene/Backend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class Director;

// The desktop platform: a resizable window (or, for screenshots, a picture in
// memory and no window at all), drawing through SDL_Renderer, text through
// SDL_ttf and input through SDL's events. While it exists, downloaded
// pictures are checked by decoding them with SDL_image.
class SdlBackend : public Backend {
public:
    struct WindowSettings {
        std::string title;
        int width = 800;
        int height = 480;
        bool fullscreen = false;
        // The font of the statistics overlay that F3 shows, a content file.
        std::string statisticsFont;
    };

    // Null, with `error` saying why, when SDL cannot give a window.
    static std::unique_ptr<SdlBackend> openWindow(const WindowSettings& settings, Director& director,
                                                  std::string& error);
    // Draws into a width x height picture with the software renderer, under
    // SDL's dummy video driver.
    static std::unique_ptr<SdlBackend> openOffscreen(int width, int height, Director& director, std::string& error);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool pollEvents() override;
    double getWallSeconds() const override;
    void waitForNextFrame() override;
    SdlRenderer& getRenderer() override { return *renderer_; }
    const TextMeasurer& getTextMeasurer() const override { return measurer_; }

    void toggleFullscreen();
    // The offscreen picture as drawn by the last frame, as a PNG file.
    bool saveScreenshot(const std::string& file, std::string& error) const;
    // The offscreen picture itself; null for a window.
    SDL_Surface* getOffscreenSurface() const { return surface_; }

private:
    SdlBackend(Director& director, int width, int height);
    bool createWindowRenderer(const WindowSettings& settings, std::string& error);
    bool createOffscreenRenderer(int width, int height, std::string& error);

    Director& director_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    double lastWaitEnd_ = 0;
    SdlFontCache fonts_;
    SdlTextMeasurer measurer_;
    std::unique_ptr<SdlRenderer> renderer_;
    SdlEventTranslator events_;
    SdlPictureDecoder pictures_;
    SdlStatisticsOverlay statistics_;
};

}  // namespace engine
