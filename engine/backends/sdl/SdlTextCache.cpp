#include "engine/backends/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/backends/TextBlock.h"
#include "engine/backends/sdl/SdlFontCache.h"
#include "engine/backends/sdl/SdlTextMeasurer.h"
#include "engine/core/Log.h"
#include "engine/scene/DrawCommand.h"

namespace engine {

namespace {

// A label hidden for a moment (a blinking notice) keeps its texture.
constexpr unsigned long long kFramesKeptUnused = 120;

// The lines rendered one under the other into one transparent surface, as
// SdlTextMeasurer measures them.
SDL_Surface* renderLines(TTF_Font* font, const std::string& text, TextHAlignment alignment) {
    const std::vector<std::string> lines = TextBlock::splitLines(text);
    const std::vector<int> widths = SdlTextMeasurer::lineWidths(font, lines);
    const int blockWidth = *std::max_element(widths.begin(), widths.end());
    const int lineHeight = SdlTextMeasurer::lineHeight(font);
    if (blockWidth <= 0 || lineHeight <= 0) return nullptr;
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, blockWidth, lineHeight * static_cast<int>(lines.size()),
                                                        32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return nullptr;
    const SDL_Color white = {255, 255, 255, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, lines[i].c_str(), white);
        if (!line) continue;
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_Rect place = {TextBlock::lineOffset(alignment, blockWidth, widths[i]), lineHeight * static_cast<int>(i),
                          line->w, line->h};
        SDL_BlitSurface(line, nullptr, block, &place);
        SDL_FreeSurface(line);
    }
    return block;
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlFontCache& fonts) : renderer_(renderer), fonts_(fonts) {}

SdlTextCache::~SdlTextCache() { clear(); }

const SdlTextCache::Block* SdlTextCache::find(const DrawCommand& command, float pixelsPerUnit) {
    const int pixelSize = TextBlock::pixelSize(command.fontSize * pixelsPerUnit);
    Entry& entry = entries_[command.node];
    entry.lastFrame = frame_;
    if (!matches(entry, command, pixelSize)) remake(entry, command, pixelSize);
    return entry.block.texture ? &entry.block : nullptr;
}

void SdlTextCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastFrame < kFramesKeptUnused) {
            ++it;
            continue;
        }
        if (it->second.block.texture) SDL_DestroyTexture(it->second.block.texture);
        it = entries_.erase(it);
    }
    ++frame_;
}

void SdlTextCache::clear() {
    for (auto& entry : entries_) {
        if (entry.second.block.texture) SDL_DestroyTexture(entry.second.block.texture);
    }
    entries_.clear();
}

bool SdlTextCache::matches(const Entry& entry, const DrawCommand& command, int pixelSize) const {
    return entry.pixelSize == pixelSize && entry.text == command.text && entry.font == command.font &&
           entry.fontSize == command.fontSize && entry.alignment == command.hAlignment;
}

void SdlTextCache::remake(Entry& entry, const DrawCommand& command, int pixelSize) {
    if (entry.block.texture) SDL_DestroyTexture(entry.block.texture);
    entry.block = Block();
    entry.text = command.text;
    entry.font = command.font;
    entry.fontSize = command.fontSize;
    entry.alignment = command.hAlignment;
    entry.pixelSize = pixelSize;
    TTF_Font* font = fonts_.find(command.font, pixelSize);
    if (!font) return;
    SDL_Surface* surface = renderLines(font, command.text, command.hAlignment);
    if (!surface) return;
    entry.block.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.block.width = surface->w;
    entry.block.height = surface->h;
    entry.block.pixelsPerUnit = static_cast<float>(pixelSize) / std::max(command.fontSize, 1e-3f);
    SDL_FreeSurface(surface);
    if (!entry.block.texture) {
        Log::warning(std::string("Cannot make a text texture: ") + SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(entry.block.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.block.texture, SDL_ScaleModeLinear);
    ++texturesMade_;
}

}  // namespace engine
