/*
 * Puts together the notice that asks the player to update: a panel, a red message and one button,
 * brought in by popPanelIn once they are in place. The button's action reads the notices object,
 * which the popup keeps alive through its counted reference.
 */
#include "src/frontend/UpdateNoticePopup.h"

#include "src/board/GameFonts.h"
#include "src/controls/MButton.h"
#include "src/frontend/GameAssetLoader.h"
#include "src/services/CallBackNativeAd.h"

using namespace engine;

namespace {

constexpr const char* kUpdateButtonFrame = "btn_bg.png";

}  // namespace

UpdateNoticePopup* UpdateNoticePopup::create(DownloadLinkImageGame& notices) {
    return built(new UpdateNoticePopup(notices), POPUP_UPDATE);
}

void UpdateNoticePopup::build() {
    initMessagePanel("Images/NoticeBg.png", Size(400, 180));
    addPanelText("New version: please update!", GameFonts::kText, 28, Size(330, 45), Color3B{255, 0, 0}, Vec2(0, 60),
                 kFrontLocalZ, kNoGlobalZ);
    // A quick remote answer may come while the loading screen runs, before
    // the sheet with the button is in.
    GameAssetLoader::loadSheetsLacking(kUpdateButtonFrame);
    MButton* update = addPanelButton(kUpdateButtonFrame, Vec2(0, -15), 0.5f, 0.55f,
                                     [this] { CallBackNativeAd().moreGame(*notices); }, kFrontLocalZ, kNoGlobalZ);
    TextLabel* label = TextLabel::createWithTTF("Update", GameFonts::kText, 28);
    // Either may be null. A button without its label is still left on the panel, and a label
    // without a button is not used.
    if (update && label) {
        label->setColor(Color3B{0, 0, 0});
        update->setLabel(label, 3, 3);
    }
    popPanelIn(kLongShowWait);
}
