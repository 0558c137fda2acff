#pragma once

#include "src/enemies/EnemyBaseBoss.h"

// The boss of type 24: hunts the player within 400 units through breakable tiles and shoots within 360.
class EnemyBoss5 : public EnemyBaseBoss {
public:
    static EnemyBoss5* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    EnemyBoss5() = default;
};
