#pragma once

#include "tools/assetgen/Painter.h"

namespace assetgen {

// The game's icon in the desktop's application menu: a lit bomb on a patch of
// the maze's grass, with the blast's cross running down the corridors between
// four stone pillars. Menus show it from 16 pixels up, where that much
// detail turns to mud: the pillars go below kPillarsFromSide, and below
// kBlastFromSide the blast too, the bomb growing to fill the tile.
class AppIconPainter : public Painter {
public:
    static constexpr int kPillarsFromSide = 48;
    static constexpr int kBlastFromSide = 32;

    void paint(Canvas& canvas, const PaintJob& job) const override;
};

}  // namespace assetgen
