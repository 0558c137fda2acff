#pragma once

// The fonts of the game's texts, by the file names the content ships.
struct GameFonts {
    // Every text but one: the HUD, the menus, the popups and the store.
    static constexpr const char* kText = "fonts/HoboStd.ttf";
    // The exit question's.
    static constexpr const char* kQuestion = "fonts/BradBunR.ttf";
};
