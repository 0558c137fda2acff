#pragma once

#include <nlohmann/json.hpp>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

class FontBook;

// What a painter is asked to draw: the look from the manifest, and where the
// frame stands in its numbered group (index 1..count) so it can animate.
struct PaintJob {
    const nlohmann::json& look;
    int index;
    int count;
    const nlohmann::json& creatures;
    const FontBook& fonts;
};

// The house outline colour: a warm near-black that reads on every theme.
inline const Color kInk{0.13, 0.09, 0.16, 1.0};

class Painter {
public:
    virtual ~Painter() = default;
    virtual void paint(Canvas& canvas, const PaintJob& job) const = 0;
};

}  // namespace assetgen
