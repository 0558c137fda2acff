#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/backends/TextureBands.h"
#include "engine/scene/PictureLoader.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// The pictures one SDL renderer has turned into textures, by the name a draw
// command gives: an in-memory Texture's key or a content file. Each picture
// is decoded once; one that cannot be had is remembered as missing and
// reported once. Pictures asked for ahead are decoded on loader threads and
// uploaded a step at a time, within a budget a frame; one drawn before that
// is finished at once, so nothing is ever drawn half ready. A big sheet is
// made as bands of rows, a texture each, cut between its frames, so that no
// step makes more than about a megabyte of texture.
class SdlTextureCache {
public:
    // Rows top to top + height of a picture, as a texture of their own.
    struct Band {
        int top = 0;
        int height = 0;
        SDL_Texture* texture = nullptr;
    };
    using Bands = std::vector<Band>;

    struct Picture {
        // Empty while the straight copy stands in for it: a picture that has
        // only been drawn premultiplied is kept once.
        Bands bands;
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
    // Makes textures of decoded pictures, oldest first, a step at a time,
    // until `secondsBudget` is spent (at least one step).
    void upload(double secondsBudget);
    // Ready, or known to be missing: nothing more to wait for.
    bool isReady(const std::string& name) const;
    // Makes now whatever was asked for of the picture, its straight copy
    // included, or the picture itself if nothing was.
    void complete(const std::string& name);
    // Null for a picture that cannot be loaded.
    const Picture* find(const std::string& name);
    // The texture that holds `source` of the picture, with `source` moved
    // to where it lies in that texture; the picture's own textures are made
    // again if only its straight copy was kept, and from then on both are
    // kept.
    SDL_Texture* findPlain(const std::string& name, SDL_Rect& source);
    // The same from the picture's copy with its colours divided back by
    // alpha: drawn with the usual blending it gives what premultiplied
    // blending would, where the renderer cannot blend that way.
    SDL_Texture* findStraightCopy(const std::string& name, SDL_Rect& source);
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
    // loader threads touch neither the texture registry, the file lookup nor
    // the loaded frames.
    struct Source {
        std::string name;
        std::string path;
        std::shared_ptr<const std::vector<unsigned char>> bytes;
        std::vector<TextureBands::Rows> frames;
    };
    // A decoded picture, or its straight copy, on its way into textures.
    struct Upload {
        std::string name;
        bool straight = false;
        bool translucent = false;
        Surface pixels;
        std::vector<int> bandTops;
        Bands made;
        int rowsDone = 0;
        bool failed = false;
    };
    // A texture of rows that lie across bands, for a source no band holds
    // whole: by picture, copy or not, and the source's place.
    using BridgeKey = std::tuple<std::string, bool, int, int, int, int>;

    Source sourceOf(const std::string& name) const;
    static Surface decode(const Source& source, std::string& error);
    Upload uploadOf(const std::string& name, const Surface& pixels, const std::vector<int>& bandTops, bool straight,
                    bool translucent) const;
    // Makes the next band's texture or copies up to `rows` more rows into
    // it; true once every row is in or a texture could not be made.
    bool continueUpload(Upload& upload, int rows);
    // Puts a finished upload in its place.
    void place(Upload& upload);
    // Decoded on the main thread and made whole at once.
    Bands makeNow(const std::string& name, const Surface& pixels);
    void completeUploadsOf(const std::string& name);
    bool isIdleRequested(const std::string& name) const;
    bool isUploading(const std::string& name) const;
    // Takes the picture out of the idle requests; whether its straight copy
    // was wanted, if it was there.
    std::optional<bool> takeIdleRequest(const std::string& name);
    void dropPlainIfCopied(const std::string& name);
    SDL_Texture* holding(const std::string& name, bool straight, const Bands& bands, SDL_Rect& source);
    SDL_Texture* makeBridge(const Bands& bands, const SDL_Rect& source);
    void destroyBridgesOf(const std::string& name, bool straight);

    SDL_Renderer* renderer_;
    std::map<std::string, Picture> pictures_;
    std::map<std::string, Bands> straightCopies_;
    std::map<BridgeKey, SDL_Texture*> bridges_;
    std::deque<Upload> uploads_;
    // Asked for premultiplied while their plain decode was under way.
    std::set<std::string> straightCopyLater_;
    // By name, whether the straight copy is wanted too; see requestWhenIdle().
    std::deque<std::pair<std::string, bool>> idleRequests_;
    // Last, so that it stops before the textures its results would fill go.
    PictureLoader loader_;
};

}  // namespace engine
