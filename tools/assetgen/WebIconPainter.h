#pragma once

#include "tools/assetgen/Painter.h"

namespace assetgen {

// The installable page's icon: the game's bomb on a sky-blue rounded tile
// with a grassy hill, drawn to fill a square canvas of any size and kept
// inside the middle 80 %, so a launcher that masks it to a circle keeps
// the whole bomb.
class WebIconPainter : public Painter {
public:
    void paint(Canvas& canvas, const PaintJob& job) const override;
};

}  // namespace assetgen
