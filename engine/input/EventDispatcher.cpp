/*
 * Queues raw touches and keys on the main event queue, then hands them to the listeners that serve
 * when they arrive. A touch event goes through postTouches() and handleTouches() to
 * deliverTouches(), which offers new touches to single-touch listeners, sends later phases to the
 * ones that claimed them, and ends with the multi-touch listeners. Callbacks may change
 * registrations or cancel touches meanwhile, so each dispatch works on a snapshot that serves()
 * rechecks before a listener is called, and the lists are tidied once the outermost dispatch ends.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <tuple>

#include "engine/core/EventQueue.h"
#include "engine/core/Log.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Places in the dispatch order: negative fixed priorities, the scene graph,
// positive fixed priorities.
enum Band { kNegativeBand, kSceneGraphBand, kPositiveBand };

}  // namespace

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (fixedPriority == 0) {
        Log::error("addEventListenerWithFixedPriority: priority 0 belongs to the scene graph");
        return;
    }
    registerListener(listener, fixedPriority, nullptr);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        Log::error("addEventListenerWithSceneGraphPriority: no node");
        return;
    }
    registerListener(listener, 0, node);
}

void EventDispatcher::registerListener(EventListener* listener, int fixedPriority, Node* node) {
    if (!listener || listener->isRegistered()) {
        Log::error("event listener missing or already registered");
        return;
    }
    // Numbers start at 1, leaving 0 to mean unregistered, and grow with each registration, so they
    // serve both as identity and as tie-breaker in the dispatch order.
    listener->registration_ = ++nextOrder_;
    Registration registration{listener, fixedPriority, node != nullptr, WeakRef<Node>(node), nextOrder_};
    (dispatching_ > 0 ? added_ : registrations_).push_back(std::move(registration));
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->isRegistered()) return;
    // Clearing the number is what silences the listener at once: snapshots and touch claims that
    // hold the old number stop matching in serves().
    listener->registration_ = 0;
    const auto isListener = [listener](const Registration& r) { return r.listener.get() == listener; };
    // A listener added during this dispatch has not been served yet, so its entry can go
    // immediately.
    added_.erase(std::remove_if(added_.begin(), added_.end(), isListener), added_.end());
    // A dispatch under way may be inside this listener's own callback: it is
    // let go when the dispatch ends.
    if (dispatching_ > 0) return;
    registrations_.erase(std::remove_if(registrations_.begin(), registrations_.end(), isListener),
                         registrations_.end());
}

void EventDispatcher::removeAllEventListeners() {
    // Numbers are cleared before the lists, because during a dispatch registrations_ has to stay
    // until endDispatch() and its entries must already read as dead.
    for (Registration& registration : registrations_) registration.listener->registration_ = 0;
    for (Registration& registration : added_) registration.listener->registration_ = 0;
    added_.clear();
    if (dispatching_ == 0) registrations_.clear();
}

std::size_t EventDispatcher::getListenerCount() const {
    // Entries removed during a dispatch linger in registrations_, so list sizes alone would count
    // too many.
    const auto registered = [](const Registration& r) { return r.isLive(); };
    return static_cast<std::size_t>(std::count_if(registrations_.begin(), registrations_.end(), registered) +
                                    std::count_if(added_.begin(), added_.end(), registered));
}

void EventDispatcher::dispatchTouchesBegan(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    postTouches(Phase::Began, ids, points);
}

void EventDispatcher::dispatchTouchesMoved(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    postTouches(Phase::Moved, ids, points);
}

void EventDispatcher::dispatchTouchesEnded(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    postTouches(Phase::Ended, ids, points);
}

void EventDispatcher::dispatchTouchesCancelled(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    postTouches(Phase::Cancelled, ids, points);
}

void EventDispatcher::dispatchKeyPressed(KeyCode key) { postKey(true, key); }

void EventDispatcher::dispatchKeyReleased(KeyCode key) { postKey(false, key); }

void EventDispatcher::postTouches(Phase phase, const std::vector<int>& ids, const std::vector<Vec2>& points) {
    // The generation is read when the input is posted and compared when it is delivered. If
    // reset() ran in between, the numbers differ and the event is dropped.
    const unsigned int generation = generation_.load();
    EventQueue::main().post([this, phase, ids, points, generation] {
        if (generation == generation_.load()) handleTouches(phase, ids, points);
    });
}

void EventDispatcher::postKey(bool pressed, KeyCode key) {
    const unsigned int generation = generation_.load();
    EventQueue::main().post([this, pressed, key, generation] {
        if (generation == generation_.load()) handleKey(pressed, key);
    });
}

void EventDispatcher::setEnabled(bool enabled) {
    // Cancelling comes before the flag changes, so handlers still see the dispatcher as enabled.
    // Later moves or ends of these touches find no entry in touches_ and are ignored.
    if (!enabled) cancelAllTouches();
    enabled_ = enabled;
}

void EventDispatcher::cancelAllTouches() {
    // Ids and last known locations are copied out first, since deliverTouches() erases from
    // touches_ as it finishes cancelled touches.
    std::vector<int> ids;
    std::vector<Vec2> points;
    for (const auto& [id, state] : touches_) {
        ids.push_back(id);
        points.push_back(state->touch->getLocation());
    }
    if (!ids.empty()) deliverTouches(Phase::Cancelled, ids, points);
}

// Leaves nextOrder_ and dispatching_ alone: a number from before the reset can then never match a
// new registration, and a dispatch that is under way still unwinds correctly.
void EventDispatcher::reset() {
    removeAllEventListeners();
    touches_.clear();
    sceneRoot_ = nullptr;
    enabled_ = true;
    ++generation_;
}

void EventDispatcher::handleTouches(Phase phase, const std::vector<int>& ids, const std::vector<Vec2>& points) {
    if (!enabled_) return;
    // Must precede delivery, because beginTouch() ignores an id that is still in touches_. If id 3
    // goes down twice without a lift, the first touch is cancelled where it last was and the
    // second then begins afresh.
    if (phase == Phase::Began) cancelStaleTouches(ids);
    deliverTouches(phase, ids, points);
}

void EventDispatcher::cancelStaleTouches(const std::vector<int>& ids) {
    std::vector<int> stale;
    std::vector<Vec2> points;
    for (int id : ids) {
        const auto found = touches_.find(id);
        if (found == touches_.end()) continue;
        stale.push_back(id);
        points.push_back(found->second->touch->getLocation());
    }
    if (!stale.empty()) deliverTouches(Phase::Cancelled, stale, points);
}

void EventDispatcher::deliverTouches(Phase phase, const std::vector<int>& ids, const std::vector<Vec2>& points) {
    beginDispatch();
    // Both snapshots are taken before any callback runs, so what a handler changes cannot reorder
    // this event.
    const std::vector<Served> singles = servingListeners(EventListener::Type::TouchOneByOne);
    const std::vector<Served> multis = servingListeners(EventListener::Type::TouchAllAtOnce);
    std::vector<RefPtr<Touch>> unswallowed;
    std::vector<std::shared_ptr<TouchState>> finished;
    // Surplus entries in the longer vector are ignored.
    const std::size_t count = std::min(ids.size(), points.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (phase == Phase::Began) {
            beginTouch(ids[i], points[i], singles, unswallowed);
            continue;
        }
        const auto found = touches_.find(ids[i]);
        // A move or end for a touch that never began here, or was already cancelled, is dropped.
        if (found == touches_.end()) continue;
        const std::shared_ptr<TouchState> state = found->second;
        state->touch->moveTo(points[i]);
        continueTouch(phase, *state, unswallowed);
        // Erasing waits until the multi-touch listeners have heard of the end.
        if (phase != Phase::Moved) finished.push_back(state);
    }
    deliverToMultiTouch(phase, multis, unswallowed);
    for (const std::shared_ptr<TouchState>& state : finished) {
        const auto found = touches_.find(state->touch->getId());
        // A handler may have cancelled this touch or reset the dispatcher meanwhile; only an entry
        // that still holds the same state is erased.
        if (found != touches_.end() && found->second == state) touches_.erase(found);
    }
    endDispatch();
}

void EventDispatcher::beginTouch(int id, const Vec2& point, const std::vector<Served>& singles,
                                 std::vector<RefPtr<Touch>>& unswallowed) {
    if (touches_.count(id)) return;
    auto state = std::make_shared<TouchState>();
    state->touch = Touch::create(id, point);
    // Stored before any listener is asked, so a handler that cancels all touches finds this one
    // too.
    touches_[id] = state;
    for (const Served& listener : singles) {
        if (!serves(listener)) continue;
        auto& single = static_cast<EventListenerTouchOneByOne&>(*listener.listener);
        // Without an onTouchBegan a listener can't claim a touch, and so never hears its later
        // phases either.
        if (!single.onTouchBegan || !single.onTouchBegan(state->touch.get())) continue;
        state->claimers.push_back(listener);
        if (single.isSwallowTouches()) {
            state->swallowed = true;
            // Returning here keeps the touch from later single-touch listeners and from
            // unswallowed. If A claims, B claims and swallows, and C comes next, C is never asked,
            // while moves go to A and then B.
            return;
        }
    }
    unswallowed.push_back(state->touch);
}

void EventDispatcher::continueTouch(Phase phase, TouchState& state, std::vector<RefPtr<Touch>>& unswallowed) {
    const std::vector<Served> claimers = state.claimers;
    for (const Served& claimer : claimers) {
        // A claimer that was removed is out for good, even if registered again; one that is only
        // disabled is skipped for now and hears later phases once enabled.
        if (!serves(claimer)) continue;
        auto& single = static_cast<EventListenerTouchOneByOne&>(*claimer.listener);
        // Indexed by phase; a claimer's touch has already begun.
        const EventListenerTouchOneByOne::Callback* callbacks[] = {nullptr, &single.onTouchMoved, &single.onTouchEnded,
                                                                   &single.onTouchCancelled};
        // The index relies on the order of Phase: Began 0, Moved 1, Ended 2, Cancelled 3.
        // Reordering that enum means reordering the tables here and in deliverToMultiTouch().
        const EventListenerTouchOneByOne::Callback& callback = *callbacks[static_cast<int>(phase)];
        if (callback) callback(state.touch.get());
    }
    if (!state.swallowed) unswallowed.push_back(state.touch);
}

void EventDispatcher::deliverToMultiTouch(Phase phase, const std::vector<Served>& multis,
                                          const std::vector<RefPtr<Touch>>& touches) {
    if (touches.empty()) return;
    // Listeners get raw pointers, which the references in touches keep valid for the whole loop.
    std::vector<Touch*> plain;
    plain.reserve(touches.size());
    for (const RefPtr<Touch>& touch : touches) plain.push_back(touch.get());
    for (const Served& listener : multis) {
        // Single-touch callbacks have run since the snapshot and may have removed or disabled this
        // listener.
        if (!serves(listener)) continue;
        auto& multi = static_cast<EventListenerTouchAllAtOnce&>(*listener.listener);
        // Indexed by phase.
        const EventListenerTouchAllAtOnce::Callback* callbacks[] = {&multi.onTouchesBegan, &multi.onTouchesMoved,
                                                                   &multi.onTouchesEnded, &multi.onTouchesCancelled};
        const EventListenerTouchAllAtOnce::Callback& callback = *callbacks[static_cast<int>(phase)];
        if (callback) callback(plain);
    }
}

void EventDispatcher::handleKey(bool pressed, KeyCode key) {
    if (!enabled_) return;
    beginDispatch();
    for (const Served& listener : servingListeners(EventListener::Type::Keyboard)) {
        if (!serves(listener)) continue;
        auto& keyboard = static_cast<EventListenerKeyboard&>(*listener.listener);
        const EventListenerKeyboard::Callback& callback = pressed ? keyboard.onKeyPressed : keyboard.onKeyReleased;
        if (callback) callback(key);
        // Asked even when the listener has no callback for this key event. Leaving by break, not
        // return, lets endDispatch() run.
        if (keyboard.swallowsKey && keyboard.swallowsKey(key, pressed)) break;
    }
    endDispatch();
}

std::vector<EventDispatcher::Served> EventDispatcher::servingListeners(EventListener::Type type) const {
    // Draw ranks are only worked out when a scene-graph listener wants one.
    std::map<const Node*, long long> drawRank;
    const bool needRanks = std::any_of(registrations_.begin(), registrations_.end(), [type](const Registration& r) {
        return r.sceneGraph && r.listener->getType() == type;
    });
    if (needRanks && sceneRoot_) {
        std::vector<const Node*> drawOrder;
        DrawList::nodesInDrawOrder(*sceneRoot_, drawOrder);
        for (std::size_t i = 0; i < drawOrder.size(); ++i) drawRank[drawOrder[i]] = static_cast<long long>(i);
    }
    std::vector<std::tuple<int, long long, unsigned long long, EventListener*>> ordered;
    for (const Registration& r : registrations_) {
        // Also filters out the dead entry of a listener that was removed and registered again
        // during a dispatch.
        if (r.listener->getType() != type || !serves(Served{r.listener, r.order})) continue;
        if (!r.sceneGraph) {
            ordered.emplace_back(r.fixedPriority < 0 ? kNegativeBand : kPositiveBand, r.fixedPriority, r.order,
                                 r.listener.get());
            continue;
        }
        const auto rank = drawRank.find(r.node.get());
        // A scene-graph listener gets no place when its node is destroyed or absent from the draw
        // order, or when no scene root is set.
        if (!r.node.get() || rank == drawRank.end()) continue;
        // Front-most first: the higher the draw rank, the earlier.
        ordered.emplace_back(kSceneGraphBand, -rank->second, r.order, r.listener.get());
    }
    // Tuples compare by band, then priority or negated rank, then registration. Fixed priority -5
    // sorts as (0, -5), draw ranks 7 and 2 as (1, -7) and (1, -2), and fixed priority 3 as (2, 3).
    // Registration numbers are unique, so the pointers never decide.
    std::sort(ordered.begin(), ordered.end());
    std::vector<Served> listeners;
    listeners.reserve(ordered.size());
    for (const auto& entry : ordered) listeners.push_back(Served{std::get<3>(entry), std::get<2>(entry)});
    return listeners;
}

bool EventDispatcher::serves(const Served& served) {
    // A listener registered as 4, removed and put back as 9 fails this test for a snapshot or
    // claim that holds 4.
    return served.listener->registration_ == served.registration && served.listener->isEnabled();
}

void EventDispatcher::endDispatch() {
    // A handler can start a nested dispatch, for example through cancelAllTouches(); only the
    // outermost one may tidy the lists.
    if (--dispatching_ > 0) return;
    // A listener whose node is gone can never serve again.
    for (Registration& r : registrations_) {
        // isLive() guards a listener that has since been registered anew: its number belongs to
        // the newer entry and must not be cleared.
        if (r.sceneGraph && r.node.expired() && r.isLive()) r.listener->registration_ = 0;
    }
    registrations_.erase(std::remove_if(registrations_.begin(), registrations_.end(),
                                        [](const Registration& r) { return !r.isLive(); }),
                         registrations_.end());
    // Appended after the sweep, so new listeners first serve in the next event.
    std::move(added_.begin(), added_.end(), std::back_inserter(registrations_));
    added_.clear();
}

}  // namespace engine
