#include "src/level/LevelState.h"

#include "src/board/GameUtility.h"

using namespace engine;

namespace {

constexpr float kTile = GameUtility::kTileSize;

}  // namespace

Vec2 LevelState::cellOf(const Vec2& position) {
    return Vec2(static_cast<float>(static_cast<int>(position.x / kTile)),
                static_cast<float>(static_cast<int>(position.y / kTile)));
}

Vec2 LevelState::centreOf(const Vec2& cell) const {
    return board->getBomberPlayerPosArr()[static_cast<int>(cell.x)][static_cast<int>(cell.y)];
}
