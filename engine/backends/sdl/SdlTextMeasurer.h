#pragma once

#include <string>
#include <vector>

#include "engine/scene/TextMeasurer.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFontCache;

// Text sizes from the fonts the drawing uses. A text is laid out as its
// lines one under the other, each line as tall as the font's line spacing;
// the drawing lays out the same way, so a label's box fits what is drawn.
class SdlTextMeasurer : public TextMeasurer {
public:
    explicit SdlTextMeasurer(SdlFontCache& fonts) : fonts_(fonts) {}

    // A font size in design units is drawn at that many pixels on an
    // 800 x 480 screen; a font that cannot be opened measures nothing.
    Size measureText(const std::string& text, const std::string& fontFile, float fontSize) const override;

    // Width of each line and the height of one line, in pixels of `font`.
    static std::vector<int> lineWidths(TTF_Font* font, const std::vector<std::string>& lines);
    static int lineHeight(TTF_Font* font);

private:
    SdlFontCache& fonts_;
};

}  // namespace engine
