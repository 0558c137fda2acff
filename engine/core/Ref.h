#pragma once

#include <memory>

namespace engine {

// Intrusive reference counting. An object starts with one reference owned by
// whoever made it; create() functions hand that reference to the autorelease
// pool, which gives it back at the end of the frame. Holders call retain() and
// release(); the object is deleted when the count reaches zero.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return referenceCount_; }

    // Shared flag that outlives the object and reads false once it is gone;
    // WeakRef and the callback queues use it to skip dead targets.
    std::shared_ptr<const bool> aliveFlag() const;

protected:
    Ref() = default;
    virtual ~Ref();

private:
    unsigned int referenceCount_ = 1;
    mutable std::shared_ptr<bool> alive_;
};

}  // namespace engine
