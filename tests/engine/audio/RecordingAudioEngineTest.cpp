/*
 * Checks the audio engine that writes its calls down, and the swapping of the engine behind
 * AudioEngine::getInstance. The first test finds the recorder as the default instance and reads
 * its list of calls back in order; the second works on an engine of its own. The third installs a
 * subclass, then puts the default back, which matters because the installed instance is shared by
 * the whole process.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioEngine.h"

using engine::AudioEngine;
using engine::RecordingAudioEngine;
using engine::Value;

namespace {

TEST(RecordingAudioEngine, IsTheDefaultAndRecordsEveryCallWithItsArguments) {
    auto* recording = dynamic_cast<RecordingAudioEngine*>(&AudioEngine::getInstance());
    ASSERT_NE(recording, nullptr);
    // The shared recorder may hold calls made before this test, which would shift the indexes and
    // the count of six below.
    recording->clearCalls();
    AudioEngine& audio = AudioEngine::getInstance();
    audio.playBackgroundMusic("Audio/bg_music_main.mp3", true);
    audio.preloadEffect("Audio/explosion.wav");
    const unsigned int first = audio.playEffect("Audio/explosion.wav", false, 1.0f, 0.0f, 1.0f);
    const unsigned int second = audio.playEffect("Audio/walk.wav", true, 1.5f, -0.5f, 0.25f);
    audio.stopEffect(first);
    audio.pauseBackgroundMusic();

    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    ASSERT_EQ(recording->getCalls().size(), 6u);
    EXPECT_EQ(recording->getCalls()[0].name, "playBackgroundMusic");
    EXPECT_EQ(recording->getCalls()[0].arguments, (engine::ValueVector{Value("Audio/bg_music_main.mp3"), Value(true)}));
    const auto effects = recording->getCallsNamed("playEffect");
    ASSERT_EQ(effects.size(), 2u);
    // 1.5, -0.5 and 0.25 are exact in binary, so the floats passed in equal these double literals;
    // a value like 0.1f would not.
    EXPECT_EQ(effects[1].arguments,
              (engine::ValueVector{Value("Audio/walk.wav"), Value(true), Value(1.5), Value(-0.5), Value(0.25)}));
    EXPECT_EQ(recording->getCallsNamed("stopEffect")[0].arguments[0].asInt(), static_cast<int>(first));
    EXPECT_EQ(recording->getCalls().back().name, "pauseBackgroundMusic");
}

TEST(RecordingAudioEngine, VolumesReadBackWhatWasSet) {
    RecordingAudioEngine audio;
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
    audio.setEffectsVolume(0.0f);
    audio.setBackgroundMusicVolume(0.4f);
    EXPECT_EQ(audio.getEffectsVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.4f);
}

// Adds nothing but a type, which lets dynamic_cast tell the installed engine from the default one.
class CountingAudioEngine : public RecordingAudioEngine {};

TEST(AudioEngine, InstalledEngineServesUntilPutBack) {
    auto counting = std::make_unique<CountingAudioEngine>();
    // Taken before the move, which leaves counting empty.
    AudioEngine* installed = counting.get();
    AudioEngine::setInstance(std::move(counting));
    EXPECT_EQ(&AudioEngine::getInstance(), installed);
    AudioEngine::setInstance(nullptr);
    EXPECT_EQ(dynamic_cast<CountingAudioEngine*>(&AudioEngine::getInstance()), nullptr);
    EXPECT_NE(dynamic_cast<RecordingAudioEngine*>(&AudioEngine::getInstance()), nullptr);
}

}  // namespace
