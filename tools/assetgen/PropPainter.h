#pragma once

#include "tools/assetgen/Painter.h"

namespace assetgen {

// Single objects of the board: the bomb with its burning fuse, the exit
// door shut and open, the player's grave and the shield bubble.
class PropPainter : public Painter {
public:
    void paint(Canvas& canvas, const PaintJob& job) const override;
};

}  // namespace assetgen
