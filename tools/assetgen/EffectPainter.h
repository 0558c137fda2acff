#pragma once

#include "tools/assetgen/Painter.h"

namespace assetgen {

// Animations that are not creatures: the puff an enemy dies in, the boss
// bullets and their bursts, and a breakable tile shattering.
class EffectPainter : public Painter {
public:
    void paint(Canvas& canvas, const PaintJob& job) const override;
};

}  // namespace assetgen
