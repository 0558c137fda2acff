#pragma once

#include "engine/input/KeyCode.h"

namespace engine {

// The keys and gamepad buttons the game hears, for every backend at once.
// A key is named as the desktop names it (SDL's key names: by what the
// layout prints on the key) and as the browser does (KeyboardEvent.code: by
// the key's place); null where that backend has no such key. The buttons
// are the standard gamepad's A and B, the keys of the bomb and explode
// buttons, and its dpad, the arrows.
class GameKeys {
public:
    struct Key {
        KeyCode key;
        const char* desktopName;
        const char* browserCode;
    };
    struct PadButton {
        KeyCode key;
        // SDL's game controller button name.
        const char* desktopName;
        // The button's index in the browser's standard gamepad layout.
        int browserIndex;
    };

    static constexpr Key kKeys[] = {
        {KeyCode::Back, "Escape", "Escape"},
        {KeyCode::Back, "Backspace", "Backspace"},
        {KeyCode::Back, "AC Back", nullptr},
        {KeyCode::Enter, "Return", "Enter"},
        {KeyCode::Enter, "Keypad Enter", "NumpadEnter"},
        {KeyCode::Space, "Space", "Space"},
        {KeyCode::LeftArrow, "Left", "ArrowLeft"},
        {KeyCode::RightArrow, "Right", "ArrowRight"},
        {KeyCode::UpArrow, "Up", "ArrowUp"},
        {KeyCode::DownArrow, "Down", "ArrowDown"},
        {KeyCode::W, "W", "KeyW"},
        {KeyCode::A, "A", "KeyA"},
        {KeyCode::S, "S", "KeyS"},
        {KeyCode::D, "D", "KeyD"},
        {KeyCode::E, "E", "KeyE"},
        {KeyCode::LeftCtrl, "Left Ctrl", "ControlLeft"},
    };
    static constexpr PadButton kPadButtons[] = {
        {KeyCode::Space, "a", 0},       {KeyCode::E, "b", 1},
        {KeyCode::UpArrow, "dpup", 12}, {KeyCode::DownArrow, "dpdown", 13},
        {KeyCode::LeftArrow, "dpleft", 14}, {KeyCode::RightArrow, "dpright", 15},
    };
};

}  // namespace engine
