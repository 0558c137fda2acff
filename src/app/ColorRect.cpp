/*
 * Makes autoreleased rectangle nodes, which a caller keeps by adding them to a parent, and draws
 * each as one command. The quad starts at the node's own origin, since nodeToWorld already carries
 * its position.
 */
#include "src/app/ColorRect.h"

#include "engine/scene/DrawList.h"

ColorRect* ColorRect::create(const engine::Color3B& color, const engine::Size& size) {
    auto* rect = new ColorRect();
    rect->init();
    rect->setColor(color);
    rect->setContentSize(size);
    rect->autorelease();
    return rect;
}

void ColorRect::draw(engine::DrawList& drawList, const engine::AffineTransform& nodeToWorld) const {
    engine::DrawCommand& command = drawList.addCommand(engine::DrawCommand::Kind::FadeRect, *this, nodeToWorld);
    command.quad = engine::Rect(engine::Vec2(), getContentSize());
}
