#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// The pictures drawn so far as WebGL textures, by the name a draw command
// gives: an in-memory Texture's key or a content file. Each is decoded once
// with stb_image, straight alpha as on desktop; one that cannot be had is
// remembered as missing and reported once.
class WebGlTextureCache {
public:
    struct Picture {
        unsigned int texture = 0;
        int width = 0;
        int height = 0;
    };

    WebGlTextureCache() = default;
    ~WebGlTextureCache();
    WebGlTextureCache(const WebGlTextureCache&) = delete;
    WebGlTextureCache& operator=(const WebGlTextureCache&) = delete;

    // Null for a picture that cannot be loaded.
    const Picture* find(const std::string& name);
    // A texture of RGBA pixels, straight alpha, filtered linearly and
    // clamped at its edges.
    static unsigned int upload(const unsigned char* pixels, int width, int height);

private:
    bool readBytes(const std::string& name, std::vector<unsigned char>& bytes) const;

    std::map<std::string, Picture> pictures_;
};

}  // namespace engine
