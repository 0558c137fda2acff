#pragma once

#include <string>

#include "engine/core/Value.h"

namespace engine {

// The app's side of the message bridge: whatever shows advertisements,
// leaderboards and dialogs for this platform. It receives the game's requests
// on the main thread and answers, when it has something to say, through
// MessageBridge::invoke() from any thread.
class PlatformPart {
public:
    virtual ~PlatformPart() = default;
    virtual void onRequest(const std::string& name, const ValueMap& params) = 0;
};

}  // namespace engine
