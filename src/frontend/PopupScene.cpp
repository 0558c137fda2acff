/*
 * Fills the screen with a picture for a moment and then starts the session's level. create() lays
 * the background and, for the enter-game type, queues a wait whose end calls
 * finishedActionPopup(), which fades to the level scene.
 */
#include "src/frontend/PopupScene.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "src/level/LevelSession.h"

using namespace engine;

namespace {

constexpr float kWaitBeforeLevel = 0.2f;
constexpr float kFadeToLevelSeconds = 0.1f;

}  // namespace

Scene* PopupScene::scene(typePopupScene type, LevelSession& session) {
    Scene* scene = Scene::create();
    // If the layer cannot be made, the caller still gets a scene, but an empty one that leads
    // nowhere.
    if (PopupScene* layer = create(type, session)) scene->addChild(layer);
    return scene;
}

PopupScene* PopupScene::create(typePopupScene type, LevelSession& session) {
    auto* layer = new PopupScene(session);
    if (!layer->init()) return createdIfInitialised(layer, false);
    layer->initScene();
    layer->sceneType = type;
    if (type == POPUP_SCENE_ENTER_GAME) layer->initPopupEnterGameScene();
    return createdIfInitialised(layer, true);
}

void PopupScene::initScene() {
    Sprite* background = Sprite::create("Images/PopupGameBg.jpg");
    if (!background) return;
    background->setAnchorPoint(Vec2(0, 0));
    background->setPosition(0, 0);
    const Size picture = background->getContentSize();
    // Stretches each axis on its own to the design size, so the picture covers the screen whatever
    // its proportions.
    background->setScale(Director::kDesignWidth / picture.width, Director::kDesignHeight / picture.height);
    addChild(background);
}

void PopupScene::initPopupEnterGameScene() {
    runAction(Sequence::create({
        DelayTime::create(kWaitBeforeLevel),
        CallFunc::create([this] { finishedActionPopup(); }),
    }));
}

void PopupScene::finishedActionPopup() {
    if (sceneType != POPUP_SCENE_ENTER_GAME) return;
    // The session drops the level it held before level() is asked for the new scene.
    session.forgetLevel();
    Director::getInstance().replaceSceneWithFade(kFadeToLevelSeconds, session.getRoutes().level());
}
