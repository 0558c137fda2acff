#pragma once

#include "engine/scene/Node.h"

// A rectangle of the node's colour and opacity filling its content size,
// drawn the way the screen fade is.
class ColorRect : public engine::Node {
public:
    static ColorRect* create(const engine::Color3B& color, const engine::Size& size);

    void draw(engine::DrawList& drawList, const engine::AffineTransform& nodeToWorld) const override;

protected:
    ColorRect() = default;
};
