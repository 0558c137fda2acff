#pragma once

#include <string>

#include "engine/audio/AudioEngine.h"

namespace engine {

// An audio engine that sounds through a device: it keeps the volumes, held
// to 0..1, and numbers the effects, so every backend reads volumes back and
// hands out ids alike; the backend only passes them on to its device.
class DeviceAudioEngine : public AudioEngine {
public:
    void setBackgroundMusicVolume(float volume) final;
    float getBackgroundMusicVolume() const final { return musicVolume_; }
    unsigned int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) final;
    void setEffectsVolume(float volume) final;
    float getEffectsVolume() const final { return effectsVolume_; }

protected:
    // The volume just set, already held to 0..1.
    virtual void applyMusicVolume(float volume) = 0;
    virtual void applyEffectsVolume(float volume) = 0;
    // Plays the effect that playEffect() has numbered `id`.
    virtual void startEffect(unsigned int id, const std::string& path, bool loop, float pitch, float pan,
                             float gain) = 0;

private:
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned int lastEffectId_ = 0;
};

}  // namespace engine
