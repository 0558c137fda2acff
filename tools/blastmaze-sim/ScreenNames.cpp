/*
 * Works out which screen is in front from the session and the scene tree. The session's level
 * takes precedence; other screens are told apart by the type of a scene's first child.
 */
#include "tools/blastmaze-sim/ScreenNames.h"

#include "engine/scene/Director.h"
#include "src/frontend/MenuScene.h"
#include "src/frontend/TableMenuScene.h"
#include "src/level/GameScene.h"

std::string ScreenNames::of(const LevelSession& session, const engine::Scene* scene) {
    if (!scene) return "none";
    // The level is a child of its scene, so its parent is compared, not the level itself.
    if (session.hasLevel() && session.getLevel()->getParent() == scene) return "level";
    if (scene->getChildren().empty()) return "other";
    const engine::Node* layer = scene->getChildren().front();
    if (dynamic_cast<const MenuScene*>(layer)) return "menu";
    if (dynamic_cast<const TableMenuScene*>(layer)) return "level_select";
    return "other";
}

const engine::Node* ScreenNames::frontScreen(const LevelSession& session) {
    if (session.hasLevel()) return session.getLevel();
    const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return scene->getChildren().front();
}

const PopupGame* ScreenNames::openPopup(const LevelSession& session) {
    const engine::Node* screen = frontScreen(session);
    if (!screen) return nullptr;
    // The cast gives null both when no child has the tag and when the tagged child is no
    // PopupGame.
    return dynamic_cast<const PopupGame*>(screen->getChildByTag(POPUP_TAG));
}

const GameScene* ScreenNames::builtLevel(const LevelSession& session) {
    const GameScene* level = session.getLevel();
    return level && level->getGameUtility() ? level : nullptr;
}
