#pragma once

#include <map>
#include <set>
#include <string>

namespace engine {

class DrawList;

// Puts a frame's draw list on screen. Called once per drawn frame, last in
// the frame; the list holds everything needed, so a renderer never looks at
// the scene graph.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(const DrawList& drawList) = 0;
    // Whether prepare() and releasePicturesNotIn() do anything: without, the
    // director spares itself the walk of a scene's pictures.
    virtual bool readiesPictures() const { return false; }
    // Starts readying a picture before the frame that first draws it, so
    // that no frame waits for a decoder; `premultiplied` when it is drawn
    // so. A renderer may decode off the main thread and return at once. A
    // kept picture stays ready for good; the others until
    // releasePicturesNotIn() leaves them out.
    virtual void prepare(const std::string& picture, bool premultiplied, bool keep) {
        (void)picture;
        (void)premultiplied;
        (void)keep;
    }
    // As prepare(), for a picture no frame is about to draw: a renderer may
    // leave it until nothing it was asked to prepare is left to do.
    virtual void prepareWhenIdle(const std::string& picture, bool premultiplied) {
        prepare(picture, premultiplied, false);
    }
    // Whether a prepared picture can be drawn without waiting (one that
    // cannot be had at all counts as ready: there is nothing to wait for).
    virtual bool isPictureReady(const std::string& picture) const {
        (void)picture;
        return true;
    }
    // Readies the picture before returning.
    virtual void waitUntilPictureReady(const std::string& picture) { (void)picture; }
    // Lets go of every picture that is neither kept nor among `inUse`.
    // Makes ahead what drawing the texts among these commands would make (a
    // coming scene's labels, while the frame that first shows it is held),
    // so that frame draws them ready instead of making them.
    virtual void prepareTexts(const DrawList& drawList) { (void)drawList; }
    virtual void releasePicturesNotIn(const std::set<std::string>& inUse) { (void)inUse; }
};

}  // namespace engine
