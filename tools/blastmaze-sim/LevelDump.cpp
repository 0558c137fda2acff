/*
 * Reads a built level once and returns it as one JSON object, without changing the level. Tiles,
 * enemies and items are gathered into arrays first and then moved into the result. The ordered
 * JSON type keeps the keys in the order they are written here.
 */
#include "tools/blastmaze-sim/LevelDump.h"

#include "src/board/BoardGrid.h"
#include "src/board/Environment.h"
#include "src/enemies/BaseEnemy.h"
#include "src/level/GameScene.h"
#include "src/levelrules/LevelKeys.h"
#include "src/player/PlayerPowerUp.h"
#include "tools/blastmaze-sim/TraceNames.h"

using json = nlohmann::ordered_json;

namespace {

json cellOf(const engine::Vec2& position) {
    return json::array({BoardGrid::indexOf(position.x), BoardGrid::indexOf(position.y)});
}

}  // namespace

json LevelDump::of(const GameScene& level, int levelNumber) {
    json tiles = json::array();
    for (int row = 0; row < levelrules::kBoardRows; ++row) {
        json types = json::array();
        for (int column = 0; column < levelrules::kBoardColumns; ++column) {
            // The grid is indexed column first, while the output is a list of rows, so
            // tiles[row][column] in the JSON is tileGrid[column][row] in the level.
            types.push_back(level.getState().tileGrid[column][row]->getEnvironmentType());
        }
        tiles.push_back(std::move(types));
    }
    json enemies = json::array();
    for (const BaseEnemy* enemy : level.getState().enemies) {
        const json cell = cellOf(enemy->getPosition());
        enemies.push_back({{"type", enemy->getEnemyType()}, {"col", cell[0]}, {"row", cell[1]},
                           {"health", enemy->getHealthRemaining()}});
    }
    json items = json::array();
    for (const PlayerPowerUp* item : level.getState().powerUps) {
        // Items carry their own board index; enemies, start and door have their cells worked out
        // from positions.
        const Cell cell = item->getIndexInBoard();
        items.push_back({{"type", TraceNames::item(item->getPowerUpType())}, {"col", cell.column}, {"row", cell.row}});
    }
    return {
        {"level", levelNumber},
        {"area", levelrules::LevelKeys::areaOfLevel(levelNumber)},
        {"levelColumns", level.getState().levelColumns},
        {"start", cellOf(level.getState().playerStartPos)},
        {"door", cellOf(level.getState().exitDoor->getPosition())},
        {"tiles", std::move(tiles)},
        {"enemies", std::move(enemies)},
        {"items", std::move(items)},
    };
}
