#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy13, type 12: hunts the player within 200 units, kicking bombs.
class Enemy13 : public BaseEnemy {
public:
    static Enemy13* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    Enemy13() = default;
};
