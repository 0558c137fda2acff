#pragma once

#include "tools/assetgen/Painter.h"

namespace assetgen {

// The pieces of a bomb's cross-shaped blast: centre, four end tips and the
// two middle bands, each in four frames that flare up, roar and die down.
// Bands reach the frame's edges so neighbouring pieces join into one flame.
class BlastPainter : public Painter {
public:
    void paint(Canvas& canvas, const PaintJob& job) const override;
};

}  // namespace assetgen
