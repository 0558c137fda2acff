#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A full-screen node: its content size is the design screen (800 x 480) and
// its anchor its lower-left corner, so its position is where that corner is.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
};

}  // namespace engine
