#include "engine/actions/Follow.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

Follow* Follow::create(Node* followed, const Rect& world) {
    if (!followed) return nullptr;
    auto* follow = new Follow(followed, world);
    follow->autorelease();
    return follow;
}

Follow::Follow(Node* followed, const Rect& world) : followed_(followed), world_(world) {}

Follow::~Follow() = default;

void Follow::step(float) {
    Node* target = getTarget();
    if (!target) return;
    const Vec2& position = followed_->getPosition();
    target->setPosition(
        offsetOnAxis(position.x, world_.origin.x, world_.size.width, Director::kDesignWidth),
        offsetOnAxis(position.y, world_.origin.y, world_.size.height, Director::kDesignHeight));
}

float Follow::offsetOnAxis(float position, float worldMin, float worldLength, float screenLength) {
    // Showing the world's far end puts the layer at the low bound, its near
    // end at the high bound; where the world is narrower than the screen the
    // bounds cross and their mean centres it.
    float low = screenLength - (worldMin + worldLength);
    float high = -worldMin;
    if (low > high) low = high = (low + high) / 2;
    return std::clamp(screenLength / 2 - position, low, high);
}

}  // namespace engine
