/*
 * Checks the reference counting rules by counting destructor calls: a created object belongs to
 * the autorelease pool until drain, retain or RefPtr keeps it beyond that, and WeakRef watches
 * without keeping.
 */
#include <gtest/gtest.h>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/WeakRef.h"

namespace {

class Counted : public engine::Ref {
public:
    // The counter belongs to the test and must outlive the object, whose destructor writes to it.
    explicit Counted(int* destroyed) : destroyed_(destroyed) {}
    ~Counted() override { ++*destroyed_; }
    static Counted* create(int* destroyed) {
        auto* object = new Counted(destroyed);
        object->autorelease();
        return object;
    }

private:
    int* destroyed_;
};

TEST(Ref, AutoreleasedObjectDiesAtDrainUnlessRetained) {
    int destroyed = 0;
    Counted* kept = Counted::create(&destroyed);
    Counted::create(&destroyed);
    kept->retain();
    // The kept object goes from two references to one; the other had only the pool's and dies.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(destroyed, 2);
}

TEST(Ref, RefPtrHoldsAndWeakRefSeesDeath) {
    int destroyed = 0;
    engine::WeakRef<Counted> weak;
    {
        engine::RefPtr<Counted> holder(Counted::create(&destroyed));
        weak = engine::WeakRef<Counted>(holder.get());
        // Takes away the pool's reference, leaving the holder's alone. Without it the copy below
        // would make three, and the object would survive the block.
        engine::AutoreleasePool::instance().drain();
        EXPECT_EQ(destroyed, 0);
        EXPECT_EQ(weak.get(), holder.get());
        // The copy is the point: it holds a second reference.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        engine::RefPtr<Counted> copy = holder;
        EXPECT_EQ(holder->getReferenceCount(), 2u);
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(weak.expired());
}

}  // namespace
