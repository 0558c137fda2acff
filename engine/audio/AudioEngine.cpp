/*
 * Holds the program's one audio engine in a function-local static, built on first use, so it is
 * ready whenever it is first asked for.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/RecordingAudioEngine.h"

namespace engine {

namespace {

std::unique_ptr<AudioEngine>& installed() {
    static std::unique_ptr<AudioEngine> engine = std::make_unique<RecordingAudioEngine>();
    return engine;
}

}  // namespace

AudioEngine& AudioEngine::getInstance() { return *installed(); }

void AudioEngine::setInstance(std::unique_ptr<AudioEngine> engine) {
    // The engine replaced is destroyed here, so a reference from getInstance() must not be kept
    // across this call.
    installed() = engine ? std::move(engine) : std::make_unique<RecordingAudioEngine>();
}

}  // namespace engine
