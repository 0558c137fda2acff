/*
 * Checks the SDL_mixer audio engine against the mixer's own state. Tests play through the engine,
 * ask channelOfEffect where a sound went, then question that channel with Mix_ calls, so the ids
 * the engine gives out and the channels the mixer uses are checked together. The fixture selects
 * SDL's dummy driver and writes the sounds first, and each test then opens an engine of its own.
 */
#include "engine/backends/sdl/SdlAudioEngine.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "TempContentRoot.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Collects warnings while it lives.
class WarningLog {
public:
    WarningLog() {
        // The sink captures this object, so the old sink has to be back before the object is gone;
        // the destructor sees to that.
        previous_ = Log::setSink([this](Log::Level level, const std::string& line) {
            if (level == Log::Level::Warning) lines.push_back(line);
        });
    }
    ~WarningLog() { Log::setSink(previous_); }
    std::vector<std::string> lines;

private:
    Log::Sink previous_;
};

class SdlAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this when audio is opened, so it must be set before an engine is made. The
        // final 1 overwrites a value already there, such as the one the silent test leaves behind.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        content.writeWav("Audio/long.wav", 2000);
        content.writeWav("Audio/other.wav", 2000);
    }

    TempContentRoot content;
};

TEST_F(SdlAudioEngineTest, EffectsPlayStopAndPauseByTheirOwnIds) {
    SdlAudioEngine audio;
    ASSERT_FALSE(audio.isSilent());
    const unsigned int first = audio.playEffect("Audio/long.wav", true, 1, 0, 1);
    const unsigned int second = audio.playEffect("Audio/other.wav", false, 1, -1, 1);
    ASSERT_NE(first, 0u);
    ASSERT_NE(first, second);
    const int firstChannel = audio.channelOfEffect(first);
    const int secondChannel = audio.channelOfEffect(second);
    ASSERT_GE(firstChannel, 0);
    ASSERT_GE(secondChannel, 0);
    // Both sounds are running, so sharing a channel would mean that one had cut the other off.
    EXPECT_NE(firstChannel, secondChannel);

    audio.pauseAllEffects();
    EXPECT_TRUE(Mix_Paused(firstChannel));
    EXPECT_TRUE(Mix_Paused(secondChannel));
    audio.resumeAllEffects();
    EXPECT_FALSE(Mix_Paused(firstChannel));

    audio.stopEffect(first);
    // -1 means the id has no channel any more; the mixer is asked as well, so that forgetting the
    // id without halting the sound would fail.
    EXPECT_EQ(audio.channelOfEffect(first), -1);
    EXPECT_FALSE(Mix_Playing(firstChannel));
    EXPECT_TRUE(Mix_Playing(secondChannel));

    audio.stopAllEffects();
    EXPECT_EQ(audio.channelOfEffect(second), -1);
}

// A channel freed by one effect and taken by the next must not let the old id
// stop the new sound.
TEST_F(SdlAudioEngineTest, StaleIdDoesNotStopTheSoundNowOnItsChannel) {
    SdlAudioEngine audio;
    const unsigned int old = audio.playEffect("Audio/long.wav", false, 1, 0, 1);
    const int channel = audio.channelOfEffect(old);
    // Halts the channel behind the engine's back, as if the sound had ended by itself.
    Mix_HaltChannel(channel);
    const unsigned int current = audio.playEffect("Audio/long.wav", false, 1, 0, 1);
    // Without the reuse of this channel the test would prove nothing, so it stops here if the new
    // sound landed elsewhere.
    ASSERT_EQ(audio.channelOfEffect(current), channel);
    audio.stopEffect(old);
    EXPECT_TRUE(Mix_Playing(channel));
}

TEST_F(SdlAudioEngineTest, EffectVolumeIsTheEngineVolumeTimesTheGain) {
    SdlAudioEngine audio;
    const unsigned int quiet = audio.playEffect("Audio/long.wav", true, 1, 0.5f, 0.5f);
    const unsigned int full = audio.playEffect("Audio/long.wav", true, 1, 0, 1);
    // A volume of -1 asks without changing anything. With a maximum of 128, gain 0.5 gives 64; the
    // engine volume of 0.5 then makes it 32, and the full one 64. The pan of 0.5 has no part in
    // it.
    EXPECT_EQ(Mix_Volume(audio.channelOfEffect(quiet), -1), MIX_MAX_VOLUME / 2);
    audio.setEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.5f);
    EXPECT_EQ(Mix_Volume(audio.channelOfEffect(quiet), -1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_Volume(audio.channelOfEffect(full), -1), MIX_MAX_VOLUME / 2);
    audio.setEffectsVolume(0);
    EXPECT_EQ(Mix_Volume(audio.channelOfEffect(full), -1), 0);
}

TEST_F(SdlAudioEngineTest, ManyEffectsAtOnceGetMoreChannels) {
    SdlAudioEngine audio;
    std::vector<unsigned int> ids;
    ids.reserve(40);
    // The mixer starts with 8 channels. The sounds loop, so none ends and frees its channel for a
    // later one.
    for (int i = 0; i < 40; ++i) ids.push_back(audio.playEffect("Audio/long.wav", true, 1, 0, 1));
    for (unsigned int id : ids) EXPECT_GE(audio.channelOfEffect(id), 0) << id;
}

TEST_F(SdlAudioEngineTest, MusicPlaysPausesResumesAndStops) {
    SdlAudioEngine audio;
    audio.setBackgroundMusicVolume(0.5f);
    audio.playBackgroundMusic("Audio/long.wav", true);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    audio.pauseBackgroundMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(Mix_PausedMusic());
    // The second track starts with no stop before it, so the engine has to replace the running one
    // itself.
    audio.playBackgroundMusic("Audio/other.wav", false);
    EXPECT_TRUE(Mix_PlayingMusic());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.5f);
}

// The game's music is MP3; encode the test tone with lame, which the content
// build uses too.
TEST_F(SdlAudioEngineTest, MusicPlaysFromMp3) {
    const std::string command = "lame --quiet '" + content.fullPath("Audio/long.wav") + "' '" +
                                content.fullPath("Audio/music.mp3") + "'";
    // A non-zero result, as when lame is not installed, ends the test here, before the engine
    // could be blamed for a file that is not there.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    SdlAudioEngine audio;
    audio.playBackgroundMusic("Audio/music.mp3", false);
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(SdlAudioEngineTest, MissingFilesWarnOnceAndPlayNothing) {
    // Declared before the engine, so it hears warnings from the constructor and is still there
    // when the engine is destroyed.
    WarningLog log;
    SdlAudioEngine audio;
    for (int frame = 0; frame < 3; ++frame) {
        const unsigned int id = audio.playEffect("Audio/absent.wav", true, 1, 0, 1);
        // The id is valid even though nothing plays, so 0 cannot serve as the sign of a missing
        // file.
        EXPECT_NE(id, 0u);
        EXPECT_EQ(audio.channelOfEffect(id), -1);
        audio.playBackgroundMusic("Audio/absent.mp3", true);
    }
    EXPECT_FALSE(Mix_PlayingMusic());
    // One warning for the effect and one for the music, though each was asked for three times, as
    // a game does that plays a sound every frame.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(SdlAudioEngineTest, WithoutADeviceTheGameRunsSilentAfterOneMessage) {
    // Replaces the dummy driver chosen in SetUp before the engine opens its device.
    setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
    WarningLog log;
    SdlAudioEngine audio;
    EXPECT_TRUE(audio.isSilent());
    audio.preloadEffect("Audio/long.wav");
    const unsigned int id = audio.playEffect("Audio/long.wav", true, 1, 0, 1);
    EXPECT_NE(id, 0u);
    audio.stopEffect(id);
    audio.playBackgroundMusic("Audio/long.wav", true);
    audio.pauseAllEffects();
    audio.setBackgroundMusicVolume(0.25f);
    audio.setEffectsVolume(0);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0);
    // The one message is for the device that did not open; the calls after it add none, and the
    // volumes still read back.
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace engine
