#pragma once

#include "engine/scene/TextMeasurer.h"

namespace engine {

class StbFontCache;

// Text sizes from the fonts the web backend draws with, laid out as the
// desktop lays them out: the lines one under the other, each line as tall as
// the font's line spacing, a font size in design units drawn at that many
// pixels on an 800 x 480 screen. A font that cannot be opened measures
// nothing.
class StbTextMeasurer : public TextMeasurer {
public:
    explicit StbTextMeasurer(StbFontCache& fonts) : fonts_(fonts) {}

    Size measureText(const std::string& text, const std::string& fontFile, float fontSize) const override;

private:
    StbFontCache& fonts_;
};

}  // namespace engine
