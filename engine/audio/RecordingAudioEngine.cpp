/*
 * Stands in for a sound device by adding each command to one list, in call order, and playing
 * nothing. The volume setters also store their value as given, without clamping, for the getters
 * to read back. Stopping or pausing changes nothing but the list, and clearing the list leaves the
 * volumes and the effect numbering as they were.
 */
#include "engine/audio/RecordingAudioEngine.h"

namespace engine {

void RecordingAudioEngine::record(const char* name, ValueVector arguments) {
    calls_.push_back(AudioCall{name, std::move(arguments)});
}

void RecordingAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    record("playBackgroundMusic", {path, loop});
}

void RecordingAudioEngine::stopBackgroundMusic() { record("stopBackgroundMusic"); }

void RecordingAudioEngine::pauseBackgroundMusic() { record("pauseBackgroundMusic"); }

void RecordingAudioEngine::resumeBackgroundMusic() { record("resumeBackgroundMusic"); }

void RecordingAudioEngine::setBackgroundMusicVolume(float volume) {
    // The float is widened to double, so 0.1f is recorded as about 0.1000000015 and does not equal
    // the double 0.1.
    record("setBackgroundMusicVolume", {double(volume)});
    musicVolume_ = volume;
}

void RecordingAudioEngine::preloadEffect(const std::string& path) { record("preloadEffect", {path}); }

unsigned int RecordingAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                              float gain) {
    record("playEffect", {path, loop, double(pitch), double(pan), double(gain)});
    // Ids count up from 1; when the unsigned counter wraps round to 0 it steps once more, so 0 is
    // skipped.
    if (++lastEffectId_ == 0) ++lastEffectId_;
    return lastEffectId_;
}

void RecordingAudioEngine::stopEffect(unsigned int id) { record("stopEffect", {static_cast<long long>(id)}); }

void RecordingAudioEngine::stopAllEffects() { record("stopAllEffects"); }

void RecordingAudioEngine::pauseAllEffects() { record("pauseAllEffects"); }

void RecordingAudioEngine::resumeAllEffects() { record("resumeAllEffects"); }

void RecordingAudioEngine::setEffectsVolume(float volume) {
    record("setEffectsVolume", {double(volume)});
    effectsVolume_ = volume;
}

std::vector<AudioCall> RecordingAudioEngine::getCallsNamed(const std::string& name) const {
    // The calls are copied, so the result outlasts clearCalls().
    std::vector<AudioCall> named;
    for (const AudioCall& call : calls_) {
        if (call.name == name) named.push_back(call);
    }
    return named;
}

}  // namespace engine
