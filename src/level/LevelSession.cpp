#include "src/level/LevelSession.h"

#include "engine/scene/Scene.h"
#include "src/level/GameScene.h"
#include "src/services/SavedKeys.h"

using namespace engine;

void LevelSession::chooseLevel(int level) {
    levelNumber = level;
    SavedKeys::writeAndFlush(SavedKeys::GAME_CURRENT_LEVEL, level);
}

Scene* LevelSession::createScene() {
    Scene* scene = Scene::create();
    levelOrEmpty();
    if (!level->initScene()) return nullptr;
    scene->addChild(level);
    level->scheduleUpdate();
    playing = true;
    return scene;
}

void LevelSession::failBuild(const std::string& reason) {
    buildError = "level " + std::to_string(levelNumber) + ": " + reason;
}

GameScene* LevelSession::levelOrEmpty() {
    if (!level) level = GameScene::create(*this);
    return level;
}

void LevelSession::forgetLevel() {
    level = nullptr;
    playing = false;
}

void LevelSession::levelGone() { forgetLevel(); }
