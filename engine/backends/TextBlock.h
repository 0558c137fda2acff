#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/TextAlignment.h"

namespace engine {

// How every backend lays a text out: its lines one under the other, each
// line placed across the block by the label's alignment, and the block
// placed inside the label's box. Backends that draw text share this so that
// a label lands on the same pixels whichever draws it.
class TextBlock {
public:
    // A font size in design units is drawn at that many pixels on an
    // 800 x 480 screen.
    static int pixelSize(float fontSize);
    // The lines of a text: it breaks at '\n' only.
    static std::vector<std::string> splitLines(const std::string& text);
    // Where a line of `lineWidth` starts inside a block of `blockWidth`.
    static int lineOffset(TextHAlignment alignment, int blockWidth, int lineWidth);
    // The block of `size` inside `box`, both in the same units.
    static Rect place(const Rect& box, const Size& size, TextHAlignment h, TextVAlignment v);
};

}  // namespace engine
