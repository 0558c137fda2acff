#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy19, type 18: hunts the player within 160 units through breakable tiles, kicking bombs.
class Enemy19 : public BaseEnemy {
public:
    static Enemy19* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    Enemy19() = default;
};
