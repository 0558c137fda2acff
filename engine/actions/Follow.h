#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"

namespace engine {

// A camera: moves its target (the layer that holds the world) so that the
// followed node stays at the centre of the screen, except that the screen
// never shows anything outside the world rectangle. A world exactly one
// screen wide pins the layer; a narrower one is centred. Runs until stopped,
// and holds the followed node while it exists.
class Follow : public Action {
public:
    static Follow* create(Node* followed, const Rect& world);
    ~Follow() override;

    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    Follow(Node* followed, const Rect& world);

    // The layer offset that centres position within [worldMin, worldMin + worldLength].
    static float offsetOnAxis(float position, float worldMin, float worldLength, float screenLength);

    RefPtr<Node> followed_;
    Rect world_;
};

}  // namespace engine
