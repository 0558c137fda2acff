/*
 * Runs the callback from update(); an empty one is skipped, since calling it would throw.
 */
#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(Callback callback) {
    auto* action = new CallFunc(std::move(callback));
    action->autorelease();
    return action;
}

void CallFunc::update(float) {
    if (callback_) callback_();
}

}  // namespace engine
