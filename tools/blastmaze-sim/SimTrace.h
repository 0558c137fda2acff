#pragma once

#include <array>
#include <cstddef>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/bridge/RecordingPlatformPart.h"
#include "src/services/SavedKeys.h"
#include "tools/blastmaze-sim/BlastEvents.h"
#include "tools/blastmaze-sim/BossEvents.h"
#include "tools/blastmaze-sim/HitEvents.h"
#include "tools/blastmaze-sim/NoticeEvents.h"

class LevelSession;
class PopupGame;

// The JSON Lines trace of a run: a snapshot of the level after the build and
// after every K-th step, and a line for every event in between (sounds,
// music, platform requests, stored values that changed, popups opening and
// closing, scene changes, remote notices arriving).
class SimTrace {
public:
    // Nothing is written without a stream. The levels traced are the session's.
    SimTrace(std::ostream* out, const engine::RecordingAudioEngine& audio,
             const engine::RecordingPlatformPart& platform, const LevelSession& session);

    // What is there now is the starting point the events are told against.
    void startWatching();
    void writeEvents(int frame);
    void writeSnapshot(int frame);

    // "playing", "paused", "completed", "gameover" or "gone" for the session's level.
    static std::string state(const LevelSession& session);

private:
    // What is open of a kind of screen, to trace its opening and closing.
    struct Opened {
        const void* node = nullptr;
        std::string type;
    };

    void writeLine(const nlohmann::ordered_json& line);
    void writeAudioEvents(int frame);
    void writeBridgeEvents(int frame);
    void writeStoreEvents(int frame);
    void writePopupEvents(int frame);
    void writeStoreNoticeEvents(int frame);
    void writeOpening(int frame, const char* event, const Opened& now, Opened& seen);
    void writeSceneEvents(int frame);
    void writeBlastEvents(int frame);
    nlohmann::ordered_json levelSnapshot() const;
    const PopupGame* openPopup() const;

    std::ostream* out_;
    const engine::RecordingAudioEngine& audio_;
    const engine::RecordingPlatformPart& platform_;
    const LevelSession& session_;
    std::size_t audioSeen_ = 0;
    std::size_t requestsSeen_ = 0;
    std::array<int, SavedKeys::KEY_COUNT> stored_{};
    Opened popup_;
    Opened notice_;
    const void* scene_ = nullptr;
    BlastEvents blasts_;
    HitEvents hits_;
    BossEvents bosses_;
    NoticeEvents notices_;
};
