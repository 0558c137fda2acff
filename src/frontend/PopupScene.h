#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "src/frontend/PopupSceneType.h"

// The short stop between a level and the same level started again: the
// replay buttons switch to it at once, so that the old level scene is gone
// before the new one is built, and after a moment it fades to the new one.
class PopupScene : public engine::Layer {
public:
    static engine::Scene* scene(typePopupScene type);
    static PopupScene* create(typePopupScene type);

    // The level scene for GameScene::mGameLevelIndex, or, when its files
    // cannot be built, the notice that says why.
    static engine::Scene* buildLevelScene();

    void initScene();
    void initPopupEnterGameScene();
    void finishedActionPopup();

    typePopupScene getSceneType() const { return sceneType; }

protected:
    PopupScene() = default;

private:
    typePopupScene sceneType = POPUP_SCENE_ENTER_GAME;
};
