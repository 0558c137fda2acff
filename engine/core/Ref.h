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

    // Every object made since the process started, whoever made it and
    // however: what a stretch of frames made, for profiles and for tests
    // that want it to have made nothing. Objects are made on the main
    // thread only (their counts are not atomic either), so a plain counter.
    static unsigned long long getMadeCount() { return made_; }

protected:
    Ref() { ++made_; }
    virtual ~Ref();

private:
    static inline unsigned long long made_ = 0;
    unsigned int referenceCount_ = 1;
    mutable std::shared_ptr<bool> alive_;
};

}  // namespace engine
