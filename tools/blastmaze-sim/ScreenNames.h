#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "src/frontend/PopupGame.h"

class GameScene;
class LevelSession;

// What the trace calls the screens the game shows, and where it looks for
// their popup.
class ScreenNames {
public:
    // "level" for the session's level, "menu", "level_select", "none" for
    // no scene, "other" else.
    static std::string of(const LevelSession& session, const engine::Scene* scene);
    // The session's level layer while there is one, else the running
    // scene's first layer.
    static const engine::Node* frontScreen(const LevelSession& session);
    static const PopupGame* openPopup(const LevelSession& session);
    // The session's level once it is built; nothing before.
    static const GameScene* builtLevel(const LevelSession& session);
};
