#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "src/levelrules/Board.h"
#include "src/levelrules/LevelKeys.h"

namespace levelrules {

// One of the ten enemy slots of a level file.
struct EnemySlot {
    int kind = -1;
    int health = 0;
    int quantity = 0;
    int position = 0;

    // The builder skips a slot without enemies whatever its kind.
    bool hasEnemies() const { return quantity >= 1; }
    // The builder creates enemies from this slot.
    bool placesEnemies() const { return hasEnemies() && kind != -1; }
    bool hasRandomCells() const { return position < 1; }
    Cell cell() const { return decodeCell(position); }
};

// Every value of one level property file, as the level builder reads it:
// each key's text as an integer, 0 for an absent key.
struct LevelValues {
    int levelColumns = 0;
    int randomTileType = 0;
    int randomTileCount = 0;
    int startCode = 0;
    int floorTypeA = 0;
    int floorTypeB = 0;
    int layoutNumber = 0;
    // PU_ARMOR, PU_BOMB, PU_CONTROL, PU_KICK, PU_LIFE, PU_POWER, PU_SPEED, PU_TIME.
    std::array<int, LevelKeys::kPowerUpKinds> powerUpCounts{};
    int goldCount = 0;
    std::array<EnemySlot, LevelKeys::kEnemySlotCount> slots{};

    Cell start() const { return decodeCell(startCode); }

    static LevelValues fromValueMap(const engine::ValueMap& map);
    // Every key with its value, in the order a level file lists them.
    std::vector<std::pair<std::string, int>> toEntries() const;

private:
    std::vector<std::pair<std::string, int*>> fields();
};

}  // namespace levelrules
