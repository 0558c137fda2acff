/*
 * Keeps a tree of reference-counted nodes, places them in space and ties their actions and timers
 * to their life in the running scene. Adding and removing children calls onEnter() and onExit()
 * when the parent is running, and these set running_; together with paused_ it decides, in
 * applyActivity(), whether the Director's scheduler and action manager run or pause the node.
 * Children are sorted lazily, when getChildren() is called. Enter, exit and cleanup walks go over
 * a held copy of the children, because the hooks may change the real list.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

ActionManager& actionManager() { return Director::getInstance().getActionManager(); }
Scheduler& scheduler() { return Director::getInstance().getScheduler(); }

// Holds the children for a walk whose steps may add or remove children.
std::vector<RefPtr<Node>> holdAll(const std::vector<Node*>& children) {
    return std::vector<RefPtr<Node>>(children.begin(), children.end());
}

}  // namespace

Node* Node::create() {
    auto* node = new Node();
    return createdIfInitialised(node, node->init());
}

bool Node::init() { return true; }

// The action manager and scheduler know the node by its address, so its entries must go before the
// memory does. A child that someone else still retains lives on without a parent.
Node::~Node() {
    actionManager().removeAllActionsFromTarget(this);
    scheduler().unscheduleAllForTarget(this);
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

// The shorter overloads keep the z-order and tag the child already has; a null child passes
// through to the three-argument form, which refuses it.
void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child || child == this) {
        Log::error("addChild: no child, or a node added to itself");
        return;
    }
    if (child->parent_) {
        Log::error("addChild: the child already has a parent");
        return;
    }
    insertChild(child, localZOrder, tag);
    if (running_) child->onEnter();
}

void Node::insertChild(Node* child, int localZOrder, int tag) {
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->tag_ = tag;
    child->insertionOrder_ = ++nextChildInsertion_;
    // Appending keeps the order when the newcomer's z is not below the last.
    if (!children_.empty() && children_.back()->localZOrder_ > localZOrder) childrenNeedSorting_ = true;
    children_.push_back(child);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The hold keeps the child alive to the end of this method, even if the release below, or game
    // code, gives up the last other reference.
    RefPtr<Node> hold(child);
    if (running_ && child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // onExit and cleanup run game code, which may already have taken it out.
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return;
    children_.erase(found);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    for (const RefPtr<Node>& child : holdAll(getChildren())) {
        // An earlier child's hooks may have removed this one or moved it to another parent; then
        // it is left alone. detachChild() is called directly, so overrides of removeChild() do not
        // run here.
        if (child->parent_ == this) detachChild(child.get(), cleanup);
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : getChildren()) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children_;
}

void Node::setLocalZOrder(int localZOrder) {
    if (localZOrder_ == localZOrder) return;
    localZOrder_ = localZOrder;
    if (parent_) parent_->childrenNeedSorting_ = true;
}

void Node::sortChildrenIfNeeded() const {
    if (!childrenNeedSorting_) return;
    childrenNeedSorting_ = false;
    // std::sort is not stable, so the insertion number settles equal z-orders. With A (z 0), B (z
    // 1) and C (z 0) added in turn the order is A, C, B; setting B to 0 gives A, B, C.
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->insertionOrder_ < b->insertionOrder_;
    });
}

void Node::setPosition(const Vec2& position) { position_ = position; }

void Node::setAnchorPoint(const Vec2& anchorPoint) { anchorPoint_ = anchorPoint; }

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) { contentSize_ = size; }

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScaleX(float scaleX) { scaleX_ = scaleX; }

void Node::setScaleY(float scaleY) { scaleY_ = scaleY; }

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(Vec2(), contentSize_));
}

AffineTransform Node::getNodeToParentTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    AffineTransform t = AffineTransform::scaling(scaleX_, scaleY_);
    // Puts the anchor exactly on the position. With position (100, 50), size 40 x 20, anchor (0.5,
    // 0.5) and scale 2, the anchor is (20, 10) in points and the offset (60, 30); the anchor then
    // maps to 2 * 20 + 60 = 100 and 2 * 10 + 30 = 50.
    t.tx = position_.x - scaleX_ * anchor.x;
    t.ty = position_.y - scaleY_ * anchor.y;
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        // Each ancestor's transform goes on the left, so a point passes through the node's own
        // transform first and the root's last.
        t = ancestor->getNodeToParentTransform().multiply(t);
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

void Node::onEnter() {
    // Set before the walk: a child added by a hook meanwhile is entered by addChild(), and the
    // running_ test keeps the loop from entering a child twice.
    running_ = true;
    applyActivity();
    for (const RefPtr<Node>& child : holdAll(getChildren())) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    for (const RefPtr<Node>& child : holdAll(getChildren())) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
    running_ = false;
    applyActivity();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (const RefPtr<Node>& child : holdAll(getChildren())) child->cleanup();
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // On a node that is not active the action is added paused and waits for applyActivity() to
    // resume it.
    actionManager().addAction(action, this, !isActive());
    return action;
}

void Node::stopAction(Action* action) { actionManager().removeAction(action); }

void Node::stopActionByTag(int tag) { actionManager().removeActionByTag(tag, this); }

void Node::stopAllActions() { actionManager().removeAllActionsFromTarget(this); }

Action* Node::getActionByTag(int tag) const { return actionManager().getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const { return actionManager().getNumberOfRunningActionsInTarget(this); }

void Node::scheduleUpdate() {
    // The lambda keeps a bare pointer to the node; the destructor unschedules it.
    scheduler().scheduleUpdate(this, [this](float dt) { update(dt); }, !isActive());
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(TimerCallback callback, float interval, const std::string& key) {
    scheduler().schedule(this, key, std::move(callback), Scheduler::secondsFromFloat(interval), !isActive());
}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
    scheduler().scheduleOnce(this, key, std::move(callback), Scheduler::secondsFromFloat(delay), !isActive());
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(this, key); }

void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

void Node::pause() {
    paused_ = true;
    applyActivity();
}

void Node::resume() {
    paused_ = false;
    applyActivity();
}

// Called after each change of running_ or paused_. resume() on a node outside the running scene
// leaves it paused here until onEnter().
void Node::applyActivity() {
    if (isActive()) {
        scheduler().resumeTarget(this);
        actionManager().resumeTarget(this);
        return;
    }
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
}

void Node::draw(DrawList&, const AffineTransform&) const {}

void Node::addPicturesTo(DrawList& drawList, const AffineTransform& nodeToWorld) const { draw(drawList, nodeToWorld); }

}  // namespace engine
