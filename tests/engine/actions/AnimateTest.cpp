/*
 * Checks which picture a sprite shows while frame animations run on it: looped for ever, repeated
 * a set number of times, or played as one step of a sequence. A typical test builds numbered
 * frames, starts an action through the ActionTest fixture, steps the manager by hand and turns the
 * sprite's current frame back into an index. The frame list ties this together: makeFrames fills
 * it and shownIndex searches it, so the frames have to be made before an index means anything.
 */
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/actions/ActionTest.h"

namespace {

using engine::Animate;
using engine::Animation;
using engine::RefPtr;
using engine::SpriteFrame;

class AnimateTest : public ActionTest {
protected:
    AnimateTest() : sprite_(engine::Sprite::create()), original_(makeFrame(99)) {
        sprite_->setSpriteFrame(original_.get());
    }

    static SpriteFrame* makeFrame(int index) {
        return SpriteFrame::create("sheet.png", engine::Rect(index * 10.0f, 0, 10, 10), false,
                                   engine::Vec2(), engine::Size(10, 10));
    }
    // Keeps a reference to each frame in frames_, so the raw pointers handed out stay valid and
    // can be matched later. A second call in the same test appends: after makeFrames(3),
    // makeFrames(2) would give frames shown as 3 and 4.
    std::vector<SpriteFrame*> makeFrames(int count) {
        std::vector<SpriteFrame*> frames;
        for (int i = 0; i < count; ++i) {
            frames_.emplace_back(makeFrame(i));
            frames.push_back(frames_.back().get());
        }
        return frames;
    }
    // Compares pointers, not contents. The result is -1 for the frame the sprite began with and -2
    // for anything else, including no frame at all.
    int shownIndex() const {
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            if (sprite_->getSpriteFrame() == frames_[i].get()) return static_cast<int>(i);
        }
        return sprite_->getSpriteFrame() == original_.get() ? -1 : -2;
    }

    RefPtr<engine::Sprite> sprite_;
    RefPtr<SpriteFrame> original_;
    std::vector<RefPtr<SpriteFrame>> frames_;
};

// Three frames of 0.2 s: at 1/60 s steps each frame shows for exactly twelve
// steps, and the loop comes round every thirty-six, for as long as it runs.
TEST_F(AnimateTest, RepeatForeverLoopsAtItsDelay) {
    run(engine::RepeatForever::create(Animate::create(Animation::create(makeFrames(3), 0.2f))),
        sprite_.get());
    for (int frame = 1; frame <= 600; ++frame) {
        stepFrames(1);
        // Step 11 still gives 0, step 12 gives 1, and step 36 gives 3 % 3 = 0, the start of the
        // next loop.
        ASSERT_EQ(shownIndex(), (frame / 12) % 3) << "at step " << frame;
    }
    EXPECT_EQ(running(sprite_.get()), 1u);
}

TEST_F(AnimateTest, LongStepsCarryIntoTheNextLoop) {
    run(engine::RepeatForever::create(Animate::create(Animation::create(makeFrames(3), 0.2f))),
        sprite_.get());
    // A loop lasts 0.6 s, so 1.0 s is 0.4 s into the second loop, which is frame 2, and 2.5 s is
    // 0.1 s into the fifth, frame 0. Dropping the remainder at a loop's end would break these
    // values.
    const int expected[] = {2, 2, 1, 1, 0};  // at 0.5, 1.0, 1.5, 2.0, 2.5 s
    for (int shown : expected) {
        stepFrames(1, 0.5f);
        EXPECT_EQ(shownIndex(), shown);
    }
}

struct OneShotCase {
    bool restore;
    int shownAtEnd;
};

class AnimateOneShotTest : public AnimateTest, public testing::WithParamInterface<OneShotCase> {};

// Five frames of 0.15 s played once, then a call: the call comes on the step
// that reaches 0.75 s, with the last frame or the original one showing.
TEST_P(AnimateOneShotTest, PlaysOnceThenHandsOn) {
    Animation* animation = Animation::create(makeFrames(5), 0.15f);
    animation->setRestoreOriginalFrame(GetParam().restore);
    // shownIndex never returns -3, so this value means the call has not come yet.
    int shownAtCall = -3;
    run(engine::Sequence::create({Animate::create(animation),
                                  engine::CallFunc::create([&] { shownAtCall = shownIndex(); })}),
        sprite_.get());
    // 44 steps are about 0.733 s, inside the fifth frame's span from 0.6 to 0.75 s.
    stepFrames(44);
    EXPECT_EQ(shownIndex(), 4);
    EXPECT_EQ(shownAtCall, -3);
    stepFrames(1);
    EXPECT_EQ(shownAtCall, GetParam().shownAtEnd);
    EXPECT_EQ(shownIndex(), GetParam().shownAtEnd);
    EXPECT_EQ(running(sprite_.get()), 0u);
}

INSTANTIATE_TEST_SUITE_P(Restore, AnimateOneShotTest,
                         testing::Values(OneShotCase{false, 4}, OneShotCase{true, -1}));

TEST_F(AnimateTest, LoopsAreCountedAndStoppingFreezesThePicture) {
    run(Animate::create(Animation::create(makeFrames(2), 0.1f, 3)), sprite_.get());
    // Three loops of 0.2 s take 36 steps. Step 18 is 0.3 s, the second frame of loop two; step 24
    // is 0.4 s, the first frame of loop three.
    stepFrames(18);
    EXPECT_EQ(shownIndex(), 1);
    stepFrames(6);
    EXPECT_EQ(shownIndex(), 0);
    EXPECT_EQ(running(sprite_.get()), 1u);
    sprite_->stopAllActions();
    EXPECT_EQ(shownIndex(), 0);
    // Six more steps would have brought up frame 1, so a steady 0 shows that the stop took hold.
    stepFrames(6);
    EXPECT_EQ(shownIndex(), 0);
}

TEST_F(AnimateTest, AnimationNeedsFramesAndLoops) {
    EXPECT_EQ(Animation::create({}, 0.1f), nullptr);
    EXPECT_EQ(Animation::create({makeFrame(0), nullptr}, 0.1f), nullptr);
    EXPECT_EQ(Animation::create(makeFrames(2), 0.1f, 0), nullptr);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

// The fixture's node is no sprite and has no picture to change, yet the action must still last its
// 2 x 0.1 s, which is twelve steps.
TEST_F(AnimateTest, OnAPlainNodeItOnlyTakesItsTime) {
    run(Animate::create(Animation::create(makeFrames(2), 0.1f)));
    stepFrames(11);
    EXPECT_EQ(running(node_.get()), 1u);
    stepFrames(1);
    EXPECT_EQ(running(node_.get()), 0u);
}

}  // namespace
