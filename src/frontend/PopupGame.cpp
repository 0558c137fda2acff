#include "src/frontend/PopupGame.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/EaseSineIn.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "src/controls/MButton.h"
#include "src/level/GameScene.h"

using namespace engine;

namespace {

constexpr int kPopupZOrder = 1000;
const Vec2 kScreenCentre(400, 240);
constexpr unsigned char kDimOpacity = 200;
constexpr float kDimZ = 101;
constexpr float kPanelPictureZ = 102;
constexpr float kPanelButtonZ = 103;
// The panel pops in from a tenth of its size with an elastic overshoot.
constexpr float kShrunkScale = 0.1f;
constexpr float kShowSeconds = 0.5f;
constexpr float kShowElasticPeriod = 0.6f;
constexpr float kHideSeconds = 0.2f;
constexpr float kPauseShowWait = 0.1f;

}  // namespace

PopupGame* PopupGame::create(typePopupGame type) {
    auto* popup = new PopupGame();
    const bool initialised = popup->init();
    if (!initialised) return createdIfInitialised(popup, false);
    popup->popupType = type;
    popup->setAnchorPoint(Vec2(0, 0));
    popup->setPosition(0, 0);
    popup->setLocalZOrder(kPopupZOrder);
    popup->setTag(POPUP_TAG);
    if (type == POPUP_PAUSE) popup->initPauseGame();
    return createdIfInitialised(popup, true);
}

PopupGame::~PopupGame() { removeTouchListener(); }

void PopupGame::initBackGround() {
    Sprite* dim = Sprite::create("Images/PopupGameBg.jpg");
    if (!dim) return;
    dim->setPosition(kScreenCentre);
    dim->setOpacity(kDimOpacity);
    dim->setGlobalZOrder(kDimZ);
    addChild(dim);
}

void PopupGame::createPanel(const Vec2& position) {
    popupPanel = Node::create();
    popupPanel->setAnchorPoint(Vec2(0.5f, 0.5f));
    popupPanel->setPosition(position);
    addChild(popupPanel);
}

void PopupGame::initPauseGame() {
    initBackGround();
    createPanel(kScreenCentre);
    if (Sprite* panel = Sprite::create("Images/pauseBg.png")) {
        panel->setAnchorPoint(Vec2(0.5f, 0.5f));
        panel->setScale(380 / panel->getContentSize().width, 250 / panel->getContentSize().height);
        panel->setGlobalZOrder(kPanelPictureZ);
        popupPanel->addChild(panel);
    }
    MButton* resume = MButton::createButtonWithFrameName(
        "resume_play.png", "resume_play.png", [this](Ref*) { removePopup(); }, 0.6f, 0.7f, touchPriority - 1);
    if (resume) {
        resume->setPosition(120, -50);
        resume->setButtonGlobalZOder(kPanelButtonZ);
        popupPanel->addChild(resume);
    }
    runShowAnimation(kPauseShowWait);
}

void PopupGame::runShowAnimation(float wait) {
    popupPanel->setScale(kShrunkScale);
    popupPanel->runAction(Sequence::create({
        EaseElasticOut::create(ScaleTo::create(kShowSeconds, 1.0f), kShowElasticPeriod),
        DelayTime::create(wait),
        CallFunc::create([this] { finishedShowPopup(); }),
    }));
}

void PopupGame::hidePopupGame() {
    if (!popupPanel) {
        removePopup();
        return;
    }
    popupPanel->runAction(Sequence::create({
        EaseSineIn::create(ScaleTo::create(kHideSeconds, kShrunkScale)),
        CallFunc::create([this] { removePopup(); }),
    }));
}

void PopupGame::removePopup() {
    if (GameScene::isGamePlaying()) GameScene::getInstance()->handleUnpauseGame();
    removeFromParent();
}

void PopupGame::onEnter() {
    Node::onEnter();
    touchListener = EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    // Claims every touch, so nothing under the popup can be pressed.
    touchListener->onTouchBegan = [](Touch*) { return true; };
    Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(touchListener.get(), touchPriority);
}

void PopupGame::onExit() {
    removeTouchListener();
    Node::onExit();
}

void PopupGame::removeTouchListener() {
    if (!touchListener) return;
    Director::getInstance().getEventDispatcher().removeEventListener(touchListener.get());
    touchListener.reset();
}
