#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/PictureLoader.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// The pictures one SDL renderer has turned into textures, by the name a draw
// command gives: an in-memory Texture's key or a content file. Each picture
// is decoded once; one that cannot be had is remembered as missing and
// reported once. Pictures asked for ahead are decoded on loader threads and
// uploaded a band of rows at a time, within a budget a frame; one drawn
// before that is finished at once, so nothing is ever drawn half ready.
class SdlTextureCache {
public:
    struct Picture {
        // Null while the straight copy stands in for it: a picture that has
        // only been drawn premultiplied is kept once.
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // Some pixel is not fully opaque. Blending modes only differ there.
        bool translucent = false;
        bool drawnPlain = false;
    };

    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Starts decoding the picture off the main thread, with its
    // straight-alpha copy when `straightCopy`; nothing if it is ready or
    // under way already.
    void request(const std::string& name, bool straightCopy);
    // As request(), once nothing else is decoding or uploading, one picture
    // at a time: what no frame waits for neither delays what one does nor
    // adds its decode to theirs.
    void requestWhenIdle(const std::string& name, bool straightCopy);
    // Makes textures of decoded pictures, oldest first, a band of rows at a
    // time, until `secondsBudget` is spent (at least one step).
    void upload(double secondsBudget);
    // Ready, or known to be missing: nothing more to wait for.
    bool isReady(const std::string& name) const;
    // Makes now whatever was asked for of the picture, its straight copy
    // included, or the picture itself if nothing was.
    void complete(const std::string& name);
    // Null for a picture that cannot be loaded.
    const Picture* find(const std::string& name);
    // The picture's own texture, made again if only its straight copy was
    // kept; from then on both are kept.
    SDL_Texture* findPlain(const std::string& name);
    // A premultiplied picture with its colours divided back by alpha: drawn
    // with the usual blending it gives what premultiplied blending would,
    // where the renderer cannot blend that way.
    SDL_Texture* findStraightCopy(const std::string& name);
    void clear();
    // Destroys the picture's textures; the next find() decodes it again.
    void release(const std::string& name);
    // The names of the pictures decoded so far or under way, missing ones
    // included.
    std::set<std::string> names() const;
    // The pixels the finished textures hold, straight copies included, at
    // four bytes each: what the renderer keeps of the pictures.
    std::size_t textureBytes() const;

private:
    using Surface = std::shared_ptr<SDL_Surface>;
    // Where a picture's bytes come from, settled on the main thread: the
    // loader threads touch neither the texture registry nor the file lookup.
    struct Source {
        std::string name;
        std::string path;
        std::shared_ptr<const std::vector<unsigned char>> bytes;
    };
    // A decoded picture, or its straight copy, on its way into a texture.
    struct Upload {
        std::string name;
        bool straight = false;
        bool translucent = false;
        Surface pixels;
        bool created = false;
        SDL_Texture* texture = nullptr;
        int rowsDone = 0;
    };

    Source sourceOf(const std::string& name) const;
    static Surface decode(const Source& source, std::string& error);
    SDL_Texture* makeTexture(SDL_Surface* surface) const;
    void startUpload(const std::string& name, const Surface& pixels, bool straight, bool translucent);
    // Copies up to `rows` more rows; true once the texture is whole, and
    // then it is in its place.
    bool continueUpload(Upload& upload, int rows);
    void completeUploadsOf(const std::string& name);
    bool isIdleRequested(const std::string& name) const;
    bool isUploading(const std::string& name) const;
    // Takes the picture out of the idle requests; whether its straight copy
    // was wanted, if it was there.
    std::optional<bool> takeIdleRequest(const std::string& name);
    void dropPlainIfCopied(const std::string& name);

    SDL_Renderer* renderer_;
    std::map<std::string, Picture> pictures_;
    std::map<std::string, SDL_Texture*> straightCopies_;
    std::deque<Upload> uploads_;
    // Asked for premultiplied while their plain decode was under way.
    std::set<std::string> straightCopyLater_;
    // By name, whether the straight copy is wanted too; see requestWhenIdle().
    std::deque<std::pair<std::string, bool>> idleRequests_;
    // Last, so that it stops before the textures its results would fill go.
    PictureLoader loader_;
};

}  // namespace engine
