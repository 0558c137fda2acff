#pragma once

#include "tools/blastmaze-sim/BlastEvents.h"

namespace engine {
class Scene;
}

// The page's trace for its tests: after every step, the scene changes and
// the bomb, blast, tile and item events, as blastmaze-sim writes them, one
// JSON line each on the console after the word "trace".
class PageTrace {
public:
    void startWatching();
    void writeEvents(unsigned long long frame);

private:
    const engine::Scene* scene_ = nullptr;
    BlastEvents blasts_;
};
