#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy18, type 17: hunts the player within 160 units through breakable tiles.
class Enemy18 : public BaseEnemy {
public:
    static Enemy18* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    Enemy18() = default;
};
