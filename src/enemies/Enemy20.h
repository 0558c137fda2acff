#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy20, type 19: hunts the player within 200 units through breakable tiles, eating bombs.
class Enemy20 : public BaseEnemy {
public:
    static Enemy20* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    Enemy20() = default;
};
