#include "engine/backends/sdl/SdlRenderer.h"

#include <SDL.h>

#include <cmath>
#include <cstddef>

#include "engine/scene/DrawList.h"

namespace engine {

namespace {

const Size kDesignSize(800, 480);
// An atlas stores a rotated frame turned a quarter clockwise; SDL turns
// clockwise for positive angles, so a quarter back is negative.
constexpr double kUnrotateDegrees = -90;
// The statistics line: a strip along the top of the design screen, and the
// text inside it a little way in from the edge.
constexpr Rect kStatisticsStrip(0, 458, 800, 22);
constexpr Rect kStatisticsBox(8, 458, 784, 22);
constexpr float kStatisticsFontSize = 14;
constexpr Color3B kStatisticsColor = {255, 255, 0};
constexpr unsigned char kStatisticsStripOpacity = 170;
// The time a frame gives to making textures of decoded pictures: a quarter
// of a frame. A picture drawn before its turn is uploaded at once.
constexpr double kUploadSecondsPerFrame = 0.004;

// Source factor one, destination factor one minus source alpha.
SDL_BlendMode premultipliedBlendMode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool supportsPremultipliedBlending(SDL_Renderer* renderer) {
    SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!probe) return false;
    const bool supported = SDL_SetTextureBlendMode(probe, premultipliedBlendMode()) == 0;
    SDL_DestroyTexture(probe);
    return supported;
}

Uint8 scaled(Uint8 channel, Uint8 opacity) { return static_cast<Uint8>((channel * opacity + 127) / 255); }

void modulate(SDL_Texture* texture, const Color3B& color, Uint8 opacity, SDL_BlendMode blend) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, opacity);
    SDL_SetTextureBlendMode(texture, blend);
}

SDL_Rect sourcePixels(const DrawCommand& command) {
    const Rect& source = command.sourceRect;
    const float width = command.rotated ? source.size.height : source.size.width;
    const float height = command.rotated ? source.size.width : source.size.height;
    return {static_cast<int>(std::lround(source.origin.x)), static_cast<int>(std::lround(source.origin.y)),
            static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

// Mirroring comes from the sprite's own flag and from negative scales on the
// way to the screen; a rotated frame is mirrored before it is turned back,
// so its axes swap.
SDL_RendererFlip flipOf(const DrawCommand& command) {
    const bool horizontal = command.flippedX != (command.transform.a < 0);
    const bool vertical = command.transform.d < 0;
    const bool alongTextureX = command.rotated ? vertical : horizontal;
    const bool alongTextureY = command.rotated ? horizontal : vertical;
    return static_cast<SDL_RendererFlip>((alongTextureX ? SDL_FLIP_HORIZONTAL : 0) |
                                         (alongTextureY ? SDL_FLIP_VERTICAL : 0));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFontCache& fonts)
    : renderer_(renderer),
      textures_(renderer),
      texts_(renderer, fonts),
      viewport_(kDesignSize, static_cast<int>(kDesignSize.width), static_cast<int>(kDesignSize.height)),
      premultipliedInOnePass_(supportsPremultipliedBlending(renderer)) {}

void SdlRenderer::render(const DrawList& drawList) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    viewport_ = StretchViewport(kDesignSize, width, height);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    textures_.upload(kUploadSecondsPerFrame);
    paint(drawList);
    drawStatistics();
    texts_.endFrame();
    SDL_RenderPresent(renderer_);
}

void SdlRenderer::prepare(const std::string& picture, bool premultiplied, bool keep) {
    textures_.request(picture, premultiplied && !premultipliedInOnePass_);
    if (keep) kept_.insert(picture);
}

void SdlRenderer::prepareTexts(const DrawList& drawList) {
    for (std::size_t i = 0; i < drawList.size(); ++i) {
        if (drawList[i].kind == DrawCommand::Kind::Text) texts_.find(drawList[i], viewport_.getScaleY());
    }
}

void SdlRenderer::prepareWhenIdle(const std::string& picture, bool premultiplied) {
    textures_.requestWhenIdle(picture, premultiplied && !premultipliedInOnePass_);
}

bool SdlRenderer::isPictureReady(const std::string& picture) const { return textures_.isReady(picture); }

void SdlRenderer::waitUntilPictureReady(const std::string& picture) { textures_.complete(picture); }

void SdlRenderer::releasePicturesNotIn(const std::set<std::string>& inUse) {
    for (const std::string& name : textures_.names()) {
        if (kept_.count(name) == 0 && inUse.count(name) == 0) textures_.release(name);
    }
}

void SdlRenderer::setStatisticsText(const std::string& text, const std::string& font) {
    statisticsText_.kind = DrawCommand::Kind::Text;
    statisticsText_.text = text;
    statisticsText_.font = font;
    statisticsText_.fontSize = kStatisticsFontSize;
    statisticsText_.quad = kStatisticsBox;
    statisticsText_.color = kStatisticsColor;
    statisticsText_.vAlignment = TextVAlignment::Center;
}

void SdlRenderer::drawStatistics() {
    if (statisticsText_.text.empty()) return;
    DrawCommand strip;
    strip.kind = DrawCommand::Kind::FadeRect;
    strip.quad = kStatisticsStrip;
    strip.color = Color3B{0, 0, 0};
    strip.opacity = kStatisticsStripOpacity;
    drawFade(strip);
    drawText(statisticsText_);
}

void SdlRenderer::drawPicture(const DrawCommand& command) {
    const SdlTextureCache::Picture* picture = textures_.find(command.texture);
    if (!picture) return;
    SDL_Rect source = sourcePixels(command);
    const SDL_FRect target = toPixels(command.getScreenRect());
    // Where every pixel is opaque the two blendings agree.
    const bool premultiplied = command.blend == BlendMode::Premultiplied && picture->translucent;
    if (premultiplied && !premultipliedInOnePass_) {
        drawPremultipliedAsStraight(command, source, target);
        return;
    }
    SDL_Texture* texture = textures_.findPlain(command.texture, source);
    if (!texture) return;
    if (premultiplied) {
        // The picture's colours carry its alpha, so opacity must scale them too.
        const Color3B faded = {scaled(command.color.r, command.opacity), scaled(command.color.g, command.opacity),
                               scaled(command.color.b, command.opacity)};
        modulate(texture, faded, command.opacity, premultipliedBlendMode());
    } else {
        modulate(texture, command.color, command.opacity, SDL_BLENDMODE_BLEND);
    }
    copy(texture, source, target, command);
}

// One pass from the picture's straight-alpha copy: the colours come out as
// premultiplied blending gives them, within a step of rounding.
void SdlRenderer::drawPremultipliedAsStraight(const DrawCommand& command, SDL_Rect source, const SDL_FRect& target) {
    SDL_Texture* straight = textures_.findStraightCopy(command.texture, source);
    if (!straight) return;
    modulate(straight, command.color, command.opacity, SDL_BLENDMODE_BLEND);
    copy(straight, source, target, command);
}

void SdlRenderer::copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                       const DrawCommand& command) {
    const SDL_RendererFlip flip = flipOf(command);
    if (!command.rotated && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, texture, &source, &target);
        return;
    }
    if (!command.rotated) {
        SDL_RenderCopyExF(renderer_, texture, &source, &target, 0, nullptr, flip);
        return;
    }
    // Turning happens about the centre, so the target is given as the frame
    // lies in the texture: width and height swapped.
    const SDL_FRect turned = {target.x + (target.w - target.h) / 2, target.y + (target.h - target.w) / 2, target.h,
                              target.w};
    SDL_RenderCopyExF(renderer_, texture, &source, &turned, kUnrotateDegrees, nullptr, flip);
}

// Text is drawn at the screen's own vertical density so it stays sharp on a
// big or high-density window; the stretch on x is left to the copy.
void SdlRenderer::drawText(const DrawCommand& command) {
    const SdlTextCache::Block* block = texts_.find(command, viewport_.getScaleY());
    if (!block) return;
    const SDL_FRect target = toPixels(block->screenRect(command));
    modulate(block->texture, command.color, command.opacity, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer_, block->texture, nullptr, &target);
}

void SdlRenderer::drawFade(const DrawCommand& command) {
    const SDL_FRect target = toPixels(command.getScreenRect());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, command.color.r, command.color.g, command.color.b, command.opacity);
    SDL_RenderFillRectF(renderer_, &target);
}

SDL_FRect SdlRenderer::toPixels(const Rect& designRect) const {
    const Vec2 topLeft = viewport_.toSurface(Vec2(designRect.getMinX(), designRect.getMaxY()));
    return {topLeft.x, topLeft.y, designRect.size.width * viewport_.getScaleX(),
            designRect.size.height * viewport_.getScaleY()};
}

}  // namespace engine
