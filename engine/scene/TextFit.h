#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class TextMeasurer;

// A text laid into a label's box once, in the scene, so that every backend
// draws and every measurer measures the same lines: words move to the next
// line where a line would pass the box's width, and when a single word is
// still too wide, or the lines are too tall for the box's height, the font
// shrinks until the text fits. A zero width leaves the text as it is; a zero
// height sets no limit on the lines.
class TextFit {
public:
    struct Result {
        std::string text;
        float fontSize = 0;
    };

    static Result fit(const TextMeasurer& measurer, const std::string& text, const std::string& fontFile,
                      float fontSize, const Size& box);

private:
    static std::string wrapped(const TextMeasurer& measurer, const std::string& text, const std::string& fontFile,
                               float fontSize, float width);
    static std::string wrappedLine(const TextMeasurer& measurer, const std::string& line,
                                   const std::string& fontFile, float fontSize, float width);
    static bool fits(const Size& measured, const Size& box);
};

}  // namespace engine
