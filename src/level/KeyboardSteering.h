#pragma once

#include <utility>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Node.h"
#include "src/controls/SteeringHandlers.h"

class MButton;

// Steering from a desktop keyboard beside the touch controls: the arrows and
// W, A, S, D send the angles the pad would. A newly pressed key is
// a touch that begins; letting go of one while others are held goes back to
// the last of them still down, and letting go of the last one is the touch
// ending. Space presses the bomb button, E or Left Ctrl the explode button
// while it is shown. It never keeps a key from the listeners after it.
class KeyboardSteering : public engine::Node {
public:
    // Either button may be missing.
    static KeyboardSteering* create(SteeringHandlers handlers, MButton* bombButton, MButton* explodeButton);

    void onKeyPressed(engine::KeyCode key);
    void onKeyReleased(engine::KeyCode key);
    const std::vector<engine::KeyCode>& getHeldKeys() const { return heldKeys; }

    void onEnter() override;
    void onExit() override;

protected:
    KeyboardSteering(SteeringHandlers steering, MButton* bomb, MButton* explode)
        : handlers(std::move(steering)), bombButton(bomb), explodeButton(explode) {}
    ~KeyboardSteering() override;

private:
    void makeListener();
    void removeListener();
    // The button a key presses, through the button's own callback; the
    // explode button only while it is shown.
    MButton* buttonOf(engine::KeyCode key) const;

    SteeringHandlers handlers;
    MButton* bombButton;
    MButton* explodeButton;

    engine::RefPtr<engine::EventListenerKeyboard> keyListener;
    // Steering keys down, the most recent last.
    std::vector<engine::KeyCode> heldKeys;
};
