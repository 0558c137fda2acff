#pragma once

#include <memory>
#include <string>

namespace engine {

// Background music and sound effects. The game talks to whichever engine is
// installed; the silent recording one is there until a backend sets its own.
// Volumes run from 0 (silent) to 1 (full) and read back what was set.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    static AudioEngine& getInstance();
    // Installs `engine` for the whole program; null puts back a fresh silent
    // recording engine.
    static void setInstance(std::unique_ptr<AudioEngine> engine);

    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    // An id for stopEffect(); ids are never 0.
    virtual unsigned int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopEffect(unsigned int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;
};

}  // namespace engine
