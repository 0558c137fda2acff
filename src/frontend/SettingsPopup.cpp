#include "src/frontend/SettingsPopup.h"

#include "engine/core/RefPtr.h"
#include "src/board/GameFonts.h"
#include "src/controls/MButton.h"
#include "src/frontend/HowToPopup.h"
#include "src/services/SavedKeys.h"

using namespace engine;

namespace {

constexpr const char* kHowToButtonFrame = "btn_bg.png";
const Vec2 kHowToButtonPosition(0, -160);

}  // namespace

SettingsPopup* SettingsPopup::create() { return built(new SettingsPopup(), POPUP_SETTING); }

void SettingsPopup::build() {
    static const Layout kLayout{
        Vec2(-70, 60), Vec2(70, 60), Vec2(-70, -60), Vec2(70, -60), Vec2(-70, -120), Vec2(70, -120),
        0.5f, 0.6f, 30, kNoGlobalZ, kNoGlobalZ,
    };
    addDimLayer(kDefaultLocalZ);
    createPanel(kScreenCentre, kFrontLocalZ);
    addPanelPicture("Images/settingBg.png", Size(320, 380), kBehindLocalZ, kNoGlobalZ);
    addPanelButton("btn_cancel .png", Vec2(140, 170), 0.25f, 0.3f, [this] { hidePopupGame(); }, kDefaultLocalZ,
                   kNoGlobalZ);
    addChoices(kLayout, [this](int method) {
        SavedKeys::writeAndFlush(SavedKeys::CONTROL_METHOD, method);
        placeControlIndicator(method);
    });
    addHowToButton();
    popPanelIn(kShortShowWait);
    showChoices();
}

void SettingsPopup::addHowToButton() {
    MButton* button = addPanelButton(kHowToButtonFrame, kHowToButtonPosition, 0.4f, 0.45f, [this] { showHowTo(); },
                                     kDefaultLocalZ, kNoGlobalZ);
    TextLabel* label = TextLabel::createWithTTF("How to play", GameFonts::kText, 28);
    if (!button || !label) return;
    label->setColor(Color3B{0, 0, 0});
    button->setLabel(label, 2.5f, 2.5f);
}

// The card takes the settings' place, so that its tap is the only listener
// of the popups' priority.
void SettingsPopup::showHowTo() {
    if (!isFinishedShow()) return;
    Node* menu = getParent();
    HowToPopup* card = HowToPopup::create();
    if (!menu || !card) return;
    if (LevelSession* levels = getSession()) card->setSession(*levels);
    const RefPtr<SettingsPopup> hold(this);
    removeFromParent();
    menu->addChild(card);
}
