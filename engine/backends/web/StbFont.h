#pragma once

#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace engine {

// One TrueType font file read with stb_truetype, sized the way the desktop's
// SDL_ttf sizes it: a size of N pixels puts N pixels on the font's em, the
// line spacing is the font's ascent, descent and gap rounded up, each glyph
// advances by its advance rounded to whole pixels, as hinted glyphs do, and
// a line is as wide as its advances or its ink, whichever reaches further.
// There is no kerning: the desktop applies none to the game's main font.
// Text measured here and text drawn here agree.
class StbFont {
public:
    // Null, with `error` saying why, for bytes that are no font.
    static std::unique_ptr<StbFont> fromBytes(std::vector<unsigned char> bytes, std::string& error);
    ~StbFont();
    StbFont(const StbFont&) = delete;
    StbFont& operator=(const StbFont&) = delete;

    // The codepoints of a UTF-8 line; a broken sequence counts as U+FFFD.
    static std::vector<int> codepoints(const std::string& line);

    int lineHeight(int pixelSize) const;
    // Pixels from the top of a line to its baseline.
    int baseline(int pixelSize) const;
    int lineWidth(const std::string& line, int pixelSize) const;

    // Adds the line's coverage (0 to 255 a pixel) to a picture of
    // lineHeight() rows, `stride` pixels each, the line starting `left`
    // pixels in.
    void drawLine(const std::string& line, int pixelSize, unsigned char* coverage, int stride, int left) const;

private:
    StbFont(std::vector<unsigned char> bytes, std::unique_ptr<stbtt_fontinfo> info);
    float scale(int pixelSize) const;
    // Where each glyph of the line starts, in whole pixels, and the width.
    std::vector<int> pens(const std::vector<int>& glyphs, int pixelSize, int& width) const;
    std::vector<int> glyphsOf(const std::string& line) const;

    std::vector<unsigned char> bytes_;
    std::unique_ptr<stbtt_fontinfo> info_;
    int ascent_ = 0;
    int descent_ = 0;
    int lineGap_ = 0;
};

}  // namespace engine
