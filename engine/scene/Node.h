#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
class DrawList;

// The base of everything in the scene graph. A parent retains its children.
// Position is the anchor point's place in the parent's space; the anchor
// point is a fraction of the content size. Visibility hides the subtree;
// opacity and colour belong to the node itself and are not passed down.
//
// Actions and timers of a node run while the node is in the running scene
// and not paused. pause() stops the node's own actions and timers, not its
// children's.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    using TimerCallback = std::function<void(float)>;

    static Node* create();
    virtual bool init();

    // Tree. Children are kept ordered by local z-order, then by the order in
    // which they were added; changing a child's z-order keeps its place among
    // the children of its new z-order by that same first addition.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    // With cleanup the child's actions and timers (and its subtree's) stop.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    // The first child with the tag, in child order.
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getLocalZOrder() const { return localZOrder_; }
    void setLocalZOrder(int localZOrder);
    float getGlobalZOrder() const { return globalZOrder_; }
    virtual void setGlobalZOrder(float globalZOrder) { globalZOrder_ = globalZOrder; }

    // Transform.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

    virtual void setAnchorPoint(const Vec2& anchorPoint);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    void setScale(float scaleX, float scaleY);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(unsigned char opacity) { opacity_ = opacity; }
    unsigned char getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }

    // The node's content rectangle in its parent's space.
    Rect getBoundingBox() const;
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;

    // Life in the running scene. Overrides call the base first in onEnter
    // and last in onExit. A node enters before its children and leaves after
    // them.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops every action and timer of the node and of its subtree.
    virtual void cleanup();

    // Actions.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Timers. The per-frame update calls update(dt); a repeating timer fires
    // each time its accumulated time reaches its interval; a one-shot fires
    // once after its delay. Keys name timers for unschedule().
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(TimerCallback callback, float interval, const std::string& key);
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Timers and the per-frame update.
    void unscheduleAllCallbacks();

    virtual void pause();
    virtual void resume();
    bool isPaused() const { return paused_; }

    // Adds this node's own pictures to the draw list (nothing for a plain
    // node); the traversal calls it between negative-z and other children.
    virtual void draw(DrawList& drawList, const AffineTransform& nodeToWorld) const;
    // Every picture the node may draw, shown now or not, for readying
    // pictures ahead: what draw() adds, unless a node shows some only at
    // times.
    virtual void addPicturesTo(DrawList& drawList, const AffineTransform& nodeToWorld) const;

protected:
    Node() = default;
    ~Node() override;

private:
    void insertChild(Node* child, int localZOrder, int tag);
    void detachChild(Node* child, bool cleanup);
    void sortChildrenIfNeeded() const;
    // Actions and timers run exactly while the node is running and not paused.
    void applyActivity();
    bool isActive() const { return running_ && !paused_; }

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenNeedSorting_ = false;
    unsigned long long insertionOrder_ = 0;
    unsigned long long nextChildInsertion_ = 0;

    int tag_ = kInvalidTag;
    int localZOrder_ = 0;
    float globalZOrder_ = 0;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    bool visible_ = true;
    unsigned char opacity_ = 255;
    Color3B color_;

    bool running_ = false;
    bool paused_ = false;
};

// The last step of every create(): the object, autoreleased, when its
// initialiser succeeded; otherwise it is destroyed and the creation gives null.
//     auto* node = new MyNode();
//     return createdIfInitialised(node, node->init());
template <typename T>
T* createdIfInitialised(T* object, bool initialised) {
    if (!initialised) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
