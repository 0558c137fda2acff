/*
 * Fills the session with callbacks that build scenes and popups on demand, so the level code can
 * ask for a screen without knowing its class. The callbacks hold the session by reference, so it
 * must outlive every use of them.
 */
#include "src/app/FrontEndWiring.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "src/frontend/GameOverPopup.h"
#include "src/frontend/LevelErrorNotice.h"
#include "src/frontend/MenuScene.h"
#include "src/frontend/PopupGame.h"
#include "src/frontend/PopupFactory.h"
#include "src/frontend/PopupScene.h"
#include "src/frontend/TableMenuScene.h"
#include "src/level/GameScene.h"
#include "src/level/LevelSession.h"

using namespace engine;

namespace {

void showPopup(Node& level, typePopupGame type, LevelSession& session) {
    PopupGame* popup = PopupFactory::create(type, session);
    popup->setPosition(0, 0);
    level.addChild(popup);
}

// Without a continue on offer the reason does not matter. With one, any reason other than
// OVER_LIVES gets the time popup.
typePopupGame gameOverPopup(GameOverType reason, bool offersContinue) {
    if (!offersContinue) return POPUP_GAME_OVER;
    return reason == OVER_LIVES ? POPUP_GAME_OVER_LIVES : POPUP_GAME_OVER_TIME;
}

// True means a popup was there, not that it was closed: one still being shown, or a level that is
// not playing, leaves it open and still returns true.
bool passBackKey(Node& level, bool isPlaying) {
    auto* popup = dynamic_cast<PopupGame*>(level.getChildByTag(POPUP_TAG));
    if (!popup) return false;
    if (popup->isFinishedShow() && isPlaying) popup->hidePopupGame();
    return true;
}

// The build error is read only after createScene has returned null, and the player then gets a
// notice scene in place of the level.
Scene* levelOrItsNotice(LevelSession& session) {
    if (Scene* level = GameScene::createScene(session)) return level;
    Log::error(session.getBuildError());
    return LevelErrorNotice::scene(session.getBuildError(), session);
}

}  // namespace

void FrontEndWiring::connect(LevelSession& session) {
    // Entries here and in setScreens are matched by position, so their order must follow the
    // fields they fill.
    session.setRoutes({
        [&session] { return MenuScene::scene(MENU_WITHOUT_LOADING, session); },
        [&session] { return TableMenuScene::scene(session); },
        [&session] { return levelOrItsNotice(session); },
        [&session] { return PopupScene::scene(POPUP_SCENE_ENTER_GAME, session); },
    });
    session.setScreens({
        [&session](Node& level) { showPopup(level, POPUP_PAUSE, session); },
        [&session](Node& level) { showPopup(level, POPUP_HOW_TO, session); },
        [&session](Node& level, GameOverType reason, bool offersContinue) {
            showPopup(level, gameOverPopup(reason, offersContinue), session);
        },
        passBackKey,
        [&session] { return TableMenuScene::scene(session); },
        GameOverPopup::pictures(),
    });
    session.getNotices().setOnNewerVersion(
        [&session] { Director::getInstance().replaceScene(MenuScene::sceneUpdateGame(session)); });
}
