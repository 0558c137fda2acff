/*
 * Does the layout arithmetic alone: callers measure the text and pass the sizes in.
 */
#include "engine/backends/TextBlock.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Rounds to the nearest pixel but not below 1, so a size of 0.3 still gives 1.
int TextBlock::pixelSize(float fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize))); }

std::vector<std::string> TextBlock::splitLines(const std::string& text) {
    // Starting with one empty line means an empty text gives one line, and "a\n" gives two, the
    // second empty.
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back().push_back(c);
        }
    }
    return lines;
}

int TextBlock::lineOffset(TextHAlignment alignment, int blockWidth, int lineWidth) {
    switch (alignment) {
    case TextHAlignment::Center: return (blockWidth - lineWidth) / 2;
    case TextHAlignment::Right: return blockWidth - lineWidth;
    case TextHAlignment::Left: break;
    }
    return 0;
}

Rect TextBlock::place(const Rect& box, const Size& size, TextHAlignment h, TextVAlignment v) {
    float x = box.getMinX();
    if (h == TextHAlignment::Center) x = box.getMidX() - size.width / 2;
    if (h == TextHAlignment::Right) x = box.getMaxX() - size.width;
    // Top is the default, and y runs up: in a box from 0 to 100, a block 20 high starts at 80 for
    // top, 40 for centre and 0 for bottom.
    float y = box.getMaxY() - size.height;
    if (v == TextVAlignment::Center) y = box.getMidY() - size.height / 2;
    if (v == TextVAlignment::Bottom) y = box.getMinY();
    return Rect(x, y, size.width, size.height);
}

}  // namespace engine
