/*
 * Copies the state of the running level into a BoardPicture. look first sets the three session
 * flags, then checks that there is a level with a player, and only then lets five helpers each
 * fill their own part. The lists of bombs, enemies, items and bullets are emptied before they are
 * filled, so one picture can be reused from frame to frame.
 */
#include "tools/blastmaze-bot/GameView.h"

#include <algorithm>
#include <cmath>

#include "src/board/Environment.h"
#include "src/board/GameUtility.h"
#include "src/bombs/Bomb.h"
#include "src/bombs/BombPool.h"
#include "src/enemies/BaseEnemy.h"
#include "src/enemies/BulletPools.h"
#include "src/enemies/EnemyBaseBoss.h"
#include "src/enemies/EnemyBaseBullet.h"
#include "src/level/GameScene.h"
#include "src/player/BomberPlayer.h"
#include "src/player/PlayerPowerUp.h"
#include "tools/blastmaze-sim/SimTrace.h"

namespace {

// Enemy types from this number up count as bosses.
constexpr int kFirstBoss = 20;
// These two are compared with the codes an enemy lists as passable, so they must match the numbers
// the game layer puts there.
constexpr int kCrateCode = 1;
constexpr int kLowCode = 2;
// An arm's check rectangle reaches 18 units past the bomb's centre on its
// side, then a whole cell for each cell of the arm.
constexpr float kArmStub = 18.0f;

// The order of the tests matters: a tile that can be blown up is a crate even if blasts also pass
// through it. What passes none of the tests is a wall.
BoardPicture::Cell cellKind(const Environment& tile) {
    const int type = tile.getEnvironmentType();
    if (type == ENV_EMPTY) return BoardPicture::Cell::Floor;
    if (tile.getExplosiveStatus()) return BoardPicture::Cell::Crate;
    if (tile.getExplosionThroughEnableStatus()) return BoardPicture::Cell::Low;
    return BoardPicture::Cell::Wall;
}

// Turns a rectangle's extent into whole cells: 18 units plus two cells gives 2. Rounding absorbs
// small float errors, and an extent shorter than the stub gives 0 instead of a negative length.
int armLength(float extent) {
    return std::max(0, static_cast<int>(std::lround((extent - kArmStub) / BoardPicture::kCell)));
}

bool walksThrough(const BaseEnemy& enemy, int code) {
    const std::vector<int>& codes = enemy.getEnableThroughCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void lookAtBoard(const GameScene& level, BoardPicture& picture) {
    picture.columns = level.getState().levelColumns;
    const TileGrid& grid = level.getState().tileGrid;
    for (int row = 0; row < BoardPicture::kRows; ++row) {
        for (int col = 0; col < BoardPicture::kColumns; ++col) {
            // The game's grid is indexed column first, the picture row by row in one flat array:
            // column 3 of row 2 lands at 2 * kColumns + 3.
            picture.cells[row * BoardPicture::kColumns + col] = cellKind(*grid[col][row]);
        }
    }
    picture.doorCol = BoardPicture::cellOf(level.getState().exitDoor->getPositionX());
    picture.doorRow = BoardPicture::cellOf(level.getState().exitDoor->getPositionY());
}

void lookAtPlayer(const GameScene& level, BoardPicture& picture) {
    const BomberPlayer& player = *level.getState().bomberPlayer;
    // This and the hud below are filled by position, so the values must stay in the order in which
    // BoardPicture declares its members.
    picture.player = {player.getPositionX(), player.getPositionY(), player.getPlayerDeadStatus(),
                      player.getPlayerTemporaryDeathStatus(), player.getPlayerRunningStatus()};
    picture.hud = {level.getState().lifeQuantity,  level.getState().bombQuantity,   level.getState().powerQuantity,
                   level.getState().speedQuantity, level.getState().timeLeft,       level.getState().keyFound,
                   level.getState().armorEnable,   level.getState().kickBombEnable, level.getState().controlBombEnable};
}

void lookAtBombs(const GameScene& level, BoardPicture& picture) {
    picture.bombs.clear();
    const std::vector<Bomb*>& pool = level.getBombs().getBombPool();
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const Bomb& bomb = *pool[i];
        if (!bomb.isVisible()) continue;
        BoardPicture::Bomb seen;
        // The pool index counts hidden bombs too, so ids can have gaps, and hiding one bomb does
        // not renumber the others.
        seen.id = static_cast<int>(i);
        seen.x = bomb.getPositionX();
        seen.y = bomb.getPositionY();
        seen.col = BoardPicture::cellOf(seen.x);
        seen.row = BoardPicture::cellOf(seen.y);
        seen.exploding = bomb.getAlreadyExploded();
        seen.sliding = bomb.getRunStatus();
        seen.dir = static_cast<int>(bomb.getBombDirection());
        seen.priority = bomb.getExplodingPriority();
        // Arms are read only from a bomb that is exploding; otherwise they keep the picture's
        // defaults. Their order is left, right, up, down, and LossCause reads them by that index.
        if (seen.exploding) {
            seen.arms = {armLength(bomb.getArmCheckRect(Direction::Left).size.width),
                         armLength(bomb.getArmCheckRect(Direction::Right).size.width),
                         armLength(bomb.getArmCheckRect(Direction::Up).size.height),
                         armLength(bomb.getArmCheckRect(Direction::Down).size.height)};
        }
        picture.bombs.push_back(seen);
    }
}

void lookAtEnemies(const GameScene& level, BoardPicture& picture) {
    picture.enemies.clear();
    for (const BaseEnemy* enemy : level.getState().enemies) {
        // Dead enemies are dropped, while those only temporarily dead stay in the picture, marked
        // as frozen.
        if (enemy->getEnemyDeadStatus()) continue;
        BoardPicture::Enemy seen;
        seen.type = enemy->getEnemyType();
        seen.x = enemy->getPositionX();
        seen.y = enemy->getPositionY();
        seen.dir = static_cast<int>(enemy->getEnemyDirection());
        seen.health = enemy->getHealthRemaining();
        seen.frozen = enemy->getEnemyTemporaryDeadStatus();
        seen.speed = enemy->getEnemySpeed();
        seen.eatsBombs = enemy->getCanEatBomb();
        seen.kicksBombs = enemy->getCanKickBomb();
        seen.throughCrates = walksThrough(*enemy, kCrateCode);
        seen.throughLow = walksThrough(*enemy, kLowCode);
        seen.chaseRadius = enemy->getChaseRadius();
        seen.boss = seen.type >= kFirstBoss;
        // The boss flag comes from the type number, but attack state and fire range exist only in
        // this class. An enemy of another class keeps the defaults for both, whatever its number.
        if (const auto* boss = dynamic_cast<const EnemyBaseBoss*>(enemy)) {
            seen.attacking = boss->getAttackingStatus();
            seen.fireRange = boss->getAttachDistance();
        }
        picture.enemies.push_back(seen);
    }
}

void lookAtItemsAndBullets(const GameScene& level, BoardPicture& picture) {
    picture.items.clear();
    for (const PlayerPowerUp* item : level.getState().activePowerUps) {
        picture.items.push_back({item->getPowerUpType(), item->getIndexInBoard().column, item->getIndexInBoard().row});
    }
    picture.bullets.clear();
    // Boss kinds are numbered from 1, so the last kind is included in the loop.
    for (int kind = 1; kind <= BulletPools::kBossKinds; ++kind) {
        for (const EnemyBaseBullet* bullet : level.getBullets().getBossBulletPool(kind)) {
            // Pools also hold bullets not in flight; only those both visible and running are
            // taken.
            if (!bullet->isVisible() || !bullet->getRunStatus()) continue;
            picture.bullets.push_back(
                {bullet->getPositionX(), bullet->getPositionY(), static_cast<int>(bullet->getBulletDirection())});
        }
    }
}

}  // namespace

// The flags are set before the early return, so they are fresh even when the answer is false. The
// rest of the picture then still holds what it held before.
bool GameView::look(const LevelSession& session, BoardPicture& picture) {
    const std::string state = SimTrace::state(session);
    picture.completed = state == "completed";
    picture.over = state == "gameover";
    picture.playing = state == "playing";
    if (!session.hasLevel() || !session.getLevel()->getState().bomberPlayer) return false;
    const GameScene& level = *session.getLevel();
    lookAtBoard(level, picture);
    lookAtPlayer(level, picture);
    lookAtBombs(level, picture);
    lookAtEnemies(level, picture);
    lookAtItemsAndBullets(level, picture);
    return true;
}
