#pragma once

#include "src/enemies/EnemyBaseBoss.h"

// The boss of type 21: wanders, turning at crossings, and shoots within 320 units.
class EnemyBoss2 : public EnemyBaseBoss {
public:
    static EnemyBoss2* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    EnemyBoss2() = default;
};
