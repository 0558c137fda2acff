#pragma once

#include <functional>

#include "engine/core/RefPtr.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/frontend/MenuSceneType.h"
#include "src/frontend/PopupType.h"

// The first screen: at start a loading picture with a bar while every sprite
// sheet and effect is loaded, which then turns into the main menu with its
// five buttons. Built without loading it is the main menu the level select
// comes back to; a third form shows only the update popup.
class LevelSession;

class MenuScene : public engine::Layer {
public:
    // The levels it leads to are those of `session`.
    static engine::Scene* scene(typeMenuScene type, LevelSession& session);
    static MenuScene* create(typeMenuScene type, LevelSession& session);
    static engine::Scene* sceneUpdateGame(LevelSession& session);
    static MenuScene* createSceneUpdate(LevelSession& session);

    bool initScene(typeMenuScene type);
    bool initSceneUpdate();
    void initMenuWithLoading();
    void initMenuWithoutLoading();
    void initLoadingIndicator();
    void loadingSoundAndMusicSetting();
    void loadingGameImageFrame1(float dt);
    void loadingGameImageFrame5();

    void callbackStartGame();
    void callbackExitGame();
    void callbackSettingGame();
    void callbackRateGame();
    void callbackLeaderBoard();

    engine::Node* getLoadingLayer() const { return loadingLayer; }
    engine::ProgressBar* getPreloaderBar() const { return preloaderBar; }
    bool isShowingUpdate() const { return isUpdateScene; }

    void onEnter() override;
    void onExit() override;

protected:
    explicit MenuScene(LevelSession& levelSession) : session(levelSession) {}
    ~MenuScene() override;

private:
    LevelSession& session;
    static engine::Scene* sceneWith(MenuScene* layer);
    void addFullScreenPicture(engine::Node* parent, const char* file);
    void showLoadedThenRun(float percentage, float delay, std::function<void()> next);
    void addMenuButtons();
    void onBackKeyReleased();
    // Opens the popup unless one is open already.
    void openPopupOnce(typePopupGame type);
    void removeKeyboardListener();

    engine::Node* loadingLayer = nullptr;
    engine::Sprite* preloaderBackground = nullptr;
    engine::ProgressBar* preloaderBar = nullptr;
    bool isUpdateScene = false;
    bool leaving = false;
    engine::RefPtr<engine::EventListenerKeyboard> keyboardListener;
};
