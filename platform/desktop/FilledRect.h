#pragma once

#include "engine/scene/Node.h"

namespace desktop {

// A plain rectangle in the node's colour and opacity over its content size,
// anchored at its lower-left corner: the backdrops, cards and buttons of the
// platform part's panels, which need no picture from the game's sheets.
class FilledRect : public engine::Node {
public:
    static FilledRect* create(const engine::Size& size, const engine::Color3B& color, unsigned char opacity = 255);

    void draw(engine::DrawList& drawList, const engine::AffineTransform& nodeToWorld) const override;

protected:
    FilledRect() = default;
};

}  // namespace desktop
