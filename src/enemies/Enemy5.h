#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy5, type 4: charges straight at a player in line within 320 units, eating bombs.
class Enemy5 : public BaseEnemy {
public:
    static Enemy5* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    Enemy5() = default;
};
