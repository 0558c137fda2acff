#pragma once

#include <vector>

#include "engine/actions/Animate.h"
#include "engine/core/RefPtr.h"
#include "src/board/Direction.h"
#include "src/board/TileGrid.h"
#include "src/enemies/BaseEnemy.h"

class BomberPlayer;
class EnemyBaseBullet;

// A boss: an enemy whose kind has a gun, with a health bar instead of the
// heart. A player on the boss's row or column within its reach, with nothing
// between them that would stop a blast, makes the boss stand, wind up for a
// second, play its attack and fire; the boss then moves its bullets every
// frame until they burst. Each boss adds five bullets of its own kind to the
// level's pool.
class EnemyBaseBoss : public BaseEnemy {
public:
    // A boss of `type`, which must be a kind with a gun; nothing when the
    // kind's pictures are not loaded.
    static EnemyBaseBoss* create(int type, EnemySurroundings surroundings);

    virtual float getAttachDistance() const { return attachDistance; }
    virtual void setAttachDistance(float distance) { attachDistance = distance; }
    // Starts an attack on a player in the line of fire.
    virtual void attackDetect(TileGrid& board, BomberPlayer* player);
    // Stands still, winds up, plays the attack animation, then fires.
    virtual void attack(Direction direction);
    // A bullet leaves the centre of the boss's tile; the boss walks on.
    virtual void releaseBullet(Direction direction);
    // One frame of every bullet in flight; the burst ones are let go.
    virtual void bulletMoveCommand(float dt, TileGrid& board, BomberPlayer* player);
    virtual void moveBullet(EnemyBaseBullet* bullet, float dt, TileGrid& board, BomberPlayer* player);

    // The boss walks in its kind's mode, then uses its gun.
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;
    void initEntity() override;
    // Bosses show a health bar, not a heart.
    void initRemainLivesIndicator() override {}

    bool getAttackingStatus() const { return attackingStatus; }
    const std::vector<EnemyBaseBullet*>& getActiveBullets() const { return activeBullets; }

private:
    explicit EnemyBaseBoss(EnemySurroundings levelSurroundings) : BaseEnemy(std::move(levelSurroundings)) {}

    // What follows the boss's movement in every frame.
    void useGun(float dt, TileGrid& board, BomberPlayer* player);
    void initAttackAnimation();
    void addBulletsToPool() const;
    EnemyBaseBullet* takeBulletFromPool() const;
    // Whether `between` tiles next to the boss, stepping towards the player,
    // all let a blast through and hold no bomb.
    bool isFireLineClear(const TileGrid& board, Cell from, Direction direction, int between) const;
    bool isBulletStopped(EnemyBaseBullet* bullet, TileGrid& board, BomberPlayer* player) const;
    static void flyBullet(EnemyBaseBullet* bullet, float dt);

    float attachDistance = 0;
    engine::RefPtr<engine::Animate> attackAnimation;
    engine::RefPtr<engine::Action> attackSteps;
    Direction attackDirection = Direction::None;
    bool attackingStatus = false;
    std::vector<EnemyBaseBullet*> activeBullets;
    std::vector<EnemyBaseBullet*> explodedBullets;
};
