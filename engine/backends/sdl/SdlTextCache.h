#pragma once

#include "engine/backends/LabelTextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlFontCache;

// The labels' textures, drawn with SDL_ttf into SDL textures.
class SdlTextCache : public LabelTextureCache<SDL_Texture*> {
public:
    SdlTextCache(SDL_Renderer* renderer, SdlFontCache& fonts);

    // How many textures have been made so far.
    unsigned long long getTexturesMade() const { return texturesMade_; }

private:
    Block draw(const DrawCommand& command, int pixelSize);

    SDL_Renderer* renderer_;
    SdlFontCache& fonts_;
    unsigned long long texturesMade_ = 0;
};

}  // namespace engine
