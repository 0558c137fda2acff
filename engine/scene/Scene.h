#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what is on screen; the director runs one at a time. Like a
// layer it covers the design screen from its lower-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

}  // namespace engine
