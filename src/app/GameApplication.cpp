/*
 * Starts the game by one of two ways, chosen by the first level: the menu scene with its loading
 * stage, or a level built at once after a blocking load of the sheets. Both need the session's
 * routes to be filled beforehand.
 */
#include "src/app/GameApplication.h"

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "src/frontend/GameAssetLoader.h"
#include "src/frontend/MenuScene.h"
#include "src/level/LevelSession.h"

using namespace engine;

bool GameApplication::applicationDidFinishLaunching() {
    if (firstLevel_ == kFirstSceneIsTheMenu) {
        Director::getInstance().runWithScene(MenuScene::scene(MENU_WITH_LOADING, session_));
        return true;
    }
    // The loop runs over the sheets that failed; each is logged and the start goes on without it.
    for (const std::string& sheet : GameAssetLoader::loadEverything()) {
        Log::error("sprite sheet " + sheet + " could not be loaded");
    }
    // The route takes no argument, so the number must be in the session before it is called.
    session_.setLevelNumber(firstLevel_);
    Director::getInstance().runWithScene(session_.getRoutes().level());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    Director::getInstance().stopAnimation();
    AudioEngine::getInstance().pauseBackgroundMusic();
}

void GameApplication::applicationWillEnterForeground() {
    Director::getInstance().startAnimation();
    AudioEngine::getInstance().resumeBackgroundMusic();
}
