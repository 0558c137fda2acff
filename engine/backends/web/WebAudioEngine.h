#pragma once

#include <string>

#include "engine/audio/AudioEngine.h"

namespace engine {

// Music and effects through Web Audio, from the same WAV and MP3 files the
// desktop plays. Sounds decode in the browser as they are first asked for
// (the loading screen preloads every effect); until the player's first touch
// or key the browser holds the sound back, and then lets it out.
class WebAudioEngine : public AudioEngine {
public:
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

    void preloadEffect(const std::string& path) override;
    unsigned int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }

private:
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    unsigned int lastEffectId_ = 0;
};

}  // namespace engine
