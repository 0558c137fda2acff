/*
 * Plays one piece of music and many overlapping effects through SDL_mixer, and does nothing
 * audible when the constructor could not open a device. An effect's chunk is loaded once per path
 * and kept until destruction; playing it takes a free mixer channel, whose number indexes
 * channels_. That entry links the caller's effect id to the channel, for stopping it and for
 * setting its volume again later. deviceOpen_ guards the mixer calls, since it is set only after
 * the whole setup has succeeded.
 */
#include "engine/backends/sdl/SdlAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kFirstMixerChannels = 16;
// Twice the bombs, blasts and footsteps the busiest level plays at once.
constexpr int kMostMixerChannels = 256;
constexpr int kFullPan = 255;

int mixerVolume(float volume) {
    // A volume of 0.5 gives 64 of SDL_mixer's 128. The clamp also matters below zero, where
    // SDL_mixer would report the volume instead of setting it.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Pan runs from -1 (left only) to 1 (right only); the far side fades out
// while the near side stays at full strength.
void setPan(int channel, float pan) {
    const float clamped = std::clamp(pan, -1.0f, 1.0f);
    // A pan of 0.5 gives left 127 and right 255. A pan of 0 gives 255 on both sides, which also
    // clears what an earlier sound left on the channel.
    const auto left = static_cast<Uint8>(kFullPan * std::min(1.0f, 1.0f - clamped));
    const auto right = static_cast<Uint8>(kFullPan * std::min(1.0f, 1.0f + clamped));
    Mix_SetPanning(channel, left, right);
}

}  // namespace

SdlAudioEngine::SdlAudioEngine() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("No audio device, the game runs silent: ") + SDL_GetError());
        return;
    }
    // Asking first keeps a machine without sound from printing the driver's
    // own complaints on top of ours; -1 means the driver cannot tell.
    if (SDL_GetNumAudioDevices(0) == 0) {
        Log::warning("No audio device, the game runs silent");
        // The destructor skips its cleanup when deviceOpen_ is false, so each failing path here
        // must undo what it has started.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
        Log::warning(std::string("No audio device, the game runs silent: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    deviceOpen_ = true;
    // Sized by what the mixer really allocated, so every channel number it returns has an entry.
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kFirstMixerChannels)));
}

SdlAudioEngine::~SdlAudioEngine() {
    if (!deviceOpen_) return;
    // Playback stops first, then the music and chunks are freed while the mixer is still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& entry : effects_) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    if (!deviceOpen_) return;
    // Asking for the current path again reuses the loaded music and starts it over. A path that
    // failed to load is remembered too, so it is not tried again until another path has been asked
    // for.
    if (path != musicPath_) {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        musicPath_ = path;
        music_ = Mix_LoadMUS(FileUtils::getInstance().fullPathForFilename(path).c_str());
    }
    if (!music_) {
        warnOnce("music", path);
        return;
    }
    Mix_VolumeMusic(mixerVolume(getBackgroundMusicVolume()));
    Mix_PlayMusic(music_, loop ? -1 : 0);
}

void SdlAudioEngine::stopBackgroundMusic() {
    if (deviceOpen_) Mix_HaltMusic();
}

void SdlAudioEngine::pauseBackgroundMusic() {
    if (deviceOpen_) Mix_PauseMusic();
}

void SdlAudioEngine::resumeBackgroundMusic() {
    if (deviceOpen_) Mix_ResumeMusic();
}

void SdlAudioEngine::applyMusicVolume(float volume) {
    if (deviceOpen_) Mix_VolumeMusic(mixerVolume(volume));
}

void SdlAudioEngine::preloadEffect(const std::string& path) {
    if (deviceOpen_) loadedEffect(path);
}

// SDL_mixer plays a sound at the rate it was decoded at, so `pitch` is
// accepted and ignored: any pitch plays as pitch 1, the only one the game asks for.
void SdlAudioEngine::startEffect(unsigned int id, const std::string& path, bool loop, float /*pitch*/, float pan,
                                 float gain) {
    if (!deviceOpen_) return;
    Mix_Chunk* chunk = loadedEffect(path);
    if (!chunk) return;
    const int channel = playOnFreeChannel(chunk, loop);
    if (channel < 0) return;
    // The mixer picks the channel, so volume and pan can be set only after the sound has started.
    // Overwriting the entry also retires the id of the channel's previous effect.
    channels_[static_cast<std::size_t>(channel)] = {id, std::max(gain, 0.0f)};
    applyChannelVolume(channel);
    setPan(channel, pan);
}

void SdlAudioEngine::stopEffect(unsigned int id) {
    const int channel = channelOfEffect(id);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudioEngine::stopAllEffects() {
    if (deviceOpen_) Mix_HaltChannel(-1);
}

void SdlAudioEngine::pauseAllEffects() {
    if (deviceOpen_) Mix_Pause(-1);
}

void SdlAudioEngine::resumeAllEffects() {
    if (deviceOpen_) Mix_Resume(-1);
}

void SdlAudioEngine::applyEffectsVolume(float /*volume*/) {
    if (!deviceOpen_) return;
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        // Uses getEffectsVolume() rather than the argument, so the new volume must already be
        // stored when this is called.
        applyChannelVolume(static_cast<int>(channel));
    }
}

int SdlAudioEngine::channelOfEffect(unsigned int id) const {
    // Id 0 marks a channel never used, so looking it up would match an idle entry.
    if (!deviceOpen_ || id == 0) return -1;
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        if (channels_[channel].effectId != id) continue;
        // Entries are not cleared when a sound ends, so the mixer has to say whether it still
        // plays. A paused channel counts as playing.
        return Mix_Playing(static_cast<int>(channel)) ? static_cast<int>(channel) : -1;
    }
    return -1;
}

Mix_Chunk* SdlAudioEngine::loadedEffect(const std::string& path) {
    const auto found = effects_.find(path);
    if (found != effects_.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(FileUtils::getInstance().fullPathForFilename(path).c_str());
    // A failure is not cached, so the next call for this path tries the file again.
    if (!chunk) {
        warnOnce("sound effect", path);
        return nullptr;
    }
    effects_[path] = chunk;
    return chunk;
}

int SdlAudioEngine::playOnFreeChannel(Mix_Chunk* chunk, bool loop) {
    const int loops = loop ? -1 : 0;
    int channel = Mix_PlayChannel(-1, chunk, loops);
    // Channels double from 16 up to 256 while none is free. At 256 the result stays -1 and
    // startEffect drops the sound.
    while (channel < 0 && channels_.size() < kMostMixerChannels) {
        const std::size_t before = channels_.size();
        channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(before) * 2)));
        // Without growth another try would fail the same way and the loop would not end.
        if (channels_.size() <= before) break;
        channel = Mix_PlayChannel(-1, chunk, loops);
    }
    return channel;
}

void SdlAudioEngine::applyChannelVolume(int channel) {
    // Effects volume 0.5 with gain 0.5 gives 32 of 128. A gain above 1 can make up for a low
    // effects volume, but the product is capped at full volume.
    Mix_Volume(channel, mixerVolume(getEffectsVolume() * channels_[static_cast<std::size_t>(channel)].gain));
}

// A missing sound must not flood the log when the game plays it every frame.
void SdlAudioEngine::warnOnce(const std::string& what, const std::string& path) {
    // Matched by path alone, so music and an effect that share a path give one warning between
    // them.
    if (std::find(warnedPaths_.begin(), warnedPaths_.end(), path) != warnedPaths_.end()) return;
    warnedPaths_.push_back(path);
    Log::warning("Cannot play " + what + " '" + path + "': " + Mix_GetError());
}

}  // namespace engine
