#pragma once

#include "engine/scene/TextMeasurer.h"

namespace engine {

// Text sizes without a font: every character (UTF-8 code point) is
// kAdvance em wide and every line kLineHeight em tall. Not what a real font
// gives, but the same on every machine, which is what tests and headless
// runs need. The Director measures with one until a backend supplies its own.
class FixedAdvanceTextMeasurer : public TextMeasurer {
public:
    static constexpr float kAdvance = 0.6f;
    static constexpr float kLineHeight = 1.2f;

    Size measureText(const std::string& text, const std::string& fontFile, float fontSize) const override;
};

}  // namespace engine
