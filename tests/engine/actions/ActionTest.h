#pragma once

#include <gtest/gtest.h>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

// Runs actions on the director's manager, which is the one every node's
// destructor reports to, and steps it by hand at the game's fixed step. The
// root node counts as in the running scene, so pausing and resuming it work
// as they do in a level.
class ActionTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    ActionTest()
        : manager_(engine::Director::getInstance().getActionManager()),
          node_(engine::Node::create()) {
        node_->onEnter();
    }
    ~ActionTest() override {
        node_->onExit();
        engine::AutoreleasePool::instance().drain();
    }

    void run(engine::Action* action) { run(action, node_.get()); }
    void run(engine::Action* action, engine::Node* target) {
        ASSERT_NE(action, nullptr);
        manager_.addAction(action, target, false);
    }
    void stepFrames(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) manager_.update(dt);
    }
    std::size_t running(const engine::Node* target) const {
        return manager_.getNumberOfRunningActionsInTarget(target);
    }

    engine::ActionManager& manager_;
    engine::RefPtr<engine::Node> node_;
};
