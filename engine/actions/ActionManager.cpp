/*
 * Keeps one entry per target, with a slot for each running action, and steps them by index.
 * Removal goes through detach(), which empties the slot and settles the counts, and then finish(),
 * which stops the action and releases it. While update() runs, emptied slots and entries stay
 * where they are and releases are queued, so the loops further up the stack keep valid indices and
 * references. Once stepping is over, the queue is released first and the empty places are swept
 * out after it.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    // By index: a release may run destructors that run new actions.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i]->removed) removeAllActionsFromTarget(entries_[i]->target);
    }
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // Keeps the action alive through removeAction(), which may release the manager's own reference
    // when the action is already running.
    RefPtr<Action> hold(action);
    removeAction(action);
    TargetEntry& entry = findOrCreate(target, paused);
    action->retain();
    // An action added during update 5 is stamped 5 and skipped until update 6. Outside an update
    // the stamp is 0, which never matches, because the count is raised before any stepping.
    entry.slots.push_back({action, updating_ ? updateCount_ : 0});
    ++entry.running;
    // Started last, when slot and count are in place, so a callback from here finds the action
    // registered.
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // The action's own target is the lookup key, so this must come before stop(), which clears it.
    // An action that isn't running has no target and finds no entry.
    TargetEntry* entry = find(action->getTarget());
    if (!entry) return;
    for (std::size_t i = 0; i < entry->slots.size(); ++i) {
        if (entry->slots[i].action != action) continue;
        finish(detach(*entry, i));
        return;
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->slots.size(); ++i) {
        const Action* action = entry->slots[i].action;
        // Slots emptied earlier in the same update are still in the list, hence the null check.
        if (!action || action->getTag() != tag) continue;
        finish(detach(*entry, i));
        return;
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) return;
    // By index: a released action may own the target, whose destructor then
    // comes back here for the slots still filled.
    for (std::size_t i = 0; i < entry->slots.size(); ++i) {
        // Detaching the last action takes the entry out of the lookup but not out of entries_, so
        // the pointer stays usable for the rest of the loop.
        if (entry->slots[i].action) finish(detach(*entry, i));
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const TargetEntry* entry = find(target);
    if (!entry) return nullptr;
    for (const Slot& slot : entry->slots) {
        if (slot.action && slot.action->getTag() == tag) return slot.action;
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const TargetEntry* entry = find(target);
    // Counts filled slots only; slots.size() would include the emptied ones.
    return entry ? entry->running : 0;
}

void ActionManager::pauseTarget(Node* target) {
    // The pause flag lives in the entry: a target without running actions has nowhere to keep it,
    // and it is gone once the last action is.
    if (TargetEntry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetEntry* entry = find(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const TargetEntry* entry = find(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) {
    ++updateCount_;
    updating_ = true;
    // By index: callbacks add targets as it goes.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Entries are allocated one by one, so this reference holds even when a callback makes
        // entries_ grow.
        TargetEntry& entry = *entries_[i];
        if (!entry.removed && !entry.paused) stepTarget(entry, dt);
    }
    updating_ = false;
    // Runs with updating_ already false, so actions removed by these destructors are released at
    // once instead of queued. The sweep follows because such removals empty more slots.
    releaseFinished();
    if (needsSweep_) sweep();
}

ActionManager::TargetEntry* ActionManager::find(const Node* target) const {
    const auto found = byTarget_.find(target);
    return found == byTarget_.end() ? nullptr : found->second;
}

ActionManager::TargetEntry& ActionManager::findOrCreate(Node* target, bool paused) {
    if (TargetEntry* entry = find(target)) return *entry;
    // A target that lost its last action and gets a new one in the same update lands here too: its
    // old entry is out of the lookup and waits for the sweep.
    entries_.push_back(std::make_unique<TargetEntry>());
    TargetEntry& entry = *entries_.back();
    entry.target = target;
    entry.paused = paused;
    byTarget_.emplace(target, &entry);
    return entry;
}

void ActionManager::stepTarget(TargetEntry& entry, float dt) {
    // By index and re-checked each time: callbacks append slots, empty them
    // or pause the target.
    for (std::size_t i = 0; i < entry.slots.size(); ++i) {
        if (entry.paused) return;
        const Slot slot = entry.slots[i];
        if (slot.action && slot.addedInUpdate != updateCount_) stepAction(entry, i, dt);
    }
}

void ActionManager::stepAction(TargetEntry& entry, std::size_t index, float dt) {
    Action* action = entry.slots[index].action;
    action->step(dt);
    // The slot is read again because the step may have emptied it or made the vector reallocate.
    // An action that restarted itself now sits in a new slot, so its new run is not ended here.
    if (entry.slots[index].action != action || !action->isDone()) return;
    finish(detach(entry, index));
}

Action* ActionManager::detach(TargetEntry& entry, std::size_t index) {
    // The slot is emptied, not erased, so the indices of loops in progress still point at the
    // right actions.
    Action* action = std::exchange(entry.slots[index].action, nullptr);
    --entry.running;
    needsSweep_ = true;
    if (entry.running == 0) {
        // Dropped at once, while the target is still known, so that a later node at the same
        // address cannot find this entry.
        byTarget_.erase(entry.target);
        entry.removed = true;
    }
    return action;
}

void ActionManager::finish(Action* action) {
    action->stop();
    if (!updating_) {
        action->release();
        return;
    }
    // An action stopped during the update may be the one being stepped, or
    // a container still working through its children; it lives until the
    // update is over.
    finished_.push_back(action);
}

void ActionManager::releaseFinished() {
    // Swapped into a local list so that nothing a destructor does to finished_ can disturb this
    // loop.
    std::vector<Action*> releasing;
    releasing.swap(finished_);
    for (Action* action : releasing) action->release();
}

void ActionManager::sweep() {
    needsSweep_ = false;
    for (auto& entry : entries_) {
        auto& slots = entry->slots;
        // remove_if keeps the order of the remaining slots, and with it the order of stepping.
        slots.erase(std::remove_if(slots.begin(), slots.end(),
                                   [](const Slot& slot) { return slot.action == nullptr; }),
                    slots.end());
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::unique_ptr<TargetEntry>& entry) { return entry->removed; }),
                   entries_.end());
}

}  // namespace engine
