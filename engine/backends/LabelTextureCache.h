#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/backends/TextBlock.h"
#include "engine/core/Geometry.h"
#include "engine/scene/DrawCommand.h"
#include "engine/scene/TextAlignment.h"

namespace engine {

class Node;

// The texture of each label on screen, white on transparent so colour and
// opacity apply when it is drawn. A label's texture is made again only when
// its text, font, size or line alignment change, or when the screen's pixel
// density does; labels not drawn for a while give theirs back. `Texture` is
// the backend's handle to a texture; one that converts to false is none.
template <typename Texture>
class LabelTextureCache {
public:
    struct Block {
        Texture texture{};
        int width = 0;
        int height = 0;
        // Texture pixels per design unit of the font size.
        float pixelsPerUnit = 1;

        // Where the block lands on the design screen: placed in the
        // command's box by its alignment, then carried by its transform.
        Rect screenRect(const DrawCommand& command) const {
            const Size size(width / pixelsPerUnit, height / pixelsPerUnit);
            return command.transform.apply(
                TextBlock::place(command.quad, size, command.hAlignment, command.vAlignment));
        }
    };
    // Draws a text command's lines at `pixelSize` into a new texture and
    // gives its handle, width and height; no handle when it cannot.
    using Draw = std::function<Block(const DrawCommand& command, int pixelSize)>;
    using Release = std::function<void(Texture texture)>;

    LabelTextureCache(Draw draw, Release release) : draw_(std::move(draw)), release_(std::move(release)) {}
    ~LabelTextureCache() { clear(); }
    LabelTextureCache(const LabelTextureCache&) = delete;
    LabelTextureCache& operator=(const LabelTextureCache&) = delete;

    // The texture of a text command drawn at `pixelsPerUnit`; null when
    // there is nothing to draw (an empty text, a font that cannot be opened).
    const Block* find(const DrawCommand& command, float pixelsPerUnit) {
        const int pixelSize = TextBlock::pixelSize(command.fontSize * pixelsPerUnit);
        Entry& entry = entries_[command.node];
        entry.lastFrame = frame_;
        if (!matches(entry, command, pixelSize)) remake(entry, command, pixelSize);
        return entry.block.texture ? &entry.block : nullptr;
    }

    // Called once per drawn frame, after the last find().
    void endFrame() {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (frame_ - it->second.lastFrame < kFramesKeptUnused) {
                ++it;
                continue;
            }
            releaseBlock(it->second.block);
            it = entries_.erase(it);
        }
        ++frame_;
    }

    void clear() {
        for (auto& entry : entries_) releaseBlock(entry.second.block);
        entries_.clear();
    }

private:
    // A label hidden for a moment (a blinking notice) keeps its texture.
    static constexpr unsigned long long kFramesKeptUnused = 120;

    struct Entry {
        std::string text;
        std::string font;
        float fontSize = 0;
        TextHAlignment alignment = TextHAlignment::Left;
        int pixelSize = 0;
        unsigned long long lastFrame = 0;
        Block block;
    };

    static bool matches(const Entry& entry, const DrawCommand& command, int pixelSize) {
        return entry.pixelSize == pixelSize && entry.text == command.text && entry.font == command.font &&
               entry.fontSize == command.fontSize && entry.alignment == command.hAlignment;
    }

    void remake(Entry& entry, const DrawCommand& command, int pixelSize) {
        releaseBlock(entry.block);
        entry.text = command.text;
        entry.font = command.font;
        entry.fontSize = command.fontSize;
        entry.alignment = command.hAlignment;
        entry.pixelSize = pixelSize;
        entry.block = draw_(command, pixelSize);
        entry.block.pixelsPerUnit = static_cast<float>(pixelSize) / std::max(command.fontSize, 1e-3f);
    }

    void releaseBlock(Block& block) {
        if (block.texture) release_(block.texture);
        block = Block();
    }

    Draw draw_;
    Release release_;
    std::map<const Node*, Entry> entries_;
    unsigned long long frame_ = 0;
};

}  // namespace engine
