#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy9, type 8: hunts the player along the shortest path within 200 units.
class Enemy9 : public BaseEnemy {
public:
    static Enemy9* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    Enemy9() = default;
};
