#include "engine/backends/web/WebGlTextCache.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

#include "engine/backends/TextBlock.h"
#include "engine/backends/web/StbFontCache.h"
#include "engine/backends/web/WebGlTextureCache.h"
#include "engine/scene/DrawCommand.h"

namespace engine {

namespace {

// A label hidden for a moment (a blinking notice) keeps its texture.
constexpr unsigned long long kFramesKeptUnused = 120;

void releaseTexture(WebGlTextCache::Block& block) {
    if (block.texture) glDeleteTextures(1, &block.texture);
    block = WebGlTextCache::Block();
}

}  // namespace

WebGlTextCache::~WebGlTextCache() {
    for (auto& entry : entries_) releaseTexture(entry.second.block);
}

const WebGlTextCache::Block* WebGlTextCache::find(const DrawCommand& command, float pixelsPerUnit) {
    const int pixelSize = TextBlock::pixelSize(command.fontSize * pixelsPerUnit);
    Entry& entry = entries_[command.node];
    entry.lastFrame = frame_;
    if (!matches(entry, command, pixelSize)) remake(entry, command, pixelSize);
    return entry.block.texture ? &entry.block : nullptr;
}

void WebGlTextCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastFrame < kFramesKeptUnused) {
            ++it;
            continue;
        }
        releaseTexture(it->second.block);
        it = entries_.erase(it);
    }
    ++frame_;
}

bool WebGlTextCache::matches(const Entry& entry, const DrawCommand& command, int pixelSize) {
    return entry.pixelSize == pixelSize && entry.text == command.text && entry.font == command.font &&
           entry.fontSize == command.fontSize && entry.alignment == command.hAlignment;
}

// The lines rendered one under the other, as StbTextMeasurer measures them.
void WebGlTextCache::remake(Entry& entry, const DrawCommand& command, int pixelSize) {
    releaseTexture(entry.block);
    entry.text = command.text;
    entry.font = command.font;
    entry.fontSize = command.fontSize;
    entry.alignment = command.hAlignment;
    entry.pixelSize = pixelSize;
    const StbFont* font = fonts_.find(command.font);
    if (!font) return;
    const std::vector<std::string> lines = TextBlock::splitLines(command.text);
    std::vector<int> widths;
    for (const std::string& line : lines) widths.push_back(font->lineWidth(line, pixelSize));
    const int blockWidth = *std::max_element(widths.begin(), widths.end());
    const int lineHeight = font->lineHeight(pixelSize);
    if (blockWidth <= 0 || lineHeight <= 0) return;
    const int blockHeight = lineHeight * static_cast<int>(lines.size());
    std::vector<unsigned char> coverage(static_cast<std::size_t>(blockWidth * blockHeight), 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        unsigned char* lineStart = coverage.data() + static_cast<std::size_t>(lineHeight) * i * blockWidth;
        font->drawLine(lines[i], pixelSize, lineStart, blockWidth,
                       TextBlock::lineOffset(command.hAlignment, blockWidth, widths[i]));
    }
    std::vector<unsigned char> pixels(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) pixels[i * 4 + 3] = coverage[i];
    entry.block.texture = WebGlTextureCache::upload(pixels.data(), blockWidth, blockHeight);
    entry.block.width = blockWidth;
    entry.block.height = blockHeight;
    entry.block.pixelsPerUnit = static_cast<float>(pixelSize) / std::max(command.fontSize, 1e-3f);
}

}  // namespace engine
