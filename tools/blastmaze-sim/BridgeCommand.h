#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"

// The script's "bridge NAME [JSON]": the platform part answering the game
// through a named callback, with a JSON object as the value (an empty map
// when there is none).
struct BridgeCommand {
    std::string name;
    engine::ValueMap value;

    // The words after "bridge"; the JSON may have been split at spaces.
    static bool parse(const std::vector<std::string>& words, BridgeCommand& command, std::string& error);
};
