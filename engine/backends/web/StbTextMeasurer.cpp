/*
 * Measures a block of text line by line with the cached font.
 */
#include "engine/backends/web/StbTextMeasurer.h"

#include <algorithm>

#include "engine/backends/TextBlock.h"
#include "engine/backends/web/StbFontCache.h"

namespace engine {

Size StbTextMeasurer::measureText(const std::string& text, const std::string& fontFile, float fontSize) const {
    const StbFont* font = fonts_.find(fontFile);
    if (!font) return Size();
    const int pixels = TextBlock::pixelSize(fontSize);
    int widest = 0;
    const std::vector<std::string> lines = TextBlock::splitLines(text);
    for (const std::string& line : lines) widest = std::max(widest, font->lineWidth(line, pixels));
    return Size(static_cast<float>(widest), static_cast<float>(font->lineHeight(pixels) * static_cast<int>(lines.size())));
}

}  // namespace engine
