#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy3, type 2: wanders and turns at crossings, kicking bombs and walking over low tiles.
class Enemy3 : public BaseEnemy {
public:
    static Enemy3* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    Enemy3() = default;
};
