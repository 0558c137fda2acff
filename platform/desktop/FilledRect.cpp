#include "platform/desktop/FilledRect.h"

#include "engine/scene/DrawList.h"

namespace desktop {

FilledRect* FilledRect::create(const engine::Size& size, const engine::Color3B& color, unsigned char opacity) {
    auto* rect = new FilledRect();
    const bool initialised = rect->init();
    rect->setContentSize(size);
    rect->setColor(color);
    rect->setOpacity(opacity);
    return engine::createdIfInitialised(rect, initialised);
}

void FilledRect::draw(engine::DrawList& drawList, const engine::AffineTransform& nodeToWorld) const {
    // The renderers fill a FadeRect with its colour at its opacity, which is
    // all a flat panel needs.
    engine::DrawCommand& command = drawList.addCommand(engine::DrawCommand::Kind::FadeRect, *this, nodeToWorld);
    command.quad = engine::Rect(engine::Vec2(), getContentSize());
}

}  // namespace desktop
