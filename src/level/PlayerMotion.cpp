#include "src/level/PlayerMotion.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioEngine.h"
#include "src/board/BoardGrid.h"
#include "src/board/Environment.h"
#include "src/board/GameUtility.h"
#include "src/level/LevelState.h"
#include "src/player/BomberPlayer.h"

using namespace engine;

namespace {

using BoardGrid::kTile;
constexpr const char* kFootsteps = "Audio/move.wav";
// A joystick turning by less than this is still the same command.
constexpr float kSmallestTurn = 1;

// Corner sliding: how far off the blocking cell's middle line the player must
// be, and how close to the free line it is put on it.
constexpr float kSlideReach = 4;
constexpr float kSlideSnap = 1;
// The tile and bomb tests look one cell ahead of the player's cell: a longer
// step than half a tile could carry it past them, through a wall and off the
// board, whatever speed a save file holds.
constexpr float kLongestStep = kTile / 2;

// One row of the walking table: the axis and sign of travel, and the ways
// across it, towards larger coordinates (plus) and smaller ones (minus), to
// either of which the player slides round a cell in the way.
struct Mover {
    bool horizontal;
    float sign;
    Direction plusSide;
    Direction minusSide;
};

// Right, up, left and down, the order of the directions' values.
const PerDirection<Mover> kMovers{{{
    {true, 1, Direction::Up, Direction::Down},
    {false, 1, Direction::Right, Direction::Left},
    {true, -1, Direction::Up, Direction::Down},
    {false, -1, Direction::Right, Direction::Left},
}}};

bool isWalkingDirection(Direction direction) { return direction >= Direction::Right && direction <= Direction::Down; }

}  // namespace

PlayerMotion::PlayerMotion(LevelState& levelState, Kick kickBomb) : state(levelState), kick(std::move(kickBomb)) {}

void PlayerMotion::receiveJoystickCommand(float angle, bool force) {
    if (!force && std::fabs(angle - lastJoystickAngle) < kSmallestTurn) return;
    setPlayerDirection(angle);
}

void PlayerMotion::setPlayerDirection(float angle) {
    // Controls of a layer that never built a level steer nobody.
    if (!state.bomberPlayer) return;
    lastJoystickAngle = angle;
    state.bomberPlayer->setPlayerRunningStatus(true);
    // Quarters centred on the four ways; the boundaries go to right and left.
    if (angle >= -45 && angle <= 45) {
        playerDirection = Direction::Right;
    } else if (angle > 45 && angle < 135) {
        playerDirection = Direction::Up;
    } else if ((angle >= 135 && angle <= 180) || (angle > -180 && angle <= -135)) {
        playerDirection = Direction::Left;
    } else if (angle > -135 && angle < -45) {
        playerDirection = Direction::Down;
    }
}

void PlayerMotion::pausePlayerMove() {
    if (state.bomberPlayer) state.bomberPlayer->pauseBomberPlayer();
}

void PlayerMotion::playerMove(float dt) {
    if (!state.bomberPlayer->getPlayerRunningStatus()) return;
    if (state.bomberPlayer->getPlayerDeadStatus() || state.bomberPlayer->getPlayerTemporaryDeathStatus()) return;
    movePlayerAlong(dt, playerDirection);
    state.bomberPlayer->updateGlobalZOrder();
}

void PlayerMotion::movePlayerAlong(float dt, Direction direction) {
    if (!isWalkingDirection(direction)) return;
    const bool tileHit = isBomberPlayerCollidedTile(direction);
    const bool bombHit = isBomberPlayerCollidedBomb(direction);
    const Mover& mover = kMovers[direction];
    if (!tileHit && !bombHit) {
        state.bomberPlayer->runBomberPlayer(direction);
        const float step = mover.sign * std::min(state.bomberPlayer->getBomberPlayerSpeed() * dt, kLongestStep);
        const Vec2 position = state.bomberPlayer->getPosition();
        state.bomberPlayer->setPosition(mover.horizontal ? Vec2(position.x + step, position.y)
                                                   : Vec2(position.x, position.y + step));
        return;
    }
    correctBomberPlayerPos(mover.horizontal);
    if ((tileHit && bombHit) || collidedTiles.size() >= 2) {
        state.bomberPlayer->runBomberPlayer(direction);
        return;
    }
    slidePlayer(dt, direction, tileHit ? collidedTiles.front()->getIndexInBoard() : blockingBombIndex);
}

// Round the corner of the one thing in the way, onto the line of the free
// row or column beside it, when the player is far enough off its middle.
void PlayerMotion::slidePlayer(float dt, Direction direction, Cell blockingCell) {
    const Mover& mover = kMovers[direction];
    const Vec2 blockingCentre = BoardGrid::centreOf(blockingCell);
    const Vec2 position = state.bomberPlayer->getPosition();
    const float slide = mover.horizontal ? position.y : position.x;
    const float centre = mover.horizontal ? blockingCentre.y : blockingCentre.x;
    const float off = slide - centre;
    const float travel = state.bomberPlayer->getBomberPlayerSpeed() * dt;
    const auto slideTo = [&](float slid) {
        state.bomberPlayer->setPosition(mover.horizontal ? Vec2(position.x, slid) : Vec2(slid, position.y));
    };
    if (off >= kSlideReach && !isBombAt(neighbour(blockingCell, mover.plusSide))) {
        state.bomberPlayer->runBomberPlayer(mover.plusSide);
        const float target = centre + kTile;
        slideTo(slide + travel < target - kSlideSnap ? slide + travel : target);
    } else if (off <= -kSlideReach && !isBombAt(neighbour(blockingCell, mover.minusSide))) {
        state.bomberPlayer->runBomberPlayer(mover.minusSide);
        const float target = centre - kTile;
        slideTo(slide - travel > target + kSlideSnap ? slide - travel : target);
    } else {
        state.bomberPlayer->runBomberPlayer(direction);
    }
}

bool PlayerMotion::isBombAt(Cell cell) const { return state.board->isPosBombAlreadyUsedByIndex(cell); }

bool PlayerMotion::isBomberPlayerCollidedTile(Direction direction) {
    collidedTiles.clear();
    if (!isWalkingDirection(direction)) return false;
    for (const Cell cell : cellsAhead(BoardGrid::cellOf(state.bomberPlayer->getPosition()), direction)) {
        // No level lets the player reach the board's edge; past it is nothing.
        if (!BoardGrid::isOnBoard(cell)) continue;
        Environment* tile = state.tileGrid[cell.column][cell.row];
        if (state.bomberPlayer->isCollideWithTile(tile, direction)) collidedTiles.emplace_back(tile);
    }
    return !collidedTiles.empty();
}

bool PlayerMotion::isBomberPlayerCollidedBomb(Direction direction) {
    const Vec2 position = state.bomberPlayer->getPosition();
    if (!isWalkingDirection(direction)) return false;
    const Mover& mover = kMovers[direction];
    const Cell next = neighbour(BoardGrid::cellOf(position), direction);
    if (!isBombAt(next)) return false;
    const Vec2 nextCentre = BoardGrid::centreOf(next);
    const float gap = mover.horizontal ? mover.sign * (nextCentre.x - position.x)
                                       : mover.sign * (nextCentre.y - position.y);
    if (gap > kTile) return false;
    blockingBombIndex = next;
    if (state.bomberPlayer->getCanKickBomb()) kick(next, direction);
    return true;
}

void PlayerMotion::correctBomberPlayerPos(bool horizontal) {
    const Vec2 position = state.bomberPlayer->getPosition();
    const Vec2 centre = BoardGrid::centreOf(BoardGrid::cellOf(position));
    state.bomberPlayer->setPosition(horizontal ? Vec2(centre.x, position.y) : Vec2(position.x, centre.y));
}

void PlayerMotion::playerMoveSoundRun() {
    if (!state.bomberPlayer->getPlayerRunningStatus()) {
        playerMoveSoundStop();
        return;
    }
    if (moveSoundPlaying) return;
    moveSoundId = AudioEngine::getInstance().playEffect(kFootsteps, true, 1, 0, 1);
    moveSoundPlaying = true;
}

void PlayerMotion::playerMoveSoundStop() {
    AudioEngine::getInstance().stopEffect(moveSoundId);
    moveSoundPlaying = false;
}
