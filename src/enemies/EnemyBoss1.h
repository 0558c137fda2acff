#pragma once

#include "src/enemies/EnemyBaseBoss.h"

// The boss of type 20: wanders, turning after random distances, and shoots within 280 units.
class EnemyBoss1 : public EnemyBaseBoss {
public:
    static EnemyBoss1* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    EnemyBoss1() = default;
};
