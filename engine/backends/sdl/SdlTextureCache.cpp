#include "engine/backends/sdl/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/Texture.h"

namespace engine {

namespace {

// The format software rendering blends fastest, and the one screenshots use.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr Uint32 kAlphaMask = 0xff000000u;
constexpr Uint32 kChannel = 0xffu;
constexpr int kAlphaShift = 24;
constexpr int kRedShift = 16;
constexpr int kGreenShift = 8;
constexpr int kBlueShift = 0;

// Calls `visit` with each pixel of a locked kPixelFormat surface.
template <typename Visit>
void forEachPixel(SDL_Surface* surface, Visit visit) {
    for (int y = 0; y < surface->h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch);
        for (int x = 0; x < surface->w; ++x) visit(row[x]);
    }
}

// A premultiplied pixel's colours divided back by its alpha, rounded; a
// pixel with no alpha keeps no colour.
Uint32 straightAlpha(Uint32 pixel) {
    const Uint32 alpha = pixel >> kAlphaShift;
    if (alpha == 0) return 0;
    Uint32 straight = pixel & kAlphaMask;
    for (const int shift : {kRedShift, kGreenShift, kBlueShift}) {
        const Uint32 channel = (pixel >> shift) & kChannel;
        straight |= std::min<Uint32>(kChannel, (channel * kChannel + alpha / 2) / alpha) << shift;
    }
    return straight;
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

SDL_Texture* SdlTextureCache::findStraightCopy(const std::string& name) {
    const auto found = straightCopies_.find(name);
    if (found != straightCopies_.end()) return found->second;
    SDL_Texture*& copy = straightCopies_[name];
    SDL_Surface* surface = decode(name);
    if (!surface) return nullptr;
    forEachPixel(surface, [](Uint32& pixel) { pixel = straightAlpha(pixel); });
    copy = makeTexture(surface);
    SDL_FreeSurface(surface);
    return copy;
}

void SdlTextureCache::clear() {
    for (auto& entry : pictures_) {
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    }
    for (auto& entry : straightCopies_) {
        if (entry.second) SDL_DestroyTexture(entry.second);
    }
    pictures_.clear();
    straightCopies_.clear();
}

void SdlTextureCache::release(const std::string& name) {
    const auto picture = pictures_.find(name);
    if (picture != pictures_.end()) {
        if (picture->second.texture) SDL_DestroyTexture(picture->second.texture);
        pictures_.erase(picture);
    }
    const auto straight = straightCopies_.find(name);
    if (straight != straightCopies_.end()) {
        if (straight->second) SDL_DestroyTexture(straight->second);
        straightCopies_.erase(straight);
    }
}

std::set<std::string> SdlTextureCache::names() const {
    std::set<std::string> names;
    for (const auto& entry : pictures_) names.insert(entry.first);
    for (const auto& entry : straightCopies_) names.insert(entry.first);
    return names;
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
