/*
 * Ties one reference of a counted object to the lifetime of a holder; T needs retain() and
 * release().
 */
#pragma once

#include <cstddef>
#include <utility>

namespace engine {

// Holder that retains what it points at and releases it when let go.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Adds a reference of its own and leaves the creator's in place: a new object held here has a
    // count of 2.
    RefPtr(T* object) : object_(object) { if (object_) object_->retain(); }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() { reset(); }

    // Taking the argument by value covers copy, move and self-assignment; the old object is
    // released as the parameter dies.
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    void reset() {
        // Emptied before the release, so a destructor that reaches this holder again finds null.
        if (object_) std::exchange(object_, nullptr)->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const T* other) const { return object_ == other; }
    bool operator!=(const T* other) const { return object_ != other; }

private:
    T* object_ = nullptr;
};

}  // namespace engine
