#pragma once

#include <cstddef>
#include <set>
#include <string>

#include "engine/backends/DrawListPainter.h"
#include "engine/backends/StretchViewport.h"
#include "engine/backends/sdl/SdlTextCache.h"
#include "engine/backends/sdl/SdlTextureCache.h"
#include "engine/core/Geometry.h"
#include "engine/scene/DrawCommand.h"
#include "engine/scene/Renderer.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlFontCache;

// Draws a frame's draw list with an SDL renderer: the 800 x 480 design screen
// stretched over the renderer's whole output on each axis, on black.
class SdlRenderer : public Renderer, private DrawListPainter {
public:
    SdlRenderer(SDL_Renderer* renderer, SdlFontCache& fonts);

    // Clears, draws every command in order and presents.
    void render(const DrawList& drawList) override;

    SDL_Renderer* getSdlRenderer() const { return renderer_; }
    SdlTextureCache& getTextures() { return textures_; }
    SdlTextCache& getTexts() { return texts_; }
    // Whether the renderer can blend premultiplied pictures; otherwise (the
    // software renderer) they are drawn from straight-alpha copies.
    bool blendsPremultipliedInOnePass() const { return premultipliedInOnePass_; }
    std::size_t pictureBytes() const { return textures_.textureBytes(); }
    // A line drawn over every frame from now on, in the top-left corner on a
    // dark strip; empty draws none. Outside the draw list, so the game never
    // sees it.
    void setStatisticsText(const std::string& text, const std::string& font);
    bool readiesPictures() const override { return true; }
    void prepare(const std::string& picture, bool premultiplied, bool keep) override;
    void prepareWhenIdle(const std::string& picture, bool premultiplied) override;
    void prepareTexts(const DrawList& drawList) override;
    bool isPictureReady(const std::string& picture) const override;
    void waitUntilPictureReady(const std::string& picture) override;
    void releasePicturesNotIn(const std::set<std::string>& inUse) override;

private:
    void drawPicture(const DrawCommand& command) override;
    void drawPremultipliedAsStraight(const DrawCommand& command, SDL_Rect source, const SDL_FRect& target);
    void copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target, const DrawCommand& command);
    void drawText(const DrawCommand& command) override;
    void drawFade(const DrawCommand& command) override;
    void drawStatistics();
    SDL_FRect toPixels(const Rect& designRect) const;

    SDL_Renderer* renderer_;
    SdlTextureCache textures_;
    SdlTextCache texts_;
    StretchViewport viewport_;
    bool premultipliedInOnePass_ = false;
    DrawCommand statisticsText_;
    std::set<std::string> kept_;
};

}  // namespace engine
