#pragma once

#include "engine/core/Geometry.h"

namespace desktop {

// What every panel of the platform part shares, so that they read as one
// family over the game's own screens.
struct PanelStyle {
    static constexpr const char* kFont = "fonts/HoboStd.ttf";
    static constexpr engine::Color3B kTextColor{255, 255, 255};
    static constexpr engine::Color3B kAccentColor{255, 214, 64};
};

}  // namespace desktop
