#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy15, type 14: hunts the player within 200 units through breakable tiles.
class Enemy15 : public BaseEnemy {
public:
    static Enemy15* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    Enemy15() = default;
};
