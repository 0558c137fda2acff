#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// A fresh content folder under the system's temporary folder for one test,
// installed as the content root while it lives and removed afterwards.
class TempContentRoot {
public:
    TempContentRoot();
    ~TempContentRoot();
    TempContentRoot(const TempContentRoot&) = delete;
    TempContentRoot& operator=(const TempContentRoot&) = delete;

    const std::string& path() const { return path_; }
    std::string fullPath(const std::string& name) const { return path_ + "/" + name; }

    // A rectangle of one colour in a picture, in pixels from its top-left corner.
    struct Patch {
        int x;
        int y;
        int width;
        int height;
        Color4B color;
    };

    // A PNG of `width` x `height` pixels, transparent where no patch covers
    // it; later patches cover earlier ones. Colours are stored as given, so a
    // premultiplied pixel stays premultiplied.
    void writePng(const std::string& name, int width, int height, const std::vector<Patch>& patches) const;
    // The same as a JPEG (best quality; alpha is dropped).
    void writeJpeg(const std::string& name, int width, int height, const std::vector<Patch>& patches) const;
    // A system TrueType font copied in under `name`.
    void copyFont(const std::string& name) const;

    // A mono 16-bit WAV of `milliseconds` of a square wave.
    void writeWav(const std::string& name, int milliseconds) const;

private:
    void writePicture(const std::string& name, int width, int height, const std::vector<Patch>& patches,
                      bool jpeg) const;

    std::string path_;
    std::string previousRoot_;
};

}  // namespace engine
