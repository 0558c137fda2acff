#include "engine/backends/sdl/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/Texture.h"

namespace engine {

namespace {

// The format software rendering blends fastest, and the one screenshots use.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr Uint32 kAlphaMask = 0xff000000u;

// Calls `visit` with each pixel of a locked kPixelFormat surface.
template <typename Visit>
void forEachPixel(SDL_Surface* surface, Visit visit) {
    for (int y = 0; y < surface->h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch);
        for (int x = 0; x < surface->w; ++x) visit(row[x]);
    }
}

bool hasTranslucentPixel(SDL_Surface* surface) {
    bool translucent = false;
    forEachPixel(surface, [&translucent](Uint32& pixel) {
        translucent = translucent || (pixel & kAlphaMask) != kAlphaMask;
    });
    return translucent;
}

}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlTextureCache::~SdlTextureCache() { clear(); }

const SdlTextureCache::Picture* SdlTextureCache::find(const std::string& name) {
    const auto found = pictures_.find(name);
    if (found != pictures_.end()) return found->second.texture ? &found->second : nullptr;
    Picture& picture = pictures_[name];
    SDL_Surface* surface = decode(name);
    if (!surface) return nullptr;
    picture.width = surface->w;
    picture.height = surface->h;
    picture.translucent = hasTranslucentPixel(surface);
    picture.texture = makeTexture(surface);
    SDL_FreeSurface(surface);
    return picture.texture ? &picture : nullptr;
}

SDL_Texture* SdlTextureCache::findOpaqueCopy(const std::string& name) {
    const auto found = opaqueCopies_.find(name);
    if (found != opaqueCopies_.end()) return found->second;
    SDL_Texture*& copy = opaqueCopies_[name];
    SDL_Surface* surface = decode(name);
    if (!surface) return nullptr;
    forEachPixel(surface, [](Uint32& pixel) { pixel |= kAlphaMask; });
    copy = makeTexture(surface);
    SDL_FreeSurface(surface);
    return copy;
}

void SdlTextureCache::clear() {
    for (auto& entry : pictures_) {
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    }
    for (auto& entry : opaqueCopies_) {
        if (entry.second) SDL_DestroyTexture(entry.second);
    }
    pictures_.clear();
    opaqueCopies_.clear();
}

// An in-memory texture wins over a content file of the same name, as the
// scene graph promises.
SDL_Surface* SdlTextureCache::decode(const std::string& name) const {
    SDL_Surface* decoded = nullptr;
    if (const Texture* texture = Texture::find(name)) {
        const std::vector<unsigned char>& bytes = texture->getData();
        decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    } else {
        const std::string path = FileUtils::getInstance().fullPathForFilename(name);
        decoded = path.empty() ? nullptr : IMG_Load(path.c_str());
    }
    if (!decoded) {
        Log::warning("Cannot load picture '" + name + "': " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, kPixelFormat, 0);
    SDL_FreeSurface(decoded);
    if (!converted) Log::warning("Cannot convert picture '" + name + "': " + SDL_GetError());
    return converted;
}

SDL_Texture* SdlTextureCache::makeTexture(SDL_Surface* surface) const {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!texture) {
        Log::warning(std::string("Cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace engine
