/*
 * Settles volumes and effect ids here, then hands the finished values to the backend's hooks.
 */
#include "engine/backends/DeviceAudioEngine.h"

#include <algorithm>

namespace engine {

void DeviceAudioEngine::setBackgroundMusicVolume(float volume) {
    // A volume of 1.5 is stored, passed on and read back as 1.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    applyMusicVolume(musicVolume_);
}

unsigned int DeviceAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    if (++lastEffectId_ == 0) ++lastEffectId_;
    // The hook returns nothing, so the caller gets an id even if no sound starts.
    startEffect(lastEffectId_, path, loop, pitch, pan, gain);
    return lastEffectId_;
}

void DeviceAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    applyEffectsVolume(effectsVolume_);
}

}  // namespace engine
