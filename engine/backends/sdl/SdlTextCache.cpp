/*
 * Turns a label's draw command into an SDL texture: the font is looked up at the asked pixel size,
 * the lines are rendered into one surface, and that surface is uploaded and freed. The base class
 * reaches draw() and the texture's destruction through the two callbacks given to its constructor.
 */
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

// The lines rendered one under the other into one transparent surface, as
// SdlTextMeasurer measures them.
SDL_Surface* renderLines(TTF_Font* font, const std::string& text, TextHAlignment alignment) {
    const std::vector<std::string> lines = TextBlock::splitLines(text);
    const std::vector<int> widths = SdlTextMeasurer::lineWidths(font, lines);
    // Dereferencing the result needs at least one line from splitLines(). A text of only empty
    // lines has width 0 and yields no surface.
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
        // Copies the glyphs' alpha as it is. Blending onto the transparent block would already
        // darken the soft edges, and drawing the texture would then blend them a second time.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        // Rows go by line index, so a skipped empty line still keeps its height: at 20 pixels a
        // line, the third starts at 40.
        SDL_Rect place = {TextBlock::lineOffset(alignment, blockWidth, widths[i]), lineHeight * static_cast<int>(i),
                          line->w, line->h};
        SDL_BlitSurface(line, nullptr, block, &place);
        SDL_FreeSurface(line);
    }
    return block;
}

}  // namespace

// The callbacks capture this before renderer_ and fonts_ are set, so they must not run until
// construction is over.
SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlFontCache& fonts)
    : LabelTextureCache([this](const DrawCommand& command, int pixelSize) { return draw(command, pixelSize); },
                        [](SDL_Texture* texture) { SDL_DestroyTexture(texture); }),
      renderer_(renderer),
      fonts_(fonts) {}

SdlTextCache::Block SdlTextCache::draw(const DrawCommand& command, int pixelSize) {
    Block block;
    TTF_Font* font = fonts_.find(command.font, pixelSize);
    if (!font) return block;
    SDL_Surface* surface = renderLines(font, command.text, command.hAlignment);
    if (!surface) return block;
    block.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    block.width = surface->w;
    block.height = surface->h;
    SDL_FreeSurface(surface);
    // The size is already filled in here, so a failed upload shows only in the null texture, and
    // it is not counted in texturesMade_.
    if (!block.texture) {
        Log::warning(std::string("Cannot make a text texture: ") + SDL_GetError());
        return block;
    }
    SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(block.texture, SDL_ScaleModeLinear);
    ++texturesMade_;
    return block;
}

}  // namespace engine
