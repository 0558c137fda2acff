#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy12, type 11: hunts the player within 200 units, kicking bombs.
class Enemy12 : public BaseEnemy {
public:
    static Enemy12* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    Enemy12() = default;
};
