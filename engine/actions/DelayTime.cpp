/*
 * Only creates the action; the inherited update() does nothing, so just time passes.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime(duration);
    action->autorelease();
    return action;
}

}  // namespace engine
