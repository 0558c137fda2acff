/*
 * Reads a TrueType font and measures and draws single lines of text with it. A line becomes
 * codepoints, then glyph indices, then a whole-pixel start for each glyph. lineWidth() and
 * drawLine() both go through glyphsOf() and pens(), which keeps measured and drawn text in step,
 * so a change to spacing belongs there.
 */
#include "engine/backends/web/StbFont.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kReplacement = 0xFFFD;

// Bits a UTF-8 lead byte gives its codepoint, and how many continuation
// bytes follow it.
bool leadOf(unsigned char byte, int& value, int& following) {
    if (byte < 0x80) { value = byte; following = 0; return true; }
    if ((byte & 0xE0) == 0xC0) { value = byte & 0x1F; following = 1; return true; }
    if ((byte & 0xF0) == 0xE0) { value = byte & 0x0F; following = 2; return true; }
    if ((byte & 0xF8) == 0xF0) { value = byte & 0x07; following = 3; return true; }
    return false;
}

int ceilPixels(float value) { return static_cast<int>(std::ceil(value - 1e-4f)); }

}  // namespace

std::unique_ptr<StbFont> StbFont::fromBytes(std::vector<unsigned char> bytes, std::string& error) {
    auto info = std::make_unique<stbtt_fontinfo>();
    // An empty vector has no header to look at, so it is turned away before stb reads from it.
    const int offset = bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(info.get(), bytes.data(), offset)) {
        error = "not a TrueType font";
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<StbFont>(new StbFont(std::move(bytes), std::move(info)));
}

StbFont::StbFont(std::vector<unsigned char> bytes, std::unique_ptr<stbtt_fontinfo> info)
    : bytes_(std::move(bytes)), info_(std::move(info)) {
    // The font info points into the bytes; a vector's storage stays put
    // when the vector moves.
    stbtt_GetFontVMetrics(info_.get(), &ascent_, &descent_, &lineGap_);
}

StbFont::~StbFont() = default;

// A broken sequence uses up one byte only, and reading resumes at the next. The bytes E2 82 AC
// give U+20AC; E2 82 41 give U+FFFD twice, for E2 and for the stray 82, and then the letter A.
std::vector<int> StbFont::codepoints(const std::string& line) {
    std::vector<int> out;
    for (std::size_t i = 0; i < line.size();) {
        int value = 0;
        int following = 0;
        // The last continuation byte would be at i + following, so a sequence cut off by the end
        // of the line is caught here, before the loop below could read past it.
        if (!leadOf(static_cast<unsigned char>(line[i]), value, following) || i + following >= line.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        bool whole = true;
        for (int k = 1; k <= following; ++k) {
            const unsigned char next = static_cast<unsigned char>(line[i + k]);
            if ((next & 0xC0) != 0x80) {
                whole = false;
                break;
            }
            value = (value << 6) | (next & 0x3F);
        }
        out.push_back(whole ? value : kReplacement);
        i += whole ? following + 1 : 1;
    }
    return out;
}

float StbFont::scale(int pixelSize) const {
    return stbtt_ScaleForMappingEmToPixels(info_.get(), static_cast<float>(pixelSize));
}

int StbFont::lineHeight(int pixelSize) const {
    // The descent is negative for a font that reaches below the baseline, so subtracting it adds:
    // 900, -200 and a gap of 0 make 1100 units, which at a scale of 0.02 is 22 pixels.
    return ceilPixels(static_cast<float>(ascent_ - descent_ + lineGap_) * scale(pixelSize));
}

int StbFont::baseline(int pixelSize) const { return ceilPixels(static_cast<float>(ascent_) * scale(pixelSize)); }

std::vector<int> StbFont::glyphsOf(const std::string& line) const {
    std::vector<int> glyphs;
    // A codepoint the font lacks gives glyph 0, the font's missing-glyph shape, so the result has
    // one entry for each codepoint.
    for (const int codepoint : codepoints(line)) glyphs.push_back(stbtt_FindGlyphIndex(info_.get(), codepoint));
    return glyphs;
}

// The width runs from the leftmost to the rightmost ink or pen position, and starts at 0 at the
// latest. One glyph with x0 -1, x1 9 and an advance of 8 has left -1 and right 9, so the width is
// 10 although the pen moved only 8.
std::vector<int> StbFont::pens(const std::vector<int>& glyphs, int pixelSize, int& width) const {
    const float factor = scale(pixelSize);
    std::vector<int> starts;
    int pen = 0;
    int left = 0;
    int right = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        starts.push_back(pen);
        int advance = 0;
        int bearing = 0;
        stbtt_GetGlyphHMetrics(info_.get(), glyphs[i], &advance, &bearing);
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        stbtt_GetGlyphBitmapBox(info_.get(), glyphs[i], factor, factor, &x0, &y0, &x1, &y1);
        // A glyph without ink, such as a space, counts by its advance alone.
        if (x1 > x0) {
            left = std::min(left, pen + x0);
            right = std::max(right, pen + x1);
        }
        pen += static_cast<int>(std::lround(advance * factor));
    }
    // Lets spaces at the end of the line count towards the width.
    right = std::max(right, pen);
    width = right - left;
    return starts;
}

int StbFont::lineWidth(const std::string& line, int pixelSize) const {
    int width = 0;
    pens(glyphsOf(line), pixelSize, width);
    return width;
}

// The starts count from the line's origin, not from its leftmost ink. With `left` at 0, a first
// glyph whose x0 is -1 loses its first column to the bounds check below.
void StbFont::drawLine(const std::string& line, int pixelSize, unsigned char* coverage, int stride, int left) const {
    const std::vector<int> glyphs = glyphsOf(line);
    int width = 0;
    const std::vector<int> starts = pens(glyphs, pixelSize, width);
    const float factor = scale(pixelSize);
    const int top = baseline(pixelSize);
    const int height = lineHeight(pixelSize);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        stbtt_GetGlyphBitmapBox(info_.get(), glyphs[i], factor, factor, &x0, &y0, &x1, &y1);
        const int glyphWidth = x1 - x0;
        const int glyphHeight = y1 - y0;
        if (glyphWidth <= 0 || glyphHeight <= 0) continue;
        std::vector<unsigned char> glyph(static_cast<std::size_t>(glyphWidth * glyphHeight));
        stbtt_MakeGlyphBitmap(info_.get(), glyph.data(), glyphWidth, glyphHeight, glyphWidth, factor, factor, glyphs[i]);
        // Neighbouring glyphs may overlap by a pixel; the stronger cover wins.
        for (int y = 0; y < glyphHeight; ++y) {
            // y0 counts down from the baseline and is negative above it: with a baseline of 18, a
            // y0 of -14 puts the glyph's first row at 4.
            const int row = top + y0 + y;
            if (row < 0 || row >= height) continue;
            for (int x = 0; x < glyphWidth; ++x) {
                const int column = left + starts[i] + x0 + x;
                if (column < 0 || column >= stride) continue;
                unsigned char& cell = coverage[row * stride + column];
                cell = std::max(cell, glyph[static_cast<std::size_t>(y * glyphWidth + x)]);
            }
        }
    }
}

}  // namespace engine
