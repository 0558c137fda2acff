#pragma once

namespace engine {

// Keys the game and the desktop build care about. The numbers are part of the
// contract with platform code: the back key (Android's back button, Escape on
// desktop) is 6.
enum class KeyCode : int {
    Unknown = 0,
    Back = 6,
    Enter = 35,
    Space = 59,
    LeftArrow = 26,
    RightArrow = 27,
    UpArrow = 28,
    DownArrow = 29,
    // The letter keys that steer beside the arrows on desktop.
    A = 65,
    D = 68,
    S = 83,
    W = 87,
    // Remote detonation on desktop, with LeftCtrl.
    E = 69,
    LeftCtrl = 14,
};

}  // namespace engine
