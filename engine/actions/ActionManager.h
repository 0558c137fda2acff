#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps every running action once per frame, target by target in the order
// the targets first got an action, and each target's actions in the order
// they were run.
//
// The manager retains the actions it runs but not their targets. A node's
// life belongs to the tree and to whoever holds it: a scene that is replaced
// must die at once, and the node's cleanup() and destructor take its actions
// off here, so the manager never points at a dead node.
//
// Anything may happen inside a step: a callback may stop actions, run new
// ones (they start stepping next frame), pause its target, take it out of the
// tree or release it. A target released for the last time dies there and
// then, as on any release; the actions that were stepping it see that they
// were stopped and touch it no more. Actions stopped during the update are
// released when it is over, so none is freed while it is being stepped;
// their empty slots are swept out then too.
class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target. paused applies when the target has no
    // running actions yet; otherwise the target keeps its pause state.
    // Running an action that already runs restarts it.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    // Removes the first action with that tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Slot {
        Action* action = nullptr;  // retained; null once removed
        unsigned long long addedInUpdate = 0;  // which update() added it, 0 when none
    };
    struct TargetEntry {
        Node* target = nullptr;
        std::vector<Slot> slots;
        std::size_t running = 0;
        bool paused = false;
        bool removed = false;  // no longer in the lookup; swept out after stepping
    };

    TargetEntry* find(const Node* target) const;
    TargetEntry& findOrCreate(Node* target, bool paused);
    void stepTarget(TargetEntry& entry, float dt);
    void stepAction(TargetEntry& entry, std::size_t index, float dt);
    // Takes the action out of its slot; the caller stops and releases it once
    // the bookkeeping is consistent, since a release may run destructors that
    // come back here.
    Action* detach(TargetEntry& entry, std::size_t index);
    void finish(Action* action);
    void releaseFinished();
    void sweep();

    std::vector<std::unique_ptr<TargetEntry>> entries_;
    std::unordered_map<const Node*, TargetEntry*> byTarget_;
    std::vector<Action*> finished_;  // stopped during the update, released after it
    unsigned long long updateCount_ = 0;
    bool updating_ = false;
    bool needsSweep_ = false;
};

}  // namespace engine
