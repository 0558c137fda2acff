#pragma once

#include "src/enemies/EnemyBaseBoss.h"

// The boss of type 23: hunts the player within 400 units and shoots within 360.
class EnemyBoss4 : public EnemyBaseBoss {
public:
    static EnemyBoss4* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    EnemyBoss4() = default;
};
