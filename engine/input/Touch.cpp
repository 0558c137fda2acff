/*
 * Creates autoreleased touches whose delta is zero until the first move.
 */
#include "engine/input/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) {
    auto* touch = new Touch(id, location);
    touch->autorelease();
    return touch;
}

Touch::Touch(int id, const Vec2& location)
    : id_(id), location_(location), previousLocation_(location), startLocation_(location) {}

void Touch::moveTo(const Vec2& location) {
    // Must precede the overwrite: x going from 10 to 14 gives delta 4.
    previousLocation_ = location_;
    location_ = location;
}

}  // namespace engine
