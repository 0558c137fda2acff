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

private:
    AutoreleasePool() = default;
    std::vector<Ref*> objects_;
};

}  // namespace engine
