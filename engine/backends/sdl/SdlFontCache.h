#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Open TrueType fonts by content file name and pixel size, shared by the
// text measurer and the text drawing so both see the same glyphs. A font
// that cannot be opened is reported once and stays missing.
class SdlFontCache {
public:
    SdlFontCache();
    ~SdlFontCache();
    SdlFontCache(const SdlFontCache&) = delete;
    SdlFontCache& operator=(const SdlFontCache&) = delete;

    // Null when the file cannot be opened as a font. Sizes below one pixel
    // open at one.
    TTF_Font* find(const std::string& fontFile, int pixelSize);

private:
    bool ready_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace engine
