#pragma once

#include "tools/assetgen/Painter.h"

namespace assetgen {

// Flat pieces of the screens: popup and store panels, cards, tags, the
// status bar with its pictograms, and the health and loading bars.
class PanelPainter : public Painter {
public:
    void paint(Canvas& canvas, const PaintJob& job) const override;
};

}  // namespace assetgen
