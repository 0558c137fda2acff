/*
 * Builds the question whether to leave the game, with a no button that hides the popup and a yes
 * button that asks the platform to quit. The sheets are made ready first, then the panel, then the
 * text and buttons that sit on it, and last the pop-in.
 */
#include "src/frontend/ExitQuestionPopup.h"

#include "src/board/GameFonts.h"
#include "src/frontend/GameAssetLoader.h"
#include "src/services/CallBackNativeAd.h"

using namespace engine;

ExitQuestionPopup* ExitQuestionPopup::create() { return built(new ExitQuestionPopup(), POPUP_EXIT); }

void ExitQuestionPopup::build() {
    // The back key may ask while the loading screen runs, before the sheet
    // with the buttons is in.
    GameAssetLoader::loadSheetsLacking("btn_yes.png");
    initMessagePanel("Images/exitBg.png", Size(440, 200));
    addPanelText("Do you really want to exit?", GameFonts::kQuestion, 30, Size(380, 45), Color3B{0, 0, 0}, Vec2(0, 20),
                 kFrontLocalZ, kNoGlobalZ);
    addPanelButton("btn_no.png", Vec2(-120, -40), 0.3f, 0.35f, [this] { hidePopupGame(); }, kFrontLocalZ,
                   kNoGlobalZ);
    addPanelButton("btn_yes.png", Vec2(120, -40), 0.3f, 0.35f,
                   [this] {
                       // A touch while the panel is still popping in is ignored, so a hasty tap
                       // does not quit the game.
                       if (isFinishedShow()) CallBackNativeAd().exitGame();
                   },
                   kFrontLocalZ, kNoGlobalZ);
    popPanelIn(kLongShowWait);
}
