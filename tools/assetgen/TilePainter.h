#pragma once

#include "tools/assetgen/Painter.h"

namespace assetgen {

// Board tiles, 40 units wide at two pixels a unit: floors (opaque, seamless
// in a checkerboard of two kinds), solid blocks and breakable crates drawn
// taller than wide so their top face shows over the row above, water that
// blasts cross but walkers do not, and decorations that stop everything.
class TilePainter : public Painter {
public:
    void paint(Canvas& canvas, const PaintJob& job) const override;
};

}  // namespace assetgen
