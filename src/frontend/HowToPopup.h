#pragma once

#include <string>

#include "engine/core/RefPtr.h"
#include "engine/input/EventListenerKeyboard.h"
#include "src/frontend/PopupGame.h"

// The card a new player meets as level 1 first opens, and again from the
// settings: how the chosen control steers, the keys of a keyboard and what
// wins a level. A tap or a key takes it away and remembers that it was seen;
// the level waits beneath it.
class HowToPopup : public PopupGame {
public:
    static HowToPopup* create();

    // The card's line on steering, for the stored control method.
    static std::string steeringLine(int controlMethod);

    void onEnter() override;
    void onExit() override;

protected:
    HowToPopup() = default;

    void build() override;
    void touchClaimed(const engine::Touch*) override { dismiss(); }

private:
    void dismiss();
    void removeKeyListener();

    engine::RefPtr<engine::EventListenerKeyboard> keyListener;
};
