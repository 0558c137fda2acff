#include "src/frontend/SettingsPopup.h"

#include "src/services/SavedKeys.h"

using namespace engine;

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
    popPanelIn(kShortShowWait);
    showChoices();
}
