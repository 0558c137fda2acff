#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace desktop {

class FilledRect;

// A labelled rectangle that runs its action when pressed. Highlighted, it
// shows that the keyboard's Enter would press it. Anchored at its centre.
class PanelButton : public engine::Node {
public:
    using Action = std::function<void()>;

    static PanelButton* create(const std::string& text, const engine::Size& size, Action action);

    // `point` in screen space.
    bool contains(const engine::Vec2& point) const;
    void press() const;
    void setHighlighted(bool highlighted);

protected:
    PanelButton() = default;

private:
    bool initWithText(const std::string& text, const engine::Size& size, Action action);

    FilledRect* face_ = nullptr;
    Action action_;
};

}  // namespace desktop
