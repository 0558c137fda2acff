#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

// How big a text comes out in a font, in design units: the width of its
// widest line and the height of all its lines. Lines break at '\n' only.
// A backend that draws text supplies one that agrees with its drawing.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual Size measureText(const std::string& text, const std::string& fontFile, float fontSize) const = 0;
};

}  // namespace engine
