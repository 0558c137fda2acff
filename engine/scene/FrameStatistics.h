#pragma once

#include <cstddef>

namespace engine {

// What the last frame cost, as the Director measured it: for profiles and
// the statistics overlay, never for the game's own decisions.
struct FrameStatistics {
    unsigned long long frame = 0;
    // Steps 1 to 6 of the frame: events, scene change, actions, updates,
    // timers and the autorelease pool.
    double logicSeconds = 0;
    // Step 7, building the draw list and rendering it; 0 when not drawn.
    double drawSeconds = 0;
    bool drawn = false;
    // Draw commands the nodes made, and those left after the unseen ones
    // were dropped.
    std::size_t commandsBuilt = 0;
    std::size_t commandsDrawn = 0;
    // Objects (nodes, actions, any Ref) made in the frame, drawing included.
    unsigned long long objectsMade = 0;
};

}  // namespace engine
