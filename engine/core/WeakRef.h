#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace engine {

// Non-owning pointer that reads null once its object has been destroyed.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object), alive_(object ? object->aliveFlag() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    bool expired() const { return get() == nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
