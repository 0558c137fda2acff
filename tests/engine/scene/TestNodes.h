/*
 * Gives tests nodes and actions that report what the engine does to them. An action calls a
 * function on each step, and a node of a chosen base type writes its entering, leaving and
 * destruction to a log the test owns. Both come from a static create().
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace enginetest {

// An action that never ends and calls back on every step.
class StepAction : public engine::Action {
public:
    static StepAction* create(std::function<void()> onStep) {
        auto* action = new StepAction(std::move(onStep));
        // The pool owns the new action until something else holds it, so an action never run is
        // freed too.
        action->autorelease();
        return action;
    }
    void step(float) override { onStep_(); }
    bool isDone() const override { return false; }

private:
    explicit StepAction(std::function<void()> onStep) : onStep_(std::move(onStep)) {}
    std::function<void()> onStep_;
};

// Writes "<name> enter", "<name> exit" and "<name> destroyed" to a log.
template <typename Base>
class Logged : public Base {
public:
    static Logged* create(const std::string& name, std::vector<std::string>* log) {
        auto* node = new Logged(name, log);
        return engine::createdIfInitialised(node, node->init());
    }
    void onEnter() override {
        Base::onEnter();
        // Written after the base has entered, so children that the base enters come before their
        // parent in the log; leaving is written before the base, which turns the order round.
        log_->push_back(name_ + " enter");
    }
    void onExit() override {
        log_->push_back(name_ + " exit");
        Base::onExit();
    }

protected:
    Logged(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    ~Logged() override { log_->push_back(name_ + " destroyed"); }

private:
    std::string name_;
    // Not owned, and written to by the destructor, so the log must outlive the node.
    std::vector<std::string>* log_;
};

using LoggedNode = Logged<engine::Node>;
using LoggedScene = Logged<engine::Scene>;

}  // namespace enginetest
