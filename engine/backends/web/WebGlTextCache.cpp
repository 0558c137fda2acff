/*
 * Draws a label's lines into one bitmap and uploads it as a texture, on request of the base class,
 * which is given one function to make a texture and one to delete it. The bitmap is white with the
 * glyph coverage as alpha, so the label's colour is applied at drawing time.
 */
#include "engine/backends/web/WebGlTextCache.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

#include "engine/backends/TextBlock.h"
#include "engine/backends/web/StbFontCache.h"
#include "engine/backends/web/WebGlTextureCache.h"
#include "engine/scene/DrawCommand.h"

namespace engine {

WebGlTextCache::WebGlTextCache(StbFontCache& fonts)
    : LabelTextureCache([this](const DrawCommand& command, int pixelSize) { return draw(command, pixelSize); },
                        [](unsigned int texture) { glDeleteTextures(1, &texture); }),
      fonts_(fonts) {}

// The lines rendered one under the other, as StbTextMeasurer measures them.
WebGlTextCache::Block WebGlTextCache::draw(const DrawCommand& command, int pixelSize) const {
    Block block;
    const StbFont* font = fonts_.find(command.font);
    if (!font) return block;
    const std::vector<std::string> lines = TextBlock::splitLines(command.text);
    std::vector<int> widths;
    for (const std::string& line : lines) widths.push_back(font->lineWidth(line, pixelSize));
    // Needs at least one line, as an empty list has no maximum to read.
    const int blockWidth = *std::max_element(widths.begin(), widths.end());
    const int lineHeight = font->lineHeight(pixelSize);
    if (blockWidth <= 0 || lineHeight <= 0) return block;
    const int blockHeight = lineHeight * static_cast<int>(lines.size());
    std::vector<unsigned char> coverage(static_cast<std::size_t>(blockWidth * blockHeight), 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        unsigned char* lineStart = coverage.data() + static_cast<std::size_t>(lineHeight) * i * blockWidth;
        font->drawLine(lines[i], pixelSize, lineStart, blockWidth,
                       TextBlock::lineOffset(command.hAlignment, blockWidth, widths[i]));
    }
    // Colour stays white even at zero alpha, so linear filtering does not darken the edges of the
    // letters.
    std::vector<unsigned char> pixels(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) pixels[i * 4 + 3] = coverage[i];
    block.texture = WebGlTextureCache::upload(pixels.data(), blockWidth, blockHeight);
    block.width = blockWidth;
    block.height = blockHeight;
    return block;
}

}  // namespace engine
