/*
 * Builds the settings panel over the menu and swaps it for the how-to card on request. build()
 * lays the dim layer, then the panel with its picture, buttons and choices, and pops it in.
 */
#include "src/frontend/SettingsPopup.h"

#include "engine/core/RefPtr.h"
#include "src/board/GameFonts.h"
#include "src/frontend/HowToPopup.h"
#include "src/services/SavedKeys.h"

using namespace engine;

namespace {

constexpr const char* kHowToButtonFrame = "btn_bg.png";
// In the band above the toggles, clear of the cancel button.
const Vec2 kHowToButtonPosition(-10, 146);
// Inside the button's rim.
const Size kHowToTextBox(130, 36);

}  // namespace

SettingsPopup* SettingsPopup::create() { return built(new SettingsPopup(), POPUP_SETTING); }

void SettingsPopup::build() {
    static const Layout kLayout{
        Vec2(-70, 60), Vec2(70, 60), Vec2(-70, -60), Vec2(70, -60), Vec2(-70, -120), Vec2(70, -120),
        0.5f, 0.6f, 30, kNoGlobalZ, kNoGlobalZ,
    };
    addDimLayer(kDefaultLocalZ);
    // The panel stands at local z 1 and the dim layer at 0, so the panel is drawn over it.
    createPanel(kScreenCentre, kFrontLocalZ);
    addPanelPicture("Images/settingBg.png", Size(320, 380), kBehindLocalZ, kNoGlobalZ);
    addPanelButton("btn_cancel .png", Vec2(140, 170), 0.25f, 0.3f, [this] { hidePopupGame(); }, kDefaultLocalZ,
                   kNoGlobalZ);
    // A chosen method is written to storage at once, then the indicator moves to it; there is no
    // separate confirm step.
    addChoices(kLayout, [this](int method) {
        SavedKeys::writeAndFlush(SavedKeys::CONTROL_METHOD, method);
        placeControlIndicator(method);
    });
    addHowToButton();
    popPanelIn(kShortShowWait);
    showChoices();
}

void SettingsPopup::addHowToButton() {
    addPanelButton(kHowToButtonFrame, kHowToButtonPosition, 0.36f, 0.4f, [this] { showHowTo(); }, kDefaultLocalZ,
                   kNoGlobalZ);
    addPanelText("How to play", GameFonts::kText, 22, kHowToTextBox, Color3B{0, 0, 0}, kHowToButtonPosition,
                 kFrontLocalZ, kNoGlobalZ);
}

// The card takes the settings' place, so that its tap is the only listener
// of the popups' priority.
void SettingsPopup::showHowTo() {
    if (!isFinishedShow()) return;
    Node* menu = getParent();
    if (!menu) return;
    HowToPopup* card = HowToPopup::create();
    if (!card) return;
    // The card inherits the session, if there is one, so that its own ways out act on the same
    // levels.
    if (LevelSession* levels = getSession()) card->setSession(*levels);
    // Removal may drop the last other hold on the settings while their button's callback is still
    // running. The parent was read beforehand, since it is needed after the removal.
    const RefPtr<SettingsPopup> hold(this);
    removeFromParent();
    menu->addChild(card);
}
