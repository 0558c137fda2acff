#pragma once

#include <string>

#include "engine/scene/Scene.h"

class LevelSession;

// Said instead of a level that cannot be built: what is wrong with its
// files. The back key or a tap goes back to the level select of `session`.
class LevelErrorNotice {
public:
    static engine::Scene* scene(const std::string& message, LevelSession& session);
};
