#pragma once

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/scene/Node.h"
#include "platform/desktop/PanelButton.h"

namespace engine {
class TextLabel;
}

namespace desktop {

// A modal panel of the platform part: a dimmed screen, a card in its middle
// with a title, a body text and a row of buttons along its bottom. The
// overlay hands it the touches and keys while it is the top panel.
//
// A tap presses a button when the touch goes down and comes up on it. With
// keyboard choice on, one button is highlighted, the arrows move the
// highlight and Enter presses it. The back key closes the panel unless a
// subclass says otherwise.
class OverlayPanel : public engine::Node {
public:
    // Points in screen space.
    void touchBegan(const engine::Vec2& point);
    void touchEnded(const engine::Vec2& point);
    void touchCancelled() { pressed_ = nullptr; }
    void keyPressed(engine::KeyCode key);

    // Takes the panel off the screen. It lives until the end of the frame,
    // so it may close itself from its own handlers and timers.
    void close();

protected:
    OverlayPanel() = default;

    bool initWithCard(const engine::Size& cardSize, const std::string& title, const std::string& body);
    // Buttons are laid out left to right in the order they are added.
    void addButton(const std::string& text, PanelButton::Action action);
    void enableKeyboardChoice();
    virtual void onBackKey() { close(); }

    engine::TextLabel* getBodyLabel() const { return body_; }

private:
    void layOutButtons();
    PanelButton* buttonAt(const engine::Vec2& point) const;
    void moveHighlight(int step);

    engine::Rect cardRect_;
    engine::TextLabel* body_ = nullptr;
    std::vector<PanelButton*> buttons_;
    const PanelButton* pressed_ = nullptr;
    // The highlighted button under keyboard choice, or -1 without it.
    int highlighted_ = -1;
};

}  // namespace desktop
