#pragma once

#include <map>
#include <string>

#include "engine/scene/TextAlignment.h"

namespace engine {

class Node;
class StbFontCache;
struct DrawCommand;

// The texture of each label on screen, white on transparent so colour and
// opacity apply when it is drawn, rasterised at the screen's vertical pixel
// density. A label's texture is made again only when its text, font, size
// or line alignment change, or the density does; labels not drawn for a
// while give theirs back.
class WebGlTextCache {
public:
    struct Block {
        unsigned int texture = 0;
        int width = 0;
        int height = 0;
        // Texture pixels per design unit of the font size.
        float pixelsPerUnit = 1;
    };

    explicit WebGlTextCache(StbFontCache& fonts) : fonts_(fonts) {}
    ~WebGlTextCache();
    WebGlTextCache(const WebGlTextCache&) = delete;
    WebGlTextCache& operator=(const WebGlTextCache&) = delete;

    // Null when there is nothing to draw (an empty text, a missing font).
    const Block* find(const DrawCommand& command, float pixelsPerUnit);
    // Called once per drawn frame, after the last find().
    void endFrame();

private:
    struct Entry {
        std::string text;
        std::string font;
        float fontSize = 0;
        TextHAlignment alignment = TextHAlignment::Left;
        int pixelSize = 0;
        unsigned long long lastFrame = 0;
        Block block;
    };

    static bool matches(const Entry& entry, const DrawCommand& command, int pixelSize);
    void remake(Entry& entry, const DrawCommand& command, int pixelSize);

    StbFontCache& fonts_;
    std::map<const Node*, Entry> entries_;
    unsigned long long frame_ = 0;
};

}  // namespace engine
