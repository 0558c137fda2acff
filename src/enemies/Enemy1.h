#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy1, type 0: wanders the maze and turns at crossings.
class Enemy1 : public BaseEnemy {
public:
    static Enemy1* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    Enemy1() = default;
};
