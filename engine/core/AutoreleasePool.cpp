/*
 * Keeps a plain list of objects, each owed one release; an object added twice is released twice.
 */
#include "engine/core/AutoreleasePool.h"

#include <algorithm>

#include "engine/core/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    objects_.push_back(object);
}

void AutoreleasePool::drain() {
    // The swap matters because a release can run a destructor that adds to objects_ during the
    // loop.
    std::vector<Ref*> releasing;
    releasing.swap(objects_);
    for (Ref* object : releasing) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
