#include "engine/backends/web/WebAudioEngine.h"

#include <algorithm>

#include "engine/assets/FileUtils.h"
#include "engine/backends/web/WebJavaScript.h"

namespace engine {

namespace {

float clampedVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

std::string fullPath(const std::string& path) { return FileUtils::getInstance().fullPathForFilename(path); }

}  // namespace

void WebAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    const std::string file = fullPath(path);
    if (file.empty()) return;
    bm_audio_play_music(file.c_str(), loop ? 1 : 0);
}

void WebAudioEngine::stopBackgroundMusic() { bm_audio_stop_music(); }

void WebAudioEngine::pauseBackgroundMusic() { bm_audio_pause_music(); }

void WebAudioEngine::resumeBackgroundMusic() { bm_audio_resume_music(); }

void WebAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampedVolume(volume);
    bm_audio_music_volume(musicVolume_);
}

void WebAudioEngine::preloadEffect(const std::string& path) {
    const std::string file = fullPath(path);
    if (!file.empty()) bm_audio_preload(file.c_str());
}

unsigned int WebAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    if (++lastEffectId_ == 0) ++lastEffectId_;
    const unsigned int id = lastEffectId_;
    const std::string file = fullPath(path);
    if (!file.empty()) bm_audio_play_effect(id, file.c_str(), loop ? 1 : 0, pitch, pan, gain);
    return id;
}

void WebAudioEngine::stopEffect(unsigned int id) { bm_audio_stop_effect(id); }

void WebAudioEngine::stopAllEffects() { bm_audio_stop_all_effects(); }

void WebAudioEngine::pauseAllEffects() { bm_audio_pause_all_effects(); }

void WebAudioEngine::resumeAllEffects() { bm_audio_resume_all_effects(); }

void WebAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampedVolume(volume);
    bm_audio_effects_volume(effectsVolume_);
}

}  // namespace engine
