/*
 * Measures a text as a block: as wide as its widest line and as tall as the line count times the
 * font's line skip. lineWidths() and lineHeight() are shared with the text rendering, so changing
 * either one moves both the measured box and the drawn lines.
 */
#include "engine/backends/sdl/SdlTextMeasurer.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/backends/TextBlock.h"
#include "engine/backends/sdl/SdlFontCache.h"

namespace engine {

Size SdlTextMeasurer::measureText(const std::string& text, const std::string& fontFile, float fontSize) const {
    TTF_Font* font = fonts_.find(fontFile, TextBlock::pixelSize(fontSize));
    if (!font) return Size();
    const std::vector<std::string> lines = TextBlock::splitLines(text);
    const std::vector<int> widths = lineWidths(font, lines);
    const int widest = *std::max_element(widths.begin(), widths.end());
    return Size(static_cast<float>(widest), static_cast<float>(lineHeight(font) * static_cast<int>(lines.size())));
}

std::vector<int> SdlTextMeasurer::lineWidths(TTF_Font* font, const std::vector<std::string>& lines) {
    std::vector<int> widths;
    for (const std::string& line : lines) {
        int width = 0;
        int height = 0;
        // An empty line still adds a 0, which keeps widths and lines matched by index.
        if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &width, &height);
        widths.push_back(width);
    }
    return widths;
}

int SdlTextMeasurer::lineHeight(TTF_Font* font) { return TTF_FontLineSkip(font); }

}  // namespace engine
