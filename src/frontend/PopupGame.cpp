/*
 * Supplies the pieces from which popup variants assemble a panel, and carries out the ways out of
 * a popup. The panel helpers create a node, set its look and place, and hang it on the panel, so
 * createPanel() must have run before them; the dim layer does not need it. Home and replay both
 * pass the show gate, close it and then replace the whole scene, while hiding takes just the popup
 * away. Between onEnter() and onExit() a callback on the message bridge passes a paid video on to
 * the variant's rewardPaid().
 */
#include "src/frontend/PopupGame.h"

#include "engine/bridge/MessageBridge.h"
#include "engine/scene/Director.h"
#include "src/controls/MButton.h"
#include "src/level/GameScene.h"
#include "src/services/CallBackNativeAd.h"

using namespace engine;

namespace {

constexpr unsigned char kDimOpacity = 200;

constexpr float kToLevelSelectFade = 0.5f;
constexpr float kToLevelFade = 0.5f;

// The bridge callback is registered under this name and group, and onExit() takes it back by the
// group alone, so both sides must use the same constant.
const char* const kRewardCallbackName = "getRewardFromAd";
const char* const kRewardCallbackGroup = "callNativeFromPopupLayer";

}  // namespace

bool PopupGame::initPopup(typePopupGame type) {
    popupType = type;
    return initModal(POPUP_TAG);
}

// ---- building blocks of the panels ----

Sprite* PopupGame::addDimLayer(int localZOrder) { return addDimPicture(kDimOpacity, localZOrder); }

void PopupGame::addDimLayerOverLevel() {
    if (Sprite* dim = addDimLayer(kDefaultLocalZ)) dim->setGlobalZOrder(kDimZ);
}

Sprite* PopupGame::addPanelPicture(const char* file, const Size& size, int localZOrder, float globalZOrder) {
    Sprite* picture = Sprite::create(file);
    if (!picture) return nullptr;
    picture->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Width and height get a factor of their own, so the picture may be stretched: one of 640 by
    // 380 asked to fill 320 by 380 is scaled by 0.5 and 1.
    picture->setScale(size.width / picture->getContentSize().width, size.height / picture->getContentSize().height);
    picture->setGlobalZOrder(globalZOrder);
    getPanel()->addChild(picture, localZOrder);
    return picture;
}

TextLabel* PopupGame::addPanelText(const char* text, const char* font, float fontSize, const Size& box,
                                   const Color3B& colour, const Vec2& position, int localZOrder, float globalZOrder) {
    TextLabel* label = TextLabel::createWithTTF(text, font, fontSize, box, TextHAlignment::Center,
                                                TextVAlignment::Center);
    if (!label) return nullptr;
    label->setColor(colour);
    label->setPosition(position);
    label->setGlobalZOrder(globalZOrder);
    getPanel()->addChild(label, localZOrder);
    return label;
}

MButton* PopupGame::addPanelButton(const char* frame, const Vec2& position, float scaleNormal, float scaleTouch,
                                   const std::function<void()>& action, int localZOrder, float globalZOrder) {
    // The same frame serves both button states, so a touch shows through the scale. The priority
    // is read when the button is made; a later change of buttonPriority does not reach it.
    MButton* button = MButton::createButtonWithFrameName(
        frame, frame, [action](Ref*) { action(); }, scaleNormal, scaleTouch, buttonPriority);
    if (!button) return nullptr;
    button->setPosition(position);
    button->setButtonGlobalZOrder(globalZOrder);
    getPanel()->addChild(button, localZOrder);
    return button;
}

void PopupGame::addHomeAndReplay(const Vec2& home, const Vec2& replay, float scaleNormal, float scaleTouch) {
    addPanelButton("menu_table.png", home, scaleNormal, scaleTouch, [this] { callbackHome(); }, kDefaultLocalZ,
                   kPanelButtonZ);
    addPanelButton("replay.png", replay, scaleNormal, scaleTouch, [this] { callbackReplayGame(); }, kDefaultLocalZ,
                   kPanelButtonZ);
}

void PopupGame::initMessagePanel(const char* picture, const Size& pictureSize) {
    // Has to come before the variant adds its buttons: it lifts the default of -3001 to the
    // popup's own priority, which addPanelButton() then hands on.
    buttonPriority = getTouchPriority();
    addDimLayer(kBehindLocalZ);
    createPanel(kScreenCentre);
    addPanelPicture(picture, pictureSize, kBehindLocalZ, kNoGlobalZ);
}

// ---- leaving the popup ----

void PopupGame::hidePopupGame() {
    popPanelOut([this] { removePopup(); });
}

void PopupGame::removePopup() {
    if (session && session->isPlaying()) session->getLevel()->handleUnpauseGame();
    // Comes last because it may release the popup; no member may be touched after it.
    removeFromParent();
}

void PopupGame::callbackHome() {
    if (!isFinishedShow()) return;
    closeGate();
    session->forgetLevel();
    Director::getInstance().replaceSceneWithFade(kToLevelSelectFade, session->getRoutes().levelSelect());
}

void PopupGame::callbackReplayGame() {
    if (!isFinishedShow()) return;
    closeGate();
    // At once: the level scene must be gone before the next one is built.
    Director::getInstance().replaceScene(session->getRoutes().replay());
}

void PopupGame::enterGameScene() {
    Director::getInstance().replaceSceneWithFade(kToLevelFade, session->getRoutes().level());
}

// ---- on screen ----

void PopupGame::getRewardFromAd(const ValueMap&) {
    // Continuing takes the popup away, which may be the last hold on it.
    RefPtr<PopupGame> hold(this);
    rewardPaid();
    CallBackNativeAd().loadRewardedVideoAd();
}

void PopupGame::onEnter() {
    ModalLayer::onEnter();
    // The lambda holds a bare `this`, so the registration must not outlast the popup's time on
    // screen.
    MessageBridge::getInstance().addCallback(kRewardCallbackName, kRewardCallbackGroup, this,
                                             [this](const ValueMap& value) { getRewardFromAd(value); });
}

void PopupGame::onExit() {
    MessageBridge::getInstance().removeGroup(kRewardCallbackGroup);
    ModalLayer::onExit();
}
