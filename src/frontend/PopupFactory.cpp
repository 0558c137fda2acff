/*
 * Turns a popup type into the popup built for it and hands that popup the session. Callers use
 * create alone; variantOf picks the class.
 */
#include "src/frontend/PopupFactory.h"

#include "src/frontend/ExitQuestionPopup.h"
#include "src/frontend/GameOverPopup.h"
#include "src/frontend/HowToPopup.h"
#include "src/frontend/PausePopup.h"
#include "src/frontend/SettingsPopup.h"
#include "src/frontend/StorePopup.h"
#include "src/frontend/UpdateNoticePopup.h"
#include "src/level/LevelSession.h"

namespace {

PopupGame* variantOf(typePopupGame type, LevelSession& session) {
    switch (type) {
    case POPUP_PAUSE: return PausePopup::create(session.getNotices());
    case POPUP_STORE: return StorePopup::create();
    // The three game overs share a class, so the type goes along to choose the form.
    case POPUP_GAME_OVER:
    case POPUP_GAME_OVER_LIVES:
    case POPUP_GAME_OVER_TIME: return GameOverPopup::create(type);
    case POPUP_EXIT: return ExitQuestionPopup::create();
    case POPUP_SETTING: return SettingsPopup::create();
    case POPUP_UPDATE: return UpdateNoticePopup::create(session.getNotices());
    case POPUP_HOW_TO: return HowToPopup::create();
    }
    // Reached by a value no case names; create passes the null on, so callers must check for it.
    return nullptr;
}

}  // namespace

PopupGame* PopupFactory::create(typePopupGame type, LevelSession& session) {
    PopupGame* popup = variantOf(type, session);
    // Set only once the popup exists, so nothing that runs during its creation may count on
    // getSession.
    if (popup) popup->setSession(session);
    return popup;
}
