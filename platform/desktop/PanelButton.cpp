/*
 * Pairs a coloured face and a centred label with a stored action. The owning panel does the input
 * handling: it asks contains() where a touch fell, calls press() to run the action and
 * setHighlighted() to recolour the face.
 */
#include "platform/desktop/PanelButton.h"

#include "engine/scene/TextLabel.h"
#include "platform/desktop/FilledRect.h"
#include "platform/desktop/PanelStyle.h"

namespace desktop {

namespace {

constexpr float kFontSize = 22;
constexpr engine::Color3B kFaceColor{64, 112, 186};
constexpr engine::Color3B kHighlightedFaceColor{240, 168, 48};

}  // namespace

PanelButton* PanelButton::create(const std::string& text, const engine::Size& size, Action action) {
    auto* button = new PanelButton();
    return engine::createdIfInitialised(button, button->initWithText(text, size, std::move(action)));
}

bool PanelButton::initWithText(const std::string& text, const engine::Size& size, Action action) {
    if (!init()) return false;
    setContentSize(size);
    // Makes the position mean the centre, as the panel's row layout expects when it steps from one
    // button centre to the next.
    setAnchorPoint({0.5f, 0.5f});
    action_ = std::move(action);
    face_ = FilledRect::create(size, kFaceColor);
    addChild(face_);
    engine::TextLabel* label = engine::TextLabel::createWithTTF(
        text, PanelStyle::kFont, kFontSize, size, engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    label->setColor(PanelStyle::kTextColor);
    label->setPosition(size.width / 2, size.height / 2);
    addChild(label);
    return true;
}

bool PanelButton::contains(const engine::Vec2& point) const {
    // In the button's own space its corner is the origin, so the test needs neither the position
    // nor the anchor.
    const engine::Vec2 local = convertToNodeSpace(point);
    return engine::Rect(engine::Vec2(), getContentSize()).containsPoint(local);
}

void PanelButton::press() const {
    // Calling an empty std::function would throw, so a button without an action does nothing.
    if (action_) action_();
}

void PanelButton::setHighlighted(bool highlighted) {
    face_->setColor(highlighted ? kHighlightedFaceColor : kFaceColor);
}

}  // namespace desktop
