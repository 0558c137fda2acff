#pragma once

#include <nlohmann/json.hpp>

class GameScene;

// The built level as JSON: its size, start and door, every tile of the
// board, the enemies and the hidden items.
class LevelDump {
public:
    static nlohmann::ordered_json of(const GameScene& level, int levelNumber);
};
