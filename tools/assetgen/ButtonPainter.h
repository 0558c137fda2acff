#pragma once

#include "tools/assetgen/Painter.h"

namespace assetgen {

// Buttons and controls: round and pill buttons with a pictogram or a word,
// the direction pad and its arrows, the joystick, page dots, the level
// marker, the choice boxes and the level-select tiles of the five areas.
class ButtonPainter : public Painter {
public:
    void paint(Canvas& canvas, const PaintJob& job) const override;
};

}  // namespace assetgen
