#pragma once

#include "tools/assetgen/Painter.h"

namespace assetgen {

// Full-screen pictures: the loading screen, the menu, the dark backdrop
// of popups, the five area themes behind the levels and their level-select
// pages.
class BackdropPainter : public Painter {
public:
    void paint(Canvas& canvas, const PaintJob& job) const override;
};

}  // namespace assetgen
