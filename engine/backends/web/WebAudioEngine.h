#pragma once

#include <string>

#include "engine/backends/DeviceAudioEngine.h"

namespace engine {

// Music and effects through Web Audio, from the same WAV and MP3 files the
// desktop plays. Sounds decode in the browser as they are first asked for
// (the loading screen preloads every effect); until the player's first touch
// or key the browser holds the sound back, and then lets it out.
class WebAudioEngine : public DeviceAudioEngine {
public:
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;

    void preloadEffect(const std::string& path) override;
    void stopEffect(unsigned int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

private:
    void applyMusicVolume(float volume) override;
    void applyEffectsVolume(float volume) override;
    void startEffect(unsigned int id, const std::string& path, bool loop, float pitch, float pan,
                     float gain) override;
};

}  // namespace engine
