#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "src/frontend/PopupSceneType.h"

class LevelSession;

// The short stop between a level and the same level started again: the
// replay buttons switch to it at once, so that the old level scene is gone
// before the new one is built, and after a moment it fades to the new one.
class PopupScene : public engine::Layer {
public:
    // The level it starts is the session's.
    static engine::Scene* scene(typePopupScene type, LevelSession& session);
    static PopupScene* create(typePopupScene type, LevelSession& session);

    void initScene();
    void initPopupEnterGameScene();
    void finishedActionPopup();

    typePopupScene getSceneType() const { return sceneType; }

protected:
    explicit PopupScene(LevelSession& levelSession) : session(levelSession) {}

private:
    LevelSession& session;
    typePopupScene sceneType = POPUP_SCENE_ENTER_GAME;
};
