/*
 * Checks that a HeadlessBackend puts its renderer, text measurer and audio in place when it is
 * built and takes them out when it is destroyed. The inner block sets that lifetime, so the checks
 * after it see what is left behind.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/Director.h"

namespace {

using engine::Director;
using engine::HeadlessBackend;

TEST(HeadlessBackend, InstallsItselfForItsLifetime) {
    Director::getInstance().reset();
    {
        HeadlessBackend backend;
        EXPECT_EQ(Director::getInstance().getRenderer(), &backend.getRenderer());
        EXPECT_EQ(&Director::getInstance().getTextMeasurer(), &backend.getTextMeasurer());
        EXPECT_EQ(&engine::AudioEngine::getInstance(), &backend.getAudio());
        engine::AudioEngine::getInstance().playEffect("Audio/move.wav", true, 1, 0, 1);
        EXPECT_EQ(backend.getAudio().getCallsNamed("playEffect").size(), 1u);

        Director::getInstance().runWithScene(engine::Scene::create());
        backend.stepFrames(3);
        // The reset above starts the director's count at zero, so three steps give three frames,
        // each rendered once.
        EXPECT_EQ(backend.getRenderer().getRenderCount(), 3u);
        EXPECT_EQ(Director::getInstance().getFrameCount(), 3u);
        Director::getInstance().reset();
    }
    EXPECT_EQ(Director::getInstance().getRenderer(), nullptr);
    EXPECT_NE(dynamic_cast<engine::RecordingAudioEngine*>(&engine::AudioEngine::getInstance()), nullptr);
}

}  // namespace
