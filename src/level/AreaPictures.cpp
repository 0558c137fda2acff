/*
 * Works out which picture files an area of the campaign needs by reading the values of its levels.
 * For each slot that places enemies, the enemy kind leads to a sprite frame, and the frame to the
 * sheet that holds it. The sheets gather as keys of one map, so a sheet shared by several kinds or
 * levels appears once.
 */
#include "src/level/AreaPictures.h"

#include <optional>

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "src/enemies/BaseEnemy.h"
#include "src/enemies/EnemyBaseBullet.h"
#include "src/enemies/EnemyKinds.h"
#include "src/level/LevelFileReader.h"
#include "src/levelrules/LevelKeys.h"

namespace {

void addSheetOf(const std::string& frameName, std::map<std::string, bool>& pictures) {
    // A frame that is not in the cache adds nothing, so the frames have to be registered before
    // the pictures of an area are asked for.
    if (const engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName)) {
        pictures.emplace(frame->getTextureFile(), false);
    }
}

void addKind(int type, std::map<std::string, bool>& pictures) {
    // Must come before ofType below, as the kind is a number read from a level's file.
    if (!EnemyKinds::isType(type)) return;
    addSheetOf(BaseEnemy::firstFrameOf(type), pictures);
    // The kinds with a gun are the bosses, which show a health bar.
    const std::optional<EnemyGun>& gun = EnemyKinds::ofType(type).gun;
    if (!gun) return;
    addSheetOf(EnemyBaseBullet::frameOf(gun->bulletKind), pictures);
    for (const char* picture : {BaseEnemy::kHealthBarBackground, BaseEnemy::kHealthBar}) pictures.emplace(picture, false);
}

}  // namespace

std::string AreaPictures::backgroundOf(int area) { return "Images/BgArea" + std::to_string(area) + ".jpg"; }

std::map<std::string, bool> AreaPictures::of(int area) {
    std::map<std::string, bool> pictures = {{backgroundOf(area), false}};
    // Areas and levels both count from 1, so area 1 starts at level 1, and area 2 starts right
    // after the first kLevelsPerArea levels.
    const int first = (area - 1) * levelrules::LevelKeys::kLevelsPerArea + 1;
    for (int level = first; level < first + levelrules::LevelKeys::kLevelsPerArea; ++level) {
        // Declared inside the loop, so that no slot of the level before is carried over.
        levelrules::LevelValues values;
        std::string error;
        if (!LevelFileReader::readValues(level, values, error)) continue;
        for (const levelrules::EnemySlot& slot : values.slots) {
            if (slot.placesEnemies()) addKind(slot.kind, pictures);
        }
    }
    return pictures;
}
