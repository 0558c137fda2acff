#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy8, type 7: charges straight at a player in line within 320 units, eating bombs.
class Enemy8 : public BaseEnemy {
public:
    static Enemy8* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    Enemy8() = default;
};
