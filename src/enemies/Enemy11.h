#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy11, type 10: hunts the player within 200 units, slowly.
class Enemy11 : public BaseEnemy {
public:
    static Enemy11* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    Enemy11() = default;
};
