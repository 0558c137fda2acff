/*
 * Counts references and deletes the object at zero, so it must live on the heap.
 */
#include "engine/core/Ref.h"

#include <cassert>

#include "engine/core/AutoreleasePool.h"

namespace engine {

Ref::~Ref() {
    if (alive_) *alive_ = false;
}

void Ref::retain() {
    assert(referenceCount_ > 0 && "retain of a released object");
    ++referenceCount_;
}

void Ref::release() {
    assert(referenceCount_ > 0 && "release of a released object");
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

std::shared_ptr<const bool> Ref::aliveFlag() const {
    // Made on first request, so an object nobody watches costs no allocation; the destructor then
    // has no flag to clear.
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

}  // namespace engine
