#pragma once

#include <map>
#include <string>

#include "engine/scene/TextAlignment.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Node;
class SdlFontCache;
struct DrawCommand;

// The texture of each label on screen, white on transparent so colour and
// opacity apply when it is drawn. A label's texture is made again only when
// its text, font, size or line alignment change, or when the screen's pixel
// density does; labels not drawn for a while give theirs back.
class SdlTextCache {
public:
    struct Block {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // Texture pixels per design unit of the font size.
        float pixelsPerUnit = 1;
    };

    SdlTextCache(SDL_Renderer* renderer, SdlFontCache& fonts);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The texture of a text command drawn at `pixelsPerUnit`; null when
    // there is nothing to draw (an empty text, a font that cannot be opened).
    const Block* find(const DrawCommand& command, float pixelsPerUnit);
    // Called once per drawn frame, after the last find().
    void endFrame();
    void clear();

    // How many textures have been made so far.
    unsigned long long getTexturesMade() const { return texturesMade_; }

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

    bool matches(const Entry& entry, const DrawCommand& command, int pixelSize) const;
    void remake(Entry& entry, const DrawCommand& command, int pixelSize);

    SDL_Renderer* renderer_;
    SdlFontCache& fonts_;
    std::map<const Node*, Entry> entries_;
    unsigned long long frame_ = 0;
    unsigned long long texturesMade_ = 0;
};

}  // namespace engine
