/*
 * Passes music and effect calls on to the page's audio functions. Calls that take a path resolve
 * it first and do nothing when the result is empty; the others go straight through.
 */
#include "engine/backends/web/WebAudioEngine.h"

#include "engine/assets/FileUtils.h"
#include "engine/backends/web/WebJavaScript.h"

namespace engine {

namespace {

std::string fullPath(const std::string& path) { return FileUtils::getInstance().fullPathForFilename(path); }

}  // namespace

void WebAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    const std::string file = fullPath(path);
    if (file.empty()) return;
    // The pointer is good only until this method returns, so the page has to copy the name during
    // the call.
    bm_audio_play_music(file.c_str(), loop ? 1 : 0);
}

void WebAudioEngine::stopBackgroundMusic() { bm_audio_stop_music(); }

void WebAudioEngine::pauseBackgroundMusic() { bm_audio_pause_music(); }

void WebAudioEngine::resumeBackgroundMusic() { bm_audio_resume_music(); }

// Passed on as it comes, with no clamping here.
void WebAudioEngine::applyMusicVolume(float volume) { bm_audio_music_volume(volume); }

void WebAudioEngine::preloadEffect(const std::string& path) {
    const std::string file = fullPath(path);
    if (!file.empty()) bm_audio_preload(file.c_str());
}

// When the path resolves to nothing the page never hears of the id, yet a later stopEffect() with
// it is still passed on.
void WebAudioEngine::startEffect(unsigned int id, const std::string& path, bool loop, float pitch, float pan,
                                 float gain) {
    const std::string file = fullPath(path);
    if (!file.empty()) bm_audio_play_effect(id, file.c_str(), loop ? 1 : 0, pitch, pan, gain);
}

void WebAudioEngine::stopEffect(unsigned int id) { bm_audio_stop_effect(id); }

void WebAudioEngine::stopAllEffects() { bm_audio_stop_all_effects(); }

void WebAudioEngine::pauseAllEffects() { bm_audio_pause_all_effects(); }

void WebAudioEngine::resumeAllEffects() { bm_audio_resume_all_effects(); }

void WebAudioEngine::applyEffectsVolume(float volume) { bm_audio_effects_volume(volume); }

}  // namespace engine
