/*
 * Builds the menu layer in one of three forms and leads from it to the level select and the
 * popups. With loading, delayed steps load the assets and move the bar to 50 and then 100, after
 * which initMenuWithoutLoading builds the same menu that the form without loading builds at once.
 * An open popup is recognised by POPUP_TAG among the children, which holds back play, further
 * popups and the back key's exit question. The keyboard listener is registered in onEnter and
 * removed in onExit.
 */
#include "src/frontend/MenuScene.h"

#include <string>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"
#include "src/controls/MButton.h"
#include "src/frontend/GameAssetLoader.h"
#include "src/frontend/PopupGame.h"
#include "src/frontend/PopupFactory.h"
#include "src/level/LevelSession.h"
#include "src/services/CallBackNativeAd.h"
#include "src/services/SavedKeys.h"

using namespace engine;

namespace {

constexpr float kScreenWidth = 800;
constexpr float kScreenHeight = 480;
constexpr int kBackgroundZ = -1;
constexpr int kBackKeyPriority = -20;
constexpr int kMenuButtonPriority = -1000;
constexpr float kFadeSeconds = 0.5f;

constexpr const char* kMenuBackground = "Images/MenuBg.jpg";
// The three waits add 0.8 s in all to the loading itself.
constexpr float kFirstStepDelay = 0.5f;
constexpr float kSecondStepDelay = 0.1f;
constexpr float kMenuDelay = 0.2f;
constexpr float kHalfLoaded = 50;
constexpr float kAllLoaded = 100;

const Vec2 kPreloaderCentre(400, 90);
constexpr float kPreloaderWidth = 400;
constexpr float kPreloaderHeight = 40;

constexpr const char* kMenuMusic = "Audio/bg_music_menu_table.mp3";

// One row for each button. The action is a pointer to a member, not a closure over a scene, so one
// table can serve every MenuScene that is built.
struct MenuButtonPlace {
    const char* frame;
    float scaleNormal;
    float scaleTouch;
    Vec2 centre;
    void (MenuScene::*action)();
};

const std::vector<MenuButtonPlace>& menuButtons() {
    static const std::vector<MenuButtonPlace> buttons = {
        {"button_play.png", 0.8f, 0.9f, Vec2(400, 240), &MenuScene::callbackStartGame},
        {"btn_exit_game.png", 0.3f, 0.35f, Vec2(80, 100), &MenuScene::callbackExitGame},
        {"btn_setting.png", 0.3f, 0.35f, Vec2(80, 170), &MenuScene::callbackSettingGame},
        {"btn_rateGame.png", 0.3f, 0.34f, Vec2(80, 240), &MenuScene::callbackRateGame},
        {"btn_leaderBoard.png", 0.3f, 0.34f, Vec2(80, 310), &MenuScene::callbackLeaderBoard},
    };
    return buttons;
}

// Any stored value but 1 means the sound is on.
float volumeFor(const char* muteKey) {
    return KeyValueStore::getInstance().getIntegerForKey(muteKey) == 1 ? 0.0f : 1.0f;
}

}  // namespace

Scene* MenuScene::sceneWith(MenuScene* layer) {
    Scene* scene = Scene::create();
    // A null layer leaves the scene empty; the caller still gets a scene to show.
    if (scene && layer) scene->addChild(layer);
    return scene;
}

Scene* MenuScene::scene(typeMenuScene type, LevelSession& session) { return sceneWith(create(type, session)); }

MenuScene* MenuScene::create(typeMenuScene type, LevelSession& session) {
    auto* layer = new MenuScene(session);
    // The order of the && matters: initScene adds children and starts services, so it runs only on
    // a layer whose own init succeeded.
    return createdIfInitialised(layer, layer->init() && layer->initScene(type));
}

Scene* MenuScene::sceneUpdateGame(LevelSession& session) { return sceneWith(createSceneUpdate(session)); }

MenuScene* MenuScene::createSceneUpdate(LevelSession& session) {
    auto* layer = new MenuScene(session);
    return createdIfInitialised(layer, layer->init() && layer->initSceneUpdate());
}

// Covers a layer destroyed with its listener still registered. After a normal onExit the pointer
// is already empty and this does nothing.
MenuScene::~MenuScene() { removeKeyboardListener(); }

bool MenuScene::initScene(typeMenuScene type) {
    // Called here, again in initMenuWithoutLoading and by the pause popup, so start has to bear
    // repeated calls.
    session.getNotices().start();
    if (type == MENU_WITHOUT_LOADING) {
        initMenuWithoutLoading();
    } else if (type == MENU_WITH_LOADING) {
        initMenuWithLoading();
    }
    // Without loading, the music was started just above and gets its stored volume here; with
    // loading, the volume is set well before the music starts.
    loadingSoundAndMusicSetting();
    CallBackNativeAd().loadAdBannerNow();
    CallBackNativeAd().loadRewardedVideoAd();
    return true;
}

bool MenuScene::initSceneUpdate() {
    // Makes onBackKeyReleased return at once, so the back key neither hides the update popup nor
    // opens the exit question over it.
    isUpdateScene = true;
    if (Sprite* background = Sprite::create("Images/PopupGameBg.jpg")) {
        background->setAnchorPoint(Vec2(0, 0));
        background->setPosition(0, 0);
        addChild(background, kBackgroundZ);
    }
    if (PopupGame* popup = PopupFactory::create(POPUP_UPDATE, session)) addChild(popup);
    return true;
}

void MenuScene::addFullScreenPicture(Node* parent, const char* file) {
    Sprite* picture = Sprite::create(file);
    if (!picture) return;
    picture->setAnchorPoint(Vec2(0, 0));
    picture->setPosition(0, 0);
    // Each axis is scaled on its own, so the screen is filled whatever the picture's shape: one of
    // 1600 by 480 gets 0.5 across and 1 down, and its proportions change.
    picture->setScale(kScreenWidth / picture->getContentSize().width, kScreenHeight / picture->getContentSize().height);
    parent->addChild(picture, kBackgroundZ);
}

void MenuScene::initMenuWithLoading() {
    // Must exist before initLoadingIndicator, which adds the bar's background to it.
    loadingLayer = Node::create();
    addChild(loadingLayer);
    addFullScreenPicture(loadingLayer, "Images/LoadingImage.jpg");
    initLoadingIndicator();
    // The wait lets the loading picture reach the screen before the first step keeps the frame
    // busy.
    scheduleOnce([this](float dt) { loadingGameImageFrame1(dt); }, kFirstStepDelay, "loadingGameImageFrame1");
}

void MenuScene::initLoadingIndicator() {
    preloaderBackground = Sprite::create("Images/preloader_bg.png");
    // Without either picture preloaderBar stays null and loading goes on without a bar.
    if (!preloaderBackground) return;
    const Size size = preloaderBackground->getContentSize();
    // The size is read unscaled because the bar is a child and is placed in its parent's own
    // units: for a background 200 wide the scale is 2 and the bar stands at x 100, which the scale
    // carries to the middle of the 400 on screen.
    preloaderBackground->setScale(kPreloaderWidth / size.width, kPreloaderHeight / size.height);
    preloaderBackground->setPosition(kPreloaderCentre);
    loadingLayer->addChild(preloaderBackground);

    Sprite* barPicture = Sprite::create("Images/preloader.png");
    if (!barPicture) return;
    preloaderBar = ProgressBar::create(barPicture);
    preloaderBar->setAnchorPoint(Vec2(0.5f, 0.5f));
    preloaderBar->setPosition(size.width / 2, size.height / 2);
    // With the rate on x alone and the midpoint at the left, the bar grows in width from its left
    // end and keeps its height.
    preloaderBar->setBarChangeRate(Vec2(1, 0));
    preloaderBar->setMidpoint(Vec2(0, 0));
    preloaderBar->setPercentage(0);
    preloaderBackground->addChild(preloaderBar);
}

void MenuScene::loadingGameImageFrame1(float) {
    // The menu's background appears with its buttons; decoding it now, off
    // the frame, spares that frame the wait.
    Director::getInstance().preparePicture(kMenuBackground, false, false);
    // A sheet that cannot be read is reported by the engine; what it leaves
    // out is drawn as nothing.
    GameAssetLoader::loadFirstStep();
    showLoadedThenRun(kHalfLoaded, kSecondStepDelay, [this] { loadingGameImageFrame5(); });
}

void MenuScene::loadingGameImageFrame5() {
    GameAssetLoader::loadSecondStep();
    showLoadedThenRun(kAllLoaded, kMenuDelay, [this] { initMenuWithoutLoading(); });
}

// The bar is set first and the next step is put off by the delay, so a frame showing the new
// percentage can be drawn before that step starts. Running as an action of this layer, the
// sequence may call closures that hold this.
void MenuScene::showLoadedThenRun(float percentage, float delay, std::function<void()> next) {
    if (preloaderBar) preloaderBar->setPercentage(percentage);
    runAction(Sequence::create({DelayTime::create(delay), CallFunc::create(std::move(next))}));
}

void MenuScene::initMenuWithoutLoading() {
    AudioEngine::getInstance().playBackgroundMusic(kMenuMusic, true);
    // Hidden, not removed, so the pointers to the loading layer and its bar stay valid. It is null
    // when the menu was built without loading.
    if (loadingLayer) loadingLayer->setVisible(false);
    addFullScreenPicture(this, kMenuBackground);
    addMenuButtons();
    CallBackNativeAd().showAdFullScreenWithNoCallBack();
    CallBackNativeAd().loadAdFullScreen();
    session.getNotices().start();
}

void MenuScene::addMenuButtons() {
    for (const MenuButtonPlace& place : menuButtons()) {
        auto action = place.action;
        // Both states use the same frame, so a pressed button shows only by its scale, 0.8 growing
        // to 0.9 for play.
        MButton* button = MButton::createButtonWithFrameName(
            place.frame, place.frame, [this, action](Ref*) { (this->*action)(); }, place.scaleNormal, place.scaleTouch,
            kMenuButtonPriority);
        // A button that cannot be made is left out and the rest still appear.
        if (!button) continue;
        button->setPosition(place.centre);
        addChild(button);
    }
    Director::getInstance().markNextDrawnFrame("menu buttons");
}

void MenuScene::loadingSoundAndMusicSetting() {
    AudioEngine::getInstance().setEffectsVolume(volumeFor(SavedKeys::SOUND_EFFECT_MUTE));
    AudioEngine::getInstance().setBackgroundMusicVolume(volumeFor(SavedKeys::BACKGROUND_MUSIC_MUTE));
}

void MenuScene::callbackStartGame() {
    // Two fingers on play in one frame would build two level selects and
    // send their rating request twice; and a finger still on play when the
    // back key opened a popup must not leave from under that popup.
    if (leaving || getChildByTag(POPUP_TAG)) return;
    // Not reset anywhere: coming back to the menu builds a new MenuScene.
    leaving = true;
    Director::getInstance().replaceSceneWithFade(kFadeSeconds, session.getRoutes().levelSelect());
}

void MenuScene::openPopupOnce(typePopupGame type) {
    // A popup is a child from the moment it is added, so a second finger in the same frame already
    // finds it here and opens nothing.
    if (getChildByTag(POPUP_TAG)) return;
    if (PopupGame* popup = PopupFactory::create(type, session)) addChild(popup);
}

void MenuScene::callbackExitGame() { openPopupOnce(POPUP_EXIT); }

void MenuScene::callbackSettingGame() { openPopupOnce(POPUP_SETTING); }

void MenuScene::callbackRateGame() { CallBackNativeAd().rateGame(); }

void MenuScene::callbackLeaderBoard() { CallBackNativeAd().topScore(); }

void MenuScene::onBackKeyReleased() {
    if (isUpdateScene) return;
    auto* popup = dynamic_cast<PopupGame*>(getChildByTag(POPUP_TAG));
    // With no popup open the back key asks whether to exit.
    if (!popup) {
        if (PopupGame* exitPopup = PopupFactory::create(POPUP_EXIT, session)) addChild(exitPopup);
        return;
    }
    // A popup still popping in ignores the back key; only one whose gate is open is hidden.
    if (popup->isFinishedShow()) popup->hidePopupGame();
}

void MenuScene::onEnter() {
    Layer::onEnter();
    removeKeyboardListener();
    keyboardListener = EventListenerKeyboard::create();
    keyboardListener->onKeyReleased = [this](KeyCode key) {
        if (key == KeyCode::Back) onBackKeyReleased();
    };
    // A fixed priority does not tie the listener to the layer's place in the scene, so it would go
    // on catching keys after the layer left if onExit did not remove it.
    Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(keyboardListener.get(),
                                                                                  kBackKeyPriority);
}

void MenuScene::onExit() {
    removeKeyboardListener();
    Layer::onExit();
}

void MenuScene::removeKeyboardListener() {
    if (!keyboardListener) return;
    Director::getInstance().getEventDispatcher().removeEventListener(keyboardListener.get());
    keyboardListener.reset();
}
