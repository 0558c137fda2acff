#pragma once

#include <functional>

#include "engine/scene/Sprite.h"
#include "src/frontend/PopupGame.h"

// A popup that offers the sound, music and control choices: the pause
// popup over a level and the settings popup over the menu. The toggles
// show the volumes and flip them; the indicator marks the stored control
// method and follows a choice.
class ChoicesPopup : public PopupGame {
public:
    MButton* getSoundButton() const { return soundButton; }
    MButton* getMusicButton() const { return musicButton; }
    MButton* getDpadButton() const { return dpadButton; }
    MButton* getJoystickButton() const { return joystickButton; }
    engine::Sprite* getDpadBox() const { return dpadBox; }
    engine::Sprite* getJoystickBox() const { return joystickBox; }
    engine::Sprite* getControlIndicator() const { return controlIndicator; }

protected:
    // Where a variant puts its choices on its panel.
    struct Layout {
        engine::Vec2 sound;
        engine::Vec2 music;
        engine::Vec2 dpad;
        engine::Vec2 joystick;
        engine::Vec2 dpadBox;
        engine::Vec2 joystickBox;
        float scaleNormal;
        float scaleTouch;
        float boxWidth;
        float buttonZ;
        float indicatorZ;
    };

    void addChoices(const Layout& layout, const std::function<void(int)>& choose);
    // The toggles and the indicator as the volumes and the store have them.
    void showChoices();
    void placeControlIndicator(int method);

private:
    engine::Sprite* addControlBox(const engine::Vec2& position, float width, int localZOrder, float globalZOrder);

    MButton* soundButton = nullptr;
    MButton* musicButton = nullptr;
    MButton* dpadButton = nullptr;
    MButton* joystickButton = nullptr;
    engine::Sprite* dpadBox = nullptr;
    engine::Sprite* joystickBox = nullptr;
    engine::Sprite* controlIndicator = nullptr;
};
