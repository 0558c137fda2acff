#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/backends/DeviceAudioEngine.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// Music and effects through SDL_mixer. Names are content names such as
// "Audio/move.wav", looked up under the content root. Without an audio device
// the engine says so once and stays silent; volumes still read back.
class SdlAudioEngine : public DeviceAudioEngine {
public:
    SdlAudioEngine();
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    bool isSilent() const { return !deviceOpen_; }

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;

    void preloadEffect(const std::string& path) override;
    void stopEffect(unsigned int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    // The mixer channel playing effect `id`, or -1 once it has finished or
    // was stopped; tests look at the channel through SDL_mixer.
    int channelOfEffect(unsigned int id) const;

private:
    void applyMusicVolume(float volume) override;
    void applyEffectsVolume(float volume) override;
    void startEffect(unsigned int id, const std::string& path, bool loop, float pitch, float pan,
                     float gain) override;

    // Which effect a mixer channel was last given, and at what gain, so a
    // stale id never stops a newer sound and volume changes keep each gain.
    struct ChannelUse {
        unsigned int effectId = 0;
        float gain = 1.0f;
    };

    Mix_Chunk* loadedEffect(const std::string& path);
    int playOnFreeChannel(Mix_Chunk* chunk, bool loop);
    void applyChannelVolume(int channel);
    void warnOnce(const std::string& what, const std::string& path);

    bool deviceOpen_ = false;
    _Mix_Music* music_ = nullptr;
    std::string musicPath_;
    std::map<std::string, Mix_Chunk*> effects_;
    std::vector<ChannelUse> channels_;
    std::vector<std::string> warnedPaths_;
};

}  // namespace engine
