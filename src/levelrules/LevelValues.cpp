/*
 * Moves a level's values between a property map and the struct through one table that pairs each
 * key with a pointer to its field. Reading writes through the pointers and listing reads through
 * them, so a value added to the table is covered both ways.
 */
#include "src/levelrules/LevelValues.h"

namespace levelrules {

LevelValues LevelValues::fromValueMap(const engine::ValueMap& map) {
    LevelValues values;
    for (auto& [key, field] : values.fields()) *field = engine::intForKey(map, key);
    return values;
}

std::vector<std::pair<std::string, int>> LevelValues::toEntries() const {
    // fields() hands out writable pointers and so is not const; a copy lets this const method use
    // it.
    LevelValues copy = *this;
    std::vector<std::pair<std::string, int>> entries;
    for (auto& [key, field] : copy.fields()) entries.emplace_back(key, *field);
    return entries;
}

// The order here is the order toEntries lists. The pointers lead into this object and must not
// outlive it.
std::vector<std::pair<std::string, int*>> LevelValues::fields() {
    std::vector<std::pair<std::string, int*>> all = {
        {LevelKeys::randomItem(LevelKeys::kColumns), &levelColumns},
        {LevelKeys::randomItem(LevelKeys::kRandomTileType), &randomTileType},
        {LevelKeys::randomItem(LevelKeys::kRandomTileCount), &randomTileCount},
        {LevelKeys::randomItem(LevelKeys::kStart), &startCode},
        {LevelKeys::randomItem(LevelKeys::kFloorTypeA), &floorTypeA},
        {LevelKeys::randomItem(LevelKeys::kFloorTypeB), &floorTypeB},
        {LevelKeys::randomItem(LevelKeys::kLayoutNumber), &layoutNumber},
    };
    for (int kind = 0; kind < LevelKeys::kPowerUpKinds; ++kind) {
        all.emplace_back(LevelKeys::randomItem(LevelKeys::kFirstPowerUp + kind), &powerUpCounts[kind]);
    }
    all.emplace_back(LevelKeys::randomItem(LevelKeys::kGold), &goldCount);
    for (int index = 0; index < LevelKeys::kEnemySlotCount; ++index) {
        // Keys count slots from 1, the array from 0: slots[0] holds slot 1.
        const int slot = index + 1;
        all.emplace_back(LevelKeys::enemyType(slot), &slots[index].kind);
        all.emplace_back(LevelKeys::enemyHealth(slot), &slots[index].health);
        all.emplace_back(LevelKeys::enemyQuantity(slot), &slots[index].quantity);
        all.emplace_back(LevelKeys::enemyPos(slot), &slots[index].position);
    }
    return all;
}

}  // namespace levelrules
