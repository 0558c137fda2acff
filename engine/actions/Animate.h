#pragma once

#include <cstddef>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/core/RefPtr.h"

namespace engine {

class Sprite;

// Plays an animation on a sprite: frame i of a loop shows from i delays after
// the loop began until the next one. On a target that is not a sprite it
// does nothing but take its time.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    static constexpr std::size_t kNoFrameShown = static_cast<std::size_t>(-1);

    explicit Animate(Animation* animation);

    std::size_t frameIndexAt(float t) const;
    void show(SpriteFrame* frame);

    RefPtr<Animation> animation_;
    // Frames over all loops, and the time tolerance counted in frames: with
    // them a step finds its frame without a division.
    std::size_t unitCount_;
    double toleranceInUnits_;
    Sprite* sprite_ = nullptr;
    RefPtr<SpriteFrame> originalFrame_;
    std::size_t shownIndex_ = kNoFrameShown;
};

}  // namespace engine
