/*
 * Carries bombs from laying to the end of their blasts. activateBomb puts a bomb into activeBombs,
 * explodingCommand starts its blast, handleBombExploding moves it to explodingBombs, and
 * handleBombExploded takes it out again. The bomb's number, its place in activeBombCount and the
 * mark on its cell last through both lists, until takeBombOffBoard gives them up. Meanwhile
 * checkExplodeObject tests running blasts against player and enemies, and moveBomb slides the
 * bombs that were kicked. Lists that a step may change are walked by index, or have their changes
 * gathered first and applied afterwards.
 */
#include "src/level/Blasts.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioEngine.h"
#include "src/board/BoardGrid.h"
#include "src/board/DrawOrder.h"
#include "src/board/Environment.h"
#include "src/board/GameUtility.h"
#include "src/board/ParkingPosition.h"
#include "src/bombs/Bomb.h"
#include "src/bombs/BombPool.h"
#include "src/enemies/BaseEnemy.h"
#include "src/level/LevelState.h"
#include "src/player/BomberPlayer.h"
#include "src/player/PlayerPowerUp.h"

using namespace engine;

namespace {

constexpr const char* kPutBombSound = "Audio/put_boom.wav";
// The number of a bomb that is not on the board.
constexpr int kIdlePriority = 1000;
// A breaking tile is centred on its cell and drawn over the board.
constexpr float kBreakingTileRaise = 20;

bool meetsAnyArm(const Rect& rect, const ArmRects& arms) {
    return std::any_of(kBlastArms.begin(), kBlastArms.end(),
                       [&rect, &arms](Direction arm) { return rect.intersectsRect(arms[arm]); });
}

// A bomb stays in explodingBombs until handleBombExploded; if it is hidden before that, its arms
// no longer hurt.
bool isBlastOnScreen(const Bomb* bomb) { return bomb->isVisible() && bomb->getAlreadyExploded(); }

}  // namespace

Blasts::Blasts(LevelState& levelState, std::function<void()> playerHit)
    : state(levelState), onPlayerHit(std::move(playerHit)) {}

void Blasts::putBombCommand() {
    // The count includes bombs whose blast is still running, so at the limit a new bomb has to
    // wait until a blast has ended, not merely begun.
    if (activeBombCount == state.bombQuantity || state.gameStopped) return;
    activateBomb(state.bombs->getBomb());
}

void Blasts::explodeCommand() {
    if (!state.controlBombEnable || state.gameStopped) return;
    for (Bomb* bomb : state.bombs->getBombPool()) {
        // Number 1 is the oldest bomb on the board. While its blast runs the button does nothing,
        // since the next bomb becomes number 1 only when this one leaves the board.
        if (bomb->getExplodingPriority() == 1 && !bomb->getAlreadyExploded()) explodingCommand(bomb);
    }
}

void Blasts::activateBomb(Bomb* bomb) {
    AudioEngine::getInstance().playEffect(kPutBombSound, false, 1, 0, 1);
    const Cell cell = BoardGrid::cellOf(state.bomberPlayer->getPosition());
    // The cell must be empty and free of other bombs. Both checks come before the count, the
    // number and the list are touched, so a refusal leaves them as they were.
    if (state.tileGrid[cell.column][cell.row]->getEnvironmentType() != ENV_EMPTY) return;
    if (state.board->isPosBombAlreadyUsedByIndex(cell)) return;
    state.bombs->activateBombPosByIndex(bomb, cell);
    activeBombCount += 1;
    // Numbered after the count has grown: with two bombs on the board, the new one gets 3.
    bomb->setExplodingPriority(activeBombCount);
    activeBombs.push_back(bomb);
    bomb->lightFuse();
}

void Blasts::explodingCommand(Bomb* bomb) {
    if (state.gameStopped) {
        // Remembered on the bomb itself; resumeBombs finds the mark and calls this method again.
        bomb->setPauseExploding(true);
        return;
    }
    if (!bomb->isVisible() || bomb->getAlreadyExploded()) return;
    bomb->stopAllActions();
    // Set before the blast starts, so that a chain leading back to this bomb is turned away by the
    // check above.
    bomb->setAlreadyExploded(true);
    bomb->explodeBombCommand(state.powerQuantity, checkDirLenExplosion(bomb));
}

// Walks outward from the bomb along each arm and counts the cells before the first tile that stops
// the blast. With a power of 3, an empty cell followed by a solid tile gives length 1. A breakable
// tile right beside the bomb gives length 0, yet it still goes on the list of tiles to break.
PerDirection<int> Blasts::checkDirLenExplosion(Bomb* bomb) {
    const Cell bombCell = BoardGrid::cellOf(bomb->getPosition());
    std::vector<Environment*>& breaking = bomb->getExplodeTileList();
    // The list belongs to the bomb, and bombs come from a pool, so tiles of an earlier blast have
    // to go first.
    breaking.clear();
    PerDirection<int> lengths;
    for (Direction arm : kBlastArms) {
        lengths[arm] = state.powerQuantity;
        Cell reached = bombCell;
        for (int i = 0; i < state.powerQuantity; ++i) {
            reached = neighbour(reached, arm);
            // No level lets a blast leave the board; should one try, the edge stops it.
            if (!BoardGrid::isOnBoard(reached)) {
                lengths[arm] = i;
                break;
            }
            Environment* tile = state.tileGrid[reached.column][reached.row];
            // Tiles that let a blast through are passed before their breakable status is looked
            // at, so they neither shorten the arm nor break.
            if (tile->getEnvironmentType() == ENV_EMPTY || tile->getExplosionThroughEnableStatus()) continue;
            if (tile->getExplosiveStatus()) breaking.push_back(tile);
            lengths[arm] = i;
            break;
        }
    }
    return lengths;
}

void Blasts::handleBombExploding(Bomb* bomb) {
    // From here on, kicks, hungry enemies and moveBomb no longer find the bomb, as they search
    // activeBombs.
    removeActiveBomb(bomb);
    explodingBombs.push_back(bomb);
    const ArmRects& arms = bomb->getArmCheckRects();
    // Items lying there go first, so that those this blast uncovers survive it.
    explodeActivePowerUp(arms);
    explodeTile(bomb->getExplodeTileList());
    explodeOtherBomb(bomb, arms);
}

void Blasts::explodeActivePowerUp(const ArmRects& arms) {
    std::vector<PlayerPowerUp*> destroyed;
    for (PlayerPowerUp* item : state.activePowerUps) {
        // Keys are never destroyed by a blast.
        if (item->getPowerUpType() == PU_KEY) continue;
        if (meetsAnyArm(item->getPowerUpRect(), arms)) destroyed.push_back(item);
    }
    // Erased in a second pass, because erasing inside the loop above would invalidate its
    // iterators.
    for (PlayerPowerUp* item : destroyed) {
        state.activePowerUps.erase(std::find(state.activePowerUps.begin(), state.activePowerUps.end(), item));
        item->deActivatePowerUp();
    }
}

void Blasts::explodeTile(const std::vector<Environment*>& tiles) {
    const Vec2 centred(0.5f, 0.5f);
    for (Environment* tile : tiles) {
        // A tile a second blast reaches while it still breaks is centred
        // already; raising it again would lift it, and its hit square, off its cell.
        if (tile->getAnchorPoint() != centred) {
            tile->setAnchorPoint(centred);
            tile->setPositionY(tile->getPositionY() + kBreakingTileRaise);
        }
        tile->setGlobalZOrder(DrawOrder::kBreakingTile);
        tile->tileExplode(*state.spareBreaks);
        powerUpDetection(tile->getIndexInBoard());
    }
}

void Blasts::powerUpDetection(Cell cell) {
    for (PlayerPowerUp* item : state.powerUps) {
        // Visible items are already uncovered. Skipping them keeps an item from being listed twice
        // when a second blast reaches the same tile.
        if (item->isVisible() || item->getIndexInBoard() != cell) continue;
        item->activatePowerUp();
        state.activePowerUps.push_back(item);
    }
}

void Blasts::explodeOtherBomb(Bomb* bomb, const ArmRects& arms) {
    // Collected first: a bomb set off leaves activeBombs when its blast starts.
    std::vector<Bomb*> reached;
    for (Bomb* other : activeBombs) {
        if (other == bomb || !other->isVisible() || other->getAlreadyExploded()) continue;
        if (meetsAnyArm(other->getBombRect(), arms)) reached.push_back(other);
    }
    for (Bomb* other : reached) explodingCommand(other);
}

void Blasts::checkExplodeObject(float) {
    for (const Bomb* bomb : explodingBombs) {
        if (!isBlastOnScreen(bomb)) continue;
        const ArmRects& arms = bomb->getArmCheckRects();
        checkExplodePlayer(arms);
        checkExplodeEnemy(arms);
    }
}

void Blasts::checkExplodePlayer(const ArmRects& arms) {
    // This may run several times in one frame if several blasts meet the player, and again in the
    // next frame, so the receiver has to cope with repeated hits.
    if (meetsAnyArm(state.bomberPlayer->getSmallBomberPlayerRect(), arms)) onPlayerHit();
}

void Blasts::checkExplodeEnemy(const ArmRects& arms) {
    std::vector<BaseEnemy*> dead;
    for (BaseEnemy* enemy : state.enemies) {
        if (enemy->getEnemyDeadStatus()) continue;
        if (!meetsAnyArm(enemy->getSmallEnemyRect(), arms)) continue;
        enemy->enemyHitExplosion();
        // An enemy may survive the hit and then stays in the list. Those that died are removed
        // after the walk, since erasing during it would break the loop.
        if (enemy->getEnemyDeadStatus()) dead.push_back(enemy);
    }
    for (BaseEnemy* enemy : dead) state.enemies.erase(std::find(state.enemies.begin(), state.enemies.end(), enemy));
}

void Blasts::handleBombExploded(Bomb* bomb) {
    takeBombOffBoard(bomb);
    explodingBombs.erase(std::remove(explodingBombs.begin(), explodingBombs.end(), bomb), explodingBombs.end());
}

void Blasts::takeBombOffBoard(Bomb* bomb) {
    resetExplodePriorityByRemoveBomb(bomb);
    // Read before the bomb is parked. After setIndexPos the old cell would be lost, and its mark
    // would stay set with no bomb there.
    const Cell cell = bomb->getIndexPos();
    bomb->setIndexPos(kParkingCell);
    state.board->setPosBombAlreadyUsedByIndex(cell, false);
}

// Lowers the numbers above the removed one: if bomb 1 of three leaves, 2 becomes 1 and 3 becomes
// 2, and the count falls to 2. The upper bound activeBombCount leaves out the idle bombs of the
// pool, which carry 1000.
void Blasts::resetExplodePriorityByRemoveBomb(Bomb* bomb) {
    const int removed = bomb->getExplodingPriority();
    if (removed < activeBombCount) {
        for (Bomb* other : state.bombs->getBombPool()) {
            const int priority = other->getExplodingPriority();
            if (priority > removed && priority <= activeBombCount) other->setExplodingPriority(priority - 1);
        }
    }
    bomb->setExplodingPriority(kIdlePriority);
    activeBombCount -= 1;
}

void Blasts::moveBomb(float dt) {
    // A bomb may leave the list while the list is walked, so its length is read every time.
    for (std::size_t i = 0; i < activeBombs.size(); ++i) {
        Bomb* bomb = activeBombs[i];
        if (!bomb->getRunStatus() || bomb->getAlreadyExploded()) continue;
        const Vec2 from = bomb->getPosition();
        const float travel = bomb->getBombSpeed() * dt;
        const bool byTile = bomb->isEnemyCollidedTile(state.tileGrid);
        const bool byBomb = bomb->isEnemyCollidedBomb();
        const bool byPlayer = bomb->isEnemyCollidedPlayer(state.bomberPlayer);
        const bool byEnemy = bomb->isEnemyCollidedEnemy(state.enemies);
        // The tests look at the position before this frame's step, so a blocked bomb is stopped
        // without moving further.
        if (byTile || byBomb || byPlayer || byEnemy) {
            bomb->bombStopMove();
        } else {
            switch (bomb->getBombDirection()) {
            case Direction::Right: bomb->setPositionX(from.x + travel); break;
            case Direction::Up: bomb->setPositionY(from.y + travel); break;
            case Direction::Left: bomb->setPositionX(from.x - travel); break;
            case Direction::Down: bomb->setPositionY(from.y - travel); break;
            default: break;
            }
            const Cell oldCell = BoardGrid::cellOf(from);
            const Cell newCell = BoardGrid::cellOf(bomb->getPosition());
            // The mark changes cells only when the bomb's position crosses into another one. The
            // stored index moves with it, because lastActiveBombAt and kickBombAt find bombs by
            // that index.
            if (newCell != oldCell) {
                state.board->setPosBombAlreadyUsedByIndex(oldCell, false);
                state.board->setPosBombAlreadyUsedByIndex(newCell, true);
                bomb->setIndexPos(newCell);
            }
        }
        bomb->updateGlobalZOrder();
    }
}

Bomb* Blasts::lastActiveBombAt(Cell cell) const {
    for (auto bomb = activeBombs.rbegin(); bomb != activeBombs.rend(); ++bomb) {
        if ((*bomb)->getIndexPos() == cell) return *bomb;
    }
    return nullptr;
}

void Blasts::removeActiveBomb(Bomb* bomb) {
    auto entry = std::find(activeBombs.rbegin(), activeBombs.rend(), bomb);
    // The base of a reverse iterator lies one past its element, so the step by next is needed to
    // erase the bomb itself. If the newest of three bombs is found, base is index 3, and after
    // next it is index 2.
    if (entry != activeBombs.rend()) activeBombs.erase(std::next(entry).base());
}

void Blasts::handleBombEatenByEnemy(Cell cell) {
    Bomb* bomb = lastActiveBombAt(cell);
    if (!bomb) return;
    // The bomb leaves without a blast, so explodingBombs is not involved, but its number and its
    // cell are given up just as after one.
    removeActiveBomb(bomb);
    takeBombOffBoard(bomb);
    bomb->resetBomb();
}

void Blasts::handleBombKickedByEnemy(Cell cell, Direction direction) { kickBombAt(cell, direction); }

void Blasts::handleBombCollideEnemyBulletByIndex(Cell cell) {
    // Goes through explodingCommand, so a hit during a pause is remembered like any other request.
    if (Bomb* bomb = lastActiveBombAt(cell)) explodingCommand(bomb);
}

bool Blasts::isInBlast(const Rect& square) const {
    for (const Bomb* bomb : explodingBombs) {
        if (!isBlastOnScreen(bomb)) continue;
        const ArmRects& arms = bomb->getArmCheckRects();
        if (meetsAnyArm(square, arms)) return true;
    }
    return false;
}

void Blasts::kickBombAt(Cell cell, Direction direction) {
    for (auto bomb = activeBombs.rbegin(); bomb != activeBombs.rend(); ++bomb) {
        if ((*bomb)->getIndexPos() != cell) continue;
        (*bomb)->bombMoveCommand(direction);
        return;
    }
}

void Blasts::resumeBombs() {
    for (Bomb* bomb : state.bombs->getBombPool()) {
        bomb->resume();
        if (!bomb->getPauseExploding()) continue;
        // Cleared before the blast is asked for again. gameStopped must already be false here, or
        // explodingCommand would only set the mark once more.
        bomb->setPauseExploding(false);
        explodingCommand(bomb);
    }
}
