#pragma once

#include <vector>

namespace engine {

class Ref;

// Holds the creation reference of every autoreleased object until drain(),
// which the director calls once per frame.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object);
    // Releases everything added so far; objects autoreleased while draining
    // wait for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }
    // Every object autoreleased since the start, drained or not: what a
    // stretch of frames made, for tests that want it to have made nothing.
    unsigned long long getAddedCount() const { return added_; }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> objects_;
    unsigned long long added_ = 0;
};

}  // namespace engine
