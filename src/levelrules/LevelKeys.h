#pragma once

#include <set>
#include <string>

namespace levelrules {

// The names of the level files, their folders and their keys.
class LevelKeys {
public:
    static constexpr const char* kLevelFolder = "GameProperty/Property";
    static constexpr const char* kLayoutFolder = "GameProperty/FixedTitle";
    static constexpr const char* kLevelFilePrefix = "Property_Level_";
    static constexpr const char* kLayoutFilePrefix = "Fixed_Title_";
    static constexpr const char* kFileSuffix = ".plist";

    static constexpr int kLevelCount = 250;
    static constexpr int kLevelsPerArea = 50;

    // The numbers after "random_item_".
    static constexpr int kColumns = 1;
    static constexpr int kRandomTileType = 2;
    static constexpr int kRandomTileCount = 3;
    static constexpr int kStart = 4;
    static constexpr int kFloorTypeA = 5;
    static constexpr int kFloorTypeB = 6;
    static constexpr int kLayoutNumber = 7;
    static constexpr int kFirstPowerUp = 8;
    static constexpr int kPowerUpKinds = 8;
    static constexpr int kGold = kFirstPowerUp + kPowerUpKinds;
    static constexpr int kRandomItemCount = kGold;

    static constexpr int kEnemySlotCount = 10;

    static std::string randomItem(int number);
    static std::string enemyType(int slot);
    static std::string enemyHealth(int slot);
    static std::string enemyQuantity(int slot);
    static std::string enemyPos(int slot);
    static std::string fixedTile(int column, int row);

    static std::string levelFileName(int level);
    static std::string layoutFileName(int layout);
    static std::string levelPath(int level);
    static std::string layoutPath(int layout);

    // The number in a file name of the given prefix, or 0 when the name is
    // not of that form ("Property_Level_12.plist" gives 12).
    static int numberInFileName(const std::string& name, const std::string& prefix);

    static int areaOfLevel(int level) { return (level - 1) / kLevelsPerArea + 1; }

    static const std::set<std::string>& levelKeys();
    static const std::set<std::string>& layoutKeys();
};

}  // namespace levelrules
