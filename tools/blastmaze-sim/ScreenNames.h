#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "src/frontend/PopupGame.h"

// What the trace calls the screens the game shows, and where it looks for
// their popup.
class ScreenNames {
public:
    // "level", "menu", "level_select", "none" for no scene, "other" else.
    static std::string of(const engine::Scene* scene);
    // The level layer while a level is being played, else the running
    // scene's first layer.
    static const engine::Node* frontScreen();
    static const PopupGame* openPopup();
};
