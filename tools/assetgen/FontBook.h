#pragma once

#include <string>

#include <cairo.h>

namespace assetgen {

// The typeface the pictures write their words in, loaded from a font file
// by path rather than through the system's font lookup, so every machine
// draws the same letters. Made once before drawing starts and shared by the
// drawing threads (cairo locks the face while it renders with it).
class FontBook {
public:
    FontBook() = default;
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    bool open(const std::string& fontFile, std::string& error);
    cairo_font_face_t* face() const { return face_; }

private:
    void* library_ = nullptr;  // FT_Library, kept opaque to spare every painter FreeType's headers
    cairo_font_face_t* face_ = nullptr;
};

}  // namespace assetgen
