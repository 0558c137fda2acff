#pragma once

#include "src/enemies/EnemyBaseBoss.h"

// The boss of type 22: hunts the player within 400 units and shoots within 320.
class EnemyBoss3 : public EnemyBaseBoss {
public:
    static EnemyBoss3* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    EnemyBoss3() = default;
};
