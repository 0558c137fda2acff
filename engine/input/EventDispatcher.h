#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/core/WeakRef.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

// Hands touches and keys to listeners, in this order: fixed-priority
// listeners with negative priorities (lower first), then scene-graph-priority
// listeners front-most first (the node drawn last comes first), then positive
// fixed priorities (lower first); equal places go by registration order.
//
// Touches: single-touch listeners in that order are offered each new touch
// until one that claims it swallows it; every listener that claimed a touch
// gets its moves and its end, in the same order, and nobody else does. Then
// multi-touch listeners, in that order, get the event's touches that nobody
// swallowed.
//
// A scene-graph-priority listener serves only while its node is in the
// running scene and shown: the node and all its ancestors visible. The node
// is not retained; a listener whose node is destroyed serves no more and is
// let go after the next dispatch.
//
// Changes during a dispatch: a listener added during it waits for the next
// event; a removed one is skipped from the moment it is removed (its owner
// may be gone), and the lists are tidied after the dispatch. A listener taken
// out and put back during one is a new registration: it keeps none of its
// old place or touches, and is served once, from the next event on.
//
// Backends feed raw input through the dispatch calls, from any thread; the
// events go through EventQueue::main() and are delivered at frame step 1.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The dispatcher retains registered listeners. A fixed priority of 0 is
    // refused (it is the scene graph's place), as is a listener registered
    // twice.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeAllEventListeners();
    std::size_t getListenerCount() const;

    // Raw input in design units.
    void dispatchTouchesBegan(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void dispatchTouchesMoved(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void dispatchTouchesEnded(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void dispatchTouchesCancelled(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void dispatchKeyPressed(KeyCode key);
    void dispatchKeyReleased(KeyCode key);

    // Disabled, the dispatcher drops input; disabling first cancels every
    // touch in progress, so its claimers hear that it is over.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void cancelAllTouches();
    // What scene-graph priority is measured against: the running scene.
    void setSceneRoot(const Node* root) { sceneRoot_ = root; }
    // Forgets listeners and touches, and drops input still queued.
    void reset();

private:
    enum class Phase { Began, Moved, Ended, Cancelled };

    struct Registration {
        RefPtr<EventListener> listener;
        int fixedPriority = 0;
        bool sceneGraph = false;
        WeakRef<Node> node;
        unsigned long long order = 0;
        bool isLive() const { return listener->registration_ == order; }
    };
    // A listener as one registration of it: it serves while that
    // registration lasts.
    struct Served {
        RefPtr<EventListener> listener;
        unsigned long long registration = 0;
    };
    struct TouchState {
        RefPtr<Touch> touch;
        std::vector<Served> claimers;
        bool swallowed = false;
    };

    void registerListener(EventListener* listener, int fixedPriority, Node* node);
    void postTouches(Phase phase, const std::vector<int>& ids, const std::vector<Vec2>& points);
    void postKey(bool pressed, KeyCode key);
    void handleTouches(Phase phase, const std::vector<int>& ids, const std::vector<Vec2>& points);
    void deliverTouches(Phase phase, const std::vector<int>& ids, const std::vector<Vec2>& points);
    // A touch-down for a finger we think is still down: its lift was lost.
    void cancelStaleTouches(const std::vector<int>& ids);
    void handleKey(bool pressed, KeyCode key);
    void beginTouch(int id, const Vec2& point, const std::vector<Served>& singles,
                    std::vector<RefPtr<Touch>>& unswallowed);
    void continueTouch(Phase phase, TouchState& state, std::vector<RefPtr<Touch>>& unswallowed);
    void deliverToMultiTouch(Phase phase, const std::vector<Served>& multis,
                             const std::vector<RefPtr<Touch>>& touches);
    // The serving listeners of one type, in dispatch order.
    std::vector<Served> servingListeners(EventListener::Type type) const;
    static bool serves(const Served& served);
    void beginDispatch() { ++dispatching_; }
    void endDispatch();

    std::vector<Registration> registrations_;
    std::vector<Registration> added_;  // during a dispatch
    // Shared so that a handler cancelling every touch cannot pull a state
    // out from under the dispatch that is using it.
    std::map<int, std::shared_ptr<TouchState>> touches_;
    const Node* sceneRoot_ = nullptr;
    unsigned long long nextOrder_ = 0;
    int dispatching_ = 0;
    bool enabled_ = true;
    // Input posted before a reset() is stale when it arrives.
    std::atomic<unsigned int> generation_{0};
};

}  // namespace engine
