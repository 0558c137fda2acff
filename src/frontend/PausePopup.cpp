/*
 * Builds the pause panel with its buttons and choices, and places the borrowed more-games picture
 * above it. The picture is a child of the popup, not of the panel, so it does not scale with the
 * panel's animation. Nor is it a button: touchClaimed gets the touches no button took and tests
 * them against its bounds.
 */
#include "src/frontend/PausePopup.h"

#include <string>

#include "engine/input/Touch.h"
#include "src/board/GameFonts.h"
#include "src/level/GameScene.h"
#include "src/level/LevelSession.h"
#include "src/services/CallBackNativeAd.h"

using namespace engine;

namespace {

// The more-games picture sits above the pause panel, which moves down for it.
constexpr float kMoreGameWidth = 175;
const Vec2 kMoreGamePosition(400, 390);
constexpr int kMoreGameLocalZ = 100;
constexpr float kMoreGameZ = 200;
// 88 below the usual centre of 240.
const Vec2 kPausePanelUnderPicture(400, 152);
// The paused level's number, in the band between the choices and the buttons.
const Vec2 kLevelNumberPosition(0, 4);
constexpr float kLevelNumberSize = 22;
// The panel is 380 wide; the line keeps 40 from each rim.
const Size kLevelNumberBox(300, 0);
const Color3B kLevelNumberColour{96, 56, 32};

}  // namespace

PausePopup* PausePopup::create(DownloadLinkImageGame& notices) {
    return built(new PausePopup(notices), POPUP_PAUSE);
}

void PausePopup::build() {
    static const Layout kLayout{
        Vec2(-111, 70), Vec2(-37, 70), Vec2(37, 70), Vec2(111, 70), Vec2(37, 30), Vec2(111, 30),
        0.3f, 0.4f, 20, kPanelButtonZ, kIndicatorZ,
    };
    addDimLayerOverLevel();
    createPanel(kScreenCentre);
    // Must follow createPanel, because it moves the panel when there is a picture.
    placeMoreGameImage();
    addPanelPicture("Images/pauseBg.png", Size(380, 250), kDefaultLocalZ, kPanelPictureZ);
    addHomeAndReplay(Vec2(-120, -50), Vec2(0, -50), 0.6f, 0.7f);
    // Resuming closes the popup at once, with no animation.
    addPanelButton("resume_play.png", Vec2(120, -50), 0.6f, 0.7f, [this] { removePopup(); }, kDefaultLocalZ,
                   kPanelButtonZ);
    // In a level a choice switches its controls, which stores it.
    addChoices(kLayout, [this](int method) {
        // The session is looked up at each choice, not when the popup is built, because the
        // factory hands it over only after create. Without one just the indicator moves.
        if (LevelSession* levels = getSession()) GameScene::currentOrEmpty(*levels)->setControlMethod(method);
        placeControlIndicator(method);
    });
    popPanelIn(kShortShowWait);
    showChoices();
}

void PausePopup::showSession(const LevelSession& levels) {
    // The number needs the session, which the popup does not have yet while it is being created,
    // so it is added here and not in build.
    addPanelText(("Level " + std::to_string(levels.getLevelNumber())).c_str(), GameFonts::kText, kLevelNumberSize,
                 kLevelNumberBox, kLevelNumberColour, kLevelNumberPosition, kDefaultLocalZ, kPanelButtonZ);
}

void PausePopup::placeMoreGameImage() {
    notices->start();
    moreGameImage = notices->getImageGame();
    // Without a picture the panel keeps its place at the screen's centre.
    if (!moreGameImage) return;
    // The downloader lends the same sprite to each pause popup, and a node can have only one
    // parent, so it must leave an earlier one before it is added here.
    moreGameImage->removeFromParent();
    // One factor for both axes keeps the proportions: a picture 350 wide gets 0.5.
    moreGameImage->setScale(kMoreGameWidth / moreGameImage->getContentSize().width);
    moreGameImage->setPosition(kMoreGamePosition);
    moreGameImage->setGlobalZOrder(kMoreGameZ);
    addChild(moreGameImage, kMoreGameLocalZ);
    getPanel()->setPosition(kPausePanelUnderPicture);
}

void PausePopup::touchClaimed(const Touch* touch) {
    if (isTouchOnMoreGameImage(touch)) CallBackNativeAd().moreGame(*notices);
}

bool PausePopup::isTouchOnMoreGameImage(const Touch* touch) const {
    if (!moreGameImage) return false;
    // The picture is a direct child of the popup, so its position and the touch must both be in
    // the popup's space to be compared.
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    // The content size ignores the scale, so it is multiplied in: 350 at 0.5 is 175, and around a
    // centre of 400 the touch counts from x 312.5 to 487.5.
    const Size size(moreGameImage->getContentSize().width * moreGameImage->getScaleX(),
                    moreGameImage->getContentSize().height * moreGameImage->getScaleY());
    const Vec2 centre = moreGameImage->getPosition();
    return Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height).containsPoint(point);
}
