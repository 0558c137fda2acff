#include "tools/assetgen/FontBook.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace assetgen {

namespace {

cairo_user_data_key_t faceKey;

void releaseFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

}  // namespace

bool FontBook::open(const std::string& fontFile, std::string& error) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        error = "FreeType could not start";
        return false;
    }
    library_ = library;
    FT_Face face = nullptr;
    if (FT_New_Face(library, fontFile.c_str(), 0, &face) != 0) {
        error = "cannot open the font " + fontFile;
        return false;
    }
    face_ = cairo_ft_font_face_create_for_ft_face(face, 0);
    cairo_font_face_set_user_data(face_, &faceKey, face, releaseFace);
    return true;
}

// cairo may keep the face in its caches after our reference goes; emptying
// them lets the face close before FreeType itself shuts down.
FontBook::~FontBook() {
    if (face_ != nullptr) {
        cairo_font_face_destroy(face_);
        cairo_debug_reset_static_data();
    }
    if (library_ != nullptr) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

}  // namespace assetgen
