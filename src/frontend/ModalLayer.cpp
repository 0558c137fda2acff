/*
 * Places a modal node over the screen and runs its panel, its gate and its touch listener. A
 * subclass calls initModal, then createPanel, then popPanelIn, whose last step opens the gate. The
 * touch listener lives from onEnter to onExit.
 */
#include "src/frontend/ModalLayer.h"

#include <utility>

#include "engine/scene/Director.h"
#include "src/frontend/PanelAnimation.h"

using namespace engine;

namespace {

constexpr int kModalZOrder = 1000;

}  // namespace

ModalLayer::~ModalLayer() { removeTouchListener(); }

bool ModalLayer::initModal(int tag) {
    if (!init()) return false;
    setAnchorPoint(Vec2(0, 0));
    setPosition(0, 0);
    setLocalZOrder(kModalZOrder);
    setTag(tag);
    return true;
}

Sprite* ModalLayer::addDimPicture(unsigned char opacity, int localZOrder) {
    Sprite* dim = Sprite::create(kDimPicture);
    if (!dim) return nullptr;
    dim->setPosition(kScreenCentre);
    dim->setOpacity(opacity);
    addChild(dim, localZOrder);
    return dim;
}

void ModalLayer::createPanel(const Vec2& position, int localZOrder) {
    panelNode = Node::create();
    panelNode->setAnchorPoint(Vec2(0.5f, 0.5f));
    panelNode->setPosition(position);
    addChild(panelNode, localZOrder);
}

void ModalLayer::popPanelIn(float wait) {
    // Needs createPanel to have run, as popIn uses the panel at once; popPanelOut alone copes
    // without one.
    PanelAnimation::popIn(panelNode, wait, [this] { finishedShowPopup(); });
}

void ModalLayer::popPanelOut(std::function<void()> gone) {
    if (!panelNode) {
        gone();
        return;
    }
    PanelAnimation::popOut(panelNode, std::move(gone));
}

void ModalLayer::onEnter() {
    Node::onEnter();
    removeTouchListener();
    touchListener = EventListenerTouchOneByOne::create();
    // Swallowing together with the true returned below keeps a claimed touch from listeners later
    // in the order. The layer's buttons therefore need a priority ahead of touchPriority to get
    // their touches first.
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](Touch* touch) {
        touchClaimed(touch);
        return true;
    };
    Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(touchListener.get(), touchPriority);
}

void ModalLayer::onExit() {
    removeTouchListener();
    Node::onExit();
}

void ModalLayer::removeTouchListener() {
    if (!touchListener) return;
    Director::getInstance().getEventDispatcher().removeEventListener(touchListener.get());
    touchListener.reset();
}
