#pragma once

#include "tools/assetgen/Painter.h"

namespace assetgen {

// Power-up items and status icons: a rounded tile with a pictogram, or the
// bare symbol (the heart, the coin); muted icons are the greyed look the
// status bar shows for an ability the player does not have.
class IconPainter : public Painter {
public:
    void paint(Canvas& canvas, const PaintJob& job) const override;
};

}  // namespace assetgen
