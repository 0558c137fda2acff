#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager starts an
// action on its target, steps it once per frame and stops it when it is done
// or taken off. stop() forgets the target and must never touch it: it also
// runs from the target's destructor, when the node is half gone.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt) = 0;
    // Applies the state at progress t: 0 at the start, 1 at the end. Eased
    // actions may pass values a little outside 0..1.
    virtual void update(float t);
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    // Changes whenever the action is started or stopped. A container compares
    // it around a child's update to notice that a callback stopped or restarted
    // the container, and then leaves its old run alone.
    unsigned int getRunId() const { return runId_; }

private:
    Node* target_ = nullptr;
    int tag_ = kInvalidTag;
    unsigned int runId_ = 0;
};

}  // namespace engine
