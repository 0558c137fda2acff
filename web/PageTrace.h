#pragma once

#include "src/level/LevelSession.h"
#include "tools/blastmaze-sim/BlastEvents.h"
#include "tools/blastmaze-sim/NoticeEvents.h"

namespace engine {
class Scene;
}

// The page's trace for its tests: after every step, the scene changes, the
// bomb, blast, tile and item events and the remote notices arriving, as
// blastmaze-sim writes them, one JSON line each on the console after the
// word "trace".
class PageTrace {
public:
    // The levels traced are the session's.
    explicit PageTrace(const LevelSession& session)
        : session_(session), blasts_(session), notices_(session.getNotices()) {}

    void startWatching();
    void writeEvents(unsigned long long frame);

private:
    const LevelSession& session_;
    const engine::Scene* scene_ = nullptr;
    BlastEvents blasts_;
    NoticeEvents notices_;
};
