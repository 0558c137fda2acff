#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy17, type 16: hunts the player within 120 units through breakable tiles.
class Enemy17 : public BaseEnemy {
public:
    static Enemy17* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    Enemy17() = default;
};
