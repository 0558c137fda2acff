#pragma once

#include "engine/backends/LabelTextureCache.h"

namespace engine {

class StbFontCache;

// The labels' textures, rasterised with stb_truetype into WebGL textures.
class WebGlTextCache : public LabelTextureCache<unsigned int> {
public:
    explicit WebGlTextCache(StbFontCache& fonts);

private:
    Block draw(const DrawCommand& command, int pixelSize) const;

    StbFontCache& fonts_;
};

}  // namespace engine
