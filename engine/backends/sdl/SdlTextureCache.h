#pragma once

#include <map>
#include <set>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// The pictures one SDL renderer has turned into textures, by the name a draw
// command gives: an in-memory Texture's key or a content file. Each picture
// is decoded once; one that cannot be had is remembered as missing and
// reported once.
class SdlTextureCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // Some pixel is not fully opaque. Blending modes only differ there.
        bool translucent = false;
    };

    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Null for a picture that cannot be loaded.
    const Picture* find(const std::string& name);
    // A premultiplied picture with its colours divided back by alpha: drawn
    // with the usual blending it gives what premultiplied blending would,
    // where the renderer cannot blend that way.
    SDL_Texture* findStraightCopy(const std::string& name);
    void clear();
    // Destroys the picture's textures; the next find() decodes it again.
    void release(const std::string& name);
    // The names of the pictures decoded so far, missing ones included.
    std::set<std::string> names() const;

private:
    SDL_Surface* decode(const std::string& name) const;
    SDL_Texture* makeTexture(SDL_Surface* surface) const;

    SDL_Renderer* renderer_;
    std::map<std::string, Picture> pictures_;
    std::map<std::string, SDL_Texture*> straightCopies_;
};

}  // namespace engine
