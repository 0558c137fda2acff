#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy6, type 5: hunts the player along the shortest path within 120 units.
class Enemy6 : public BaseEnemy {
public:
    static Enemy6* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    Enemy6() = default;
};
