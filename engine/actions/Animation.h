#pragma once

#include <vector>

#include "engine/assets/SpriteFrame.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

namespace engine {

// The frames of a frame animation: each shown for the same delay, the whole
// run played a number of times. Holds its frames.
class Animation : public Ref {
public:
    // Gives nothing without frames, with a missing frame, or with no loops:
    // frames come from name lookups, and a lookup that failed must not turn
    // into a picture that silently disappears.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                             unsigned int loops = 1);

    std::size_t getFrameCount() const { return frames_.size(); }
    SpriteFrame* getFrame(std::size_t index) const { return frames_[index].get(); }
    float getDelayPerFrame() const { return delayPerFrame_; }
    unsigned int getLoops() const { return loops_; }
    // Seconds for all the loops together.
    float getDuration() const;

    // When set, the sprite gets back the frame it showed before the animation
    // once the animation has played to its end.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

private:
    Animation(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned int loops);

    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerFrame_;
    unsigned int loops_;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
