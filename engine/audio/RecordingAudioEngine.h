#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Value.h"

namespace engine {

// One call made to the audio engine: its method name and arguments in order.
struct AudioCall {
    std::string name;
    ValueVector arguments;
};

// Silent audio that writes down every call, for tests and headless runs.
class RecordingAudioEngine : public AudioEngine {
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

    const std::vector<AudioCall>& getCalls() const { return calls_; }
    // The calls of one method, in order.
    std::vector<AudioCall> getCallsNamed(const std::string& name) const;
    void clearCalls() { calls_.clear(); }

private:
    void record(const char* name, ValueVector arguments = {});

    std::vector<AudioCall> calls_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned int lastEffectId_ = 0;
};

}  // namespace engine
