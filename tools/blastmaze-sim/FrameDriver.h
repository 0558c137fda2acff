#pragma once

#include <vector>

#include "tools/blastmaze-sim/SimScript.h"

class LevelSession;

// Something that plays the level as it goes instead of from a script written
// beforehand: before every frame it looks at the level and says what the
// controls send in that frame, exactly as the script's lines of that frame
// would be applied.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;

    // The commands of `frame`, appended to `commands`, for the level of
    // `session`; false ends the run before that frame is stepped.
    virtual bool commandsFor(int frame, const LevelSession& session, std::vector<ScriptCommand>& commands) = 0;
};
