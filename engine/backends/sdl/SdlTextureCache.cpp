#include "engine/backends/sdl/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <iterator>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstddef>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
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

// Two threads: the loading screen's sheets and a level's area pictures
// decode side by side, and the machine keeps cores for the game and sound.
constexpr unsigned kLoaderThreads = 2;
// The pixels one step of an upload copies or makes a texture of: a
// megabyte, well under a millisecond to copy and a few to make, so that a
// frame's budget is kept to within a step; also the size bands are cut to.
constexpr std::size_t kBandPixels = std::size_t{256} * 1024;
constexpr int kOwnMappingBytes = 1024 * 1024;

// Pictures and textures of a megabyte or more get mappings of their own,
// which go back to the system the moment they are freed. Left to itself the
// allocator raises that bound past the first sheet freed, and the sheets of
// one level after another, decoded on the loader threads and uploaded on
// the main one, leave holes in its heaps that it keeps: 20 to 40 MB over a
// campaign.
void mapPixelsApart() {
#ifdef __GLIBC__
    static const bool set = mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes) != 0;
    (void)set;
#endif
}

// Calls `visit` with each pixel of a locked kPixelFormat surface.
template <typename Visit>
void forEachPixel(SDL_Surface* surface, Visit visit) {
    for (int y = 0; y < surface->h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch);
        for (int x = 0; x < surface->w; ++x) visit(row[x]);
    }
}

// What the PNG decoder gives: the same four bytes a pixel as kPixelFormat,
// with red and blue the other way round.
constexpr Uint32 kDecodedPngFormat = SDL_PIXELFORMAT_ABGR8888;
constexpr Uint32 kRedAndBlue = (kChannel << kRedShift) | (kChannel << kBlueShift);

// Swaps red and blue where they lie and looks at the same pixels as
// kPixelFormat, rather than converting into a second copy: a sheet being
// decoded takes its size once, not twice. The result frees `decoded`; null
// leaves it untouched.
std::shared_ptr<SDL_Surface> reorderedInPlace(SDL_Surface* decoded) {
    SDL_Surface* view =
        SDL_CreateRGBSurfaceWithFormatFrom(decoded->pixels, decoded->w, decoded->h, 32, decoded->pitch, kPixelFormat);
    if (!view) return nullptr;
    forEachPixel(decoded, [](Uint32& pixel) {
        pixel = (pixel & ~kRedAndBlue) | ((pixel >> kRedShift) & kChannel) | ((pixel & kChannel) << kRedShift);
    });
    return std::shared_ptr<SDL_Surface>(view, [decoded](SDL_Surface* surface) {
        SDL_FreeSurface(surface);
        SDL_FreeSurface(decoded);
    });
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

void destroyBands(SdlTextureCache::Bands& bands) {
    for (const SdlTextureCache::Band& band : bands) SDL_DestroyTexture(band.texture);
    bands.clear();
}

bool hasTranslucentPixel(SDL_Surface* surface) {
    bool translucent = false;
    forEachPixel(surface,
                 [&translucent](Uint32& pixel) { translucent = translucent || (pixel & kAlphaMask) != kAlphaMask; });
    return translucent;
}

}  // namespace

// The decoders are set up here, on the main thread, rather than by the
// first loader thread to need one while another does the same.
SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer), loader_(kLoaderThreads) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    mapPixelsApart();
}

SdlTextureCache::~SdlTextureCache() { clear(); }

// A picture made ready for plain drawing (a kept sheet) may later be asked
// for by a scene that draws it premultiplied: then only its straight copy
// is still to come.
void SdlTextureCache::request(const std::string& name, bool straightCopy) {
    if (const std::optional<bool> wanted = takeIdleRequest(name)) straightCopy = straightCopy || *wanted;
    if (loader_.isPending(name) || isUploading(name)) {
        if (straightCopy) straightCopyLater_.insert(name);
        return;
    }
    const auto ready = pictures_.find(name);
    const bool pictureWanted = ready == pictures_.end();
    if (!pictureWanted && (!straightCopy || !ready->second.translucent || straightCopies_.count(name) != 0)) return;
    loader_.request(name,
                    [this, name, straightCopy, pictureWanted, source = sourceOf(name)]() -> PictureLoader::Finish {
                        std::string error;
                        const Surface picture = decode(source, error);
                        if (!picture) {
                            return [this, name, error, pictureWanted] {
                                if (pictureWanted) pictures_[name] = Picture{};
                                Log::warning(error);
                            };
                        }
                        const bool translucent = hasTranslucentPixel(picture.get());
                        Surface straight;
                        if (translucent && straightCopy) {
                            straight = Surface(SDL_DuplicateSurface(picture.get()), SDL_FreeSurface);
                            if (straight)
                                forEachPixel(straight.get(), [](Uint32& pixel) { pixel = straightAlpha(pixel); });
                        }
                        const std::vector<int> tops =
                            TextureBands::tops(picture->w, picture->h, source.frames, kBandPixels);
                        return [this, name, picture = pictureWanted ? picture : nullptr, straight, translucent, tops] {
                            if (picture) uploads_.push_back(uploadOf(name, picture, tops, false, translucent));
                            if (straight) uploads_.push_back(uploadOf(name, straight, tops, true, translucent));
                        };
                    });
}

// A picture ready or under way already is not made to wait behind others:
// request() does what is left of it, if anything.
void SdlTextureCache::requestWhenIdle(const std::string& name, bool straightCopy) {
    if (pictures_.count(name) != 0 || loader_.isPending(name) || isUploading(name)) {
        request(name, straightCopy);
        return;
    }
    for (auto& waiting : idleRequests_) {
        if (waiting.first == name) {
            waiting.second = waiting.second || straightCopy;
            return;
        }
    }
    idleRequests_.emplace_back(name, straightCopy);
}

bool SdlTextureCache::isIdleRequested(const std::string& name) const {
    return std::any_of(idleRequests_.begin(), idleRequests_.end(),
                       [&name](const auto& waiting) { return waiting.first == name; });
}

std::optional<bool> SdlTextureCache::takeIdleRequest(const std::string& name) {
    const auto waiting = std::find_if(idleRequests_.begin(), idleRequests_.end(),
                                      [&name](const auto& idle) { return idle.first == name; });
    if (waiting == idleRequests_.end()) return std::nullopt;
    const bool straightCopy = waiting->second;
    idleRequests_.erase(waiting);
    return straightCopy;
}

SdlTextureCache::Upload SdlTextureCache::uploadOf(const std::string& name, const Surface& pixels,
                                                  const std::vector<int>& bandTops, bool straight,
                                                  bool translucent) const {
    Upload upload;
    upload.name = name;
    upload.straight = straight;
    upload.translucent = translucent;
    upload.pixels = pixels;
    upload.bandTops = bandTops;
    return upload;
}

// A step is making one band's texture (which clears and maps all its
// memory) or copying rows into it.
bool SdlTextureCache::continueUpload(Upload& upload, int rows) {
    SDL_Surface* pixels = upload.pixels.get();
    const auto next = std::upper_bound(upload.bandTops.begin(), upload.bandTops.end(), upload.rowsDone);
    const int top = *std::prev(next);
    const int bottom = next == upload.bandTops.end() ? pixels->h : *next;
    const std::size_t index = static_cast<std::size_t>(std::prev(next) - upload.bandTops.begin());
    if (upload.made.size() == index) {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC, pixels->w, bottom - top);
        if (!texture) {
            Log::warning(std::string("Cannot make a texture: ") + SDL_GetError());
            destroyBands(upload.made);
            upload.failed = true;
            return true;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        upload.made.push_back(Band{top, bottom - top, texture});
        return false;
    }
    const SDL_Rect band = {0, upload.rowsDone - top, pixels->w, std::min(rows, bottom - upload.rowsDone)};
    SDL_UpdateTexture(upload.made[index].texture, &band,
                      static_cast<const Uint8*>(pixels->pixels) + std::ptrdiff_t{upload.rowsDone} * pixels->pitch,
                      pixels->pitch);
    upload.rowsDone += band.h;
    return upload.rowsDone >= pixels->h;
}

void SdlTextureCache::place(Upload& upload) {
    SDL_Surface* pixels = upload.pixels.get();
    // A picture finished at once while its upload was still asked for is
    // replaced, not leaked.
    destroyBridgesOf(upload.name, upload.straight);
    if (upload.straight) {
        Bands& copy = straightCopies_[upload.name];
        destroyBands(copy);
        copy = std::move(upload.made);
    } else {
        Picture& picture = pictures_[upload.name];
        destroyBands(picture.bands);
        picture = Picture{std::move(upload.made), pixels->w, pixels->h, upload.translucent, picture.drawnPlain};
        if (straightCopyLater_.erase(upload.name) != 0) request(upload.name, true);
    }
    dropPlainIfCopied(upload.name);
}

SdlTextureCache::Bands SdlTextureCache::makeNow(const std::string& name, const Surface& pixels) {
    const Source source = sourceOf(name);
    Upload upload = uploadOf(name, pixels, TextureBands::tops(pixels->w, pixels->h, source.frames, kBandPixels),
                             false, false);
    while (!continueUpload(upload, pixels->h)) {
    }
    return std::move(upload.made);
}

void SdlTextureCache::upload(double secondsBudget) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    loader_.finishDecoded();
    while (!uploads_.empty()) {
        Upload& next = uploads_.front();
        const int rows = static_cast<int>(std::max<std::size_t>(1, kBandPixels / std::max(1, next.pixels->w)));
        if (continueUpload(next, rows)) {
            Upload finished = std::move(next);
            uploads_.pop_front();
            place(finished);
        }
        if (std::chrono::duration<double>(Clock::now() - start).count() >= secondsBudget) return;
    }
    if (!idleRequests_.empty() && loader_.isIdle()) {
        // A copy: request() takes the entry out of the queue.
        const std::string next = idleRequests_.front().first;
        request(next, false);
    }
}

void SdlTextureCache::completeUploadsOf(const std::string& name) {
    loader_.finishNow(name);
    for (auto upload = uploads_.begin(); upload != uploads_.end();) {
        if (upload->name == name) {
            while (!continueUpload(*upload, upload->pixels->h)) {
            }
            Upload finished = std::move(*upload);
            upload = uploads_.erase(upload);
            place(finished);
        } else {
            ++upload;
        }
    }
}

// A finished plain upload may ask for the straight copy wanted meanwhile,
// hence the loop.
void SdlTextureCache::complete(const std::string& name) {
    if (isIdleRequested(name)) request(name, false);
    while (!isReady(name)) completeUploadsOf(name);
    find(name);
}

bool SdlTextureCache::isReady(const std::string& name) const {
    return !loader_.isPending(name) && !isIdleRequested(name) && !isUploading(name);
}

bool SdlTextureCache::isUploading(const std::string& name) const {
    return std::any_of(uploads_.begin(), uploads_.end(), [&name](const Upload& upload) { return upload.name == name; });
}

// Only the renderer's premultiplied drawing asks for straight copies, so a
// picture that has one and was never drawn plainly is drawn from it alone.
void SdlTextureCache::dropPlainIfCopied(const std::string& name) {
    const auto copy = straightCopies_.find(name);
    const auto picture = pictures_.find(name);
    if (copy == straightCopies_.end() || copy->second.empty() || picture == pictures_.end()) return;
    if (picture->second.drawnPlain || picture->second.bands.empty()) return;
    destroyBands(picture->second.bands);
    destroyBridgesOf(name, false);
}

const SdlTextureCache::Picture* SdlTextureCache::find(const std::string& name) {
    auto found = pictures_.find(name);
    if (found == pictures_.end()) {
        takeIdleRequest(name);
        completeUploadsOf(name);
        found = pictures_.find(name);
    }
    if (found != pictures_.end()) {
        const auto copy = straightCopies_.find(name);
        const bool copied = copy != straightCopies_.end() && !copy->second.empty();
        return !found->second.bands.empty() || copied ? &found->second : nullptr;
    }
    Picture& picture = pictures_[name];
    std::string error;
    const Surface surface = decode(sourceOf(name), error);
    if (!surface) {
        Log::warning(error);
        return nullptr;
    }
    picture.width = surface->w;
    picture.height = surface->h;
    picture.translucent = hasTranslucentPixel(surface.get());
    picture.bands = makeNow(name, surface);
    return picture.bands.empty() ? nullptr : &picture;
}

SDL_Texture* SdlTextureCache::findPlain(const std::string& name, SDL_Rect& source) {
    if (!find(name)) return nullptr;
    Picture& picture = pictures_[name];
    picture.drawnPlain = true;
    if (picture.bands.empty()) {
        std::string error;
        const Surface surface = decode(sourceOf(name), error);
        if (!surface) {
            Log::warning(error);
            return nullptr;
        }
        picture.bands = makeNow(name, surface);
    }
    return holding(name, false, picture.bands, source);
}

SDL_Texture* SdlTextureCache::findStraightCopy(const std::string& name, SDL_Rect& source) {
    auto found = straightCopies_.find(name);
    if (found == straightCopies_.end()) {
        completeUploadsOf(name);
        found = straightCopies_.find(name);
    }
    if (found == straightCopies_.end()) {
        std::string error;
        const Surface surface = decode(sourceOf(name), error);
        if (!surface) {
            Log::warning(error);
            straightCopies_[name];
            return nullptr;
        }
        forEachPixel(surface.get(), [](Uint32& pixel) { pixel = straightAlpha(pixel); });
        found = straightCopies_.emplace(name, makeNow(name, surface)).first;
        dropPlainIfCopied(name);
    }
    return holding(name, true, found->second, source);
}

// Sheets are cut between their frames, so a band holds every frame; a
// source across bands (a part of a sheet no frame names) is copied whole
// into a texture of its own, so that it filters, turns and scales as it
// would from one texture.
SDL_Texture* SdlTextureCache::holding(const std::string& name, bool straight, const Bands& bands, SDL_Rect& source) {
    // A picture in one piece is drawn as SDL draws any source, clipped to it.
    if (bands.size() == 1) return bands.front().texture;
    for (const Band& band : bands) {
        if (source.y >= band.top && source.y + source.h <= band.top + band.height) {
            source.y -= band.top;
            return band.texture;
        }
    }
    if (bands.empty()) return nullptr;
    SDL_Texture*& bridge = bridges_[BridgeKey{name, straight, source.x, source.y, source.w, source.h}];
    if (!bridge) bridge = makeBridge(bands, source);
    source = SDL_Rect{0, 0, source.w, source.h};
    return bridge;
}

SDL_Texture* SdlTextureCache::makeBridge(const Bands& bands, const SDL_Rect& source) {
    SDL_Texture* bridge = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, source.w, source.h);
    if (!bridge) {
        Log::warning(std::string("Cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, bridge);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    for (const Band& band : bands) {
        const int top = std::max(source.y, band.top);
        const int bottom = std::min(source.y + source.h, band.top + band.height);
        if (top >= bottom) continue;
        const SDL_Rect part = {source.x, top - band.top, source.w, bottom - top};
        const SDL_Rect into = {0, top - source.y, source.w, bottom - top};
        // The draws that follow set their own modulation and blending.
        SDL_SetTextureColorMod(band.texture, kChannel, kChannel, kChannel);
        SDL_SetTextureAlphaMod(band.texture, kChannel);
        SDL_SetTextureBlendMode(band.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, band.texture, &part, &into);
    }
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetTextureBlendMode(bridge, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(bridge, SDL_ScaleModeLinear);
    return bridge;
}

void SdlTextureCache::destroyBridgesOf(const std::string& name, bool straight) {
    for (auto bridge = bridges_.lower_bound(BridgeKey{name, straight, INT_MIN, INT_MIN, INT_MIN, INT_MIN});
         bridge != bridges_.end() && std::get<0>(bridge->first) == name && std::get<1>(bridge->first) == straight;) {
        if (bridge->second) SDL_DestroyTexture(bridge->second);
        bridge = bridges_.erase(bridge);
    }
}

void SdlTextureCache::clear() {
    for (const std::string& name : loader_.pendingNames()) loader_.cancel(name);
    straightCopyLater_.clear();
    idleRequests_.clear();
    for (Upload& upload : uploads_) destroyBands(upload.made);
    uploads_.clear();
    for (auto& entry : pictures_) destroyBands(entry.second.bands);
    for (auto& entry : straightCopies_) destroyBands(entry.second);
    for (auto& entry : bridges_) {
        if (entry.second) SDL_DestroyTexture(entry.second);
    }
    pictures_.clear();
    straightCopies_.clear();
    bridges_.clear();
}

void SdlTextureCache::release(const std::string& name) {
    loader_.cancel(name);
    straightCopyLater_.erase(name);
    takeIdleRequest(name);
    for (auto upload = uploads_.begin(); upload != uploads_.end();) {
        if (upload->name == name) {
            destroyBands(upload->made);
            upload = uploads_.erase(upload);
        } else {
            ++upload;
        }
    }
    const auto picture = pictures_.find(name);
    if (picture != pictures_.end()) {
        destroyBands(picture->second.bands);
        pictures_.erase(picture);
    }
    const auto straight = straightCopies_.find(name);
    if (straight != straightCopies_.end()) {
        destroyBands(straight->second);
        straightCopies_.erase(straight);
    }
    destroyBridgesOf(name, false);
    destroyBridgesOf(name, true);
}

std::set<std::string> SdlTextureCache::names() const {
    std::set<std::string> names = loader_.pendingNames();
    for (const auto& waiting : idleRequests_) names.insert(waiting.first);
    for (const auto& entry : pictures_) names.insert(entry.first);
    for (const auto& entry : straightCopies_) names.insert(entry.first);
    for (const Upload& upload : uploads_) names.insert(upload.name);
    return names;
}

std::size_t SdlTextureCache::textureBytes() const {
    std::size_t pixels = 0;
    for (const auto& [name, picture] : pictures_) {
        const auto copy = straightCopies_.find(name);
        for (const Bands* bands : {&picture.bands, copy == straightCopies_.end() ? nullptr : &copy->second}) {
            if (!bands) continue;
            for (const Band& band : *bands) {
                pixels += std::size_t{static_cast<unsigned>(picture.width)} * static_cast<unsigned>(band.height);
            }
        }
    }
    return pixels * sizeof(Uint32);
}

// An in-memory texture wins over a content file of the same name, as the
// scene graph promises.
SdlTextureCache::Source SdlTextureCache::sourceOf(const std::string& name) const {
    Source source;
    source.name = name;
    if (const Texture* texture = Texture::find(name)) {
        source.bytes = std::make_shared<const std::vector<unsigned char>>(texture->getData());
    } else {
        source.path = FileUtils::getInstance().fullPathForFilename(name);
    }
    for (const Rect& area : SpriteFrameCache::getInstance().getFrameAreasIn(name)) {
        const int top = static_cast<int>(std::floor(area.getMinY()));
        source.frames.push_back({top, static_cast<int>(std::ceil(area.getMaxY()))});
    }
    return source;
}

SdlTextureCache::Surface SdlTextureCache::decode(const Source& source, std::string& error) {
    SDL_Surface* decoded = nullptr;
    if (source.bytes) {
        decoded = IMG_Load_RW(SDL_RWFromConstMem(source.bytes->data(), static_cast<int>(source.bytes->size())), 1);
    } else if (!source.path.empty()) {
        decoded = IMG_Load(source.path.c_str());
    }
    if (!decoded) {
        error = "Cannot load picture '" + source.name + "': " + IMG_GetError();
        return nullptr;
    }
    if (decoded->format->format == kDecodedPngFormat) {
        if (Surface reordered = reorderedInPlace(decoded)) return reordered;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, kPixelFormat, 0);
    SDL_FreeSurface(decoded);
    if (!converted) {
        error = "Cannot convert picture '" + source.name + "': " + SDL_GetError();
        return nullptr;
    }
    return Surface(converted, SDL_FreeSurface);
}

}  // namespace engine
