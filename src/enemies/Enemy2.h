#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy2, type 1: wanders and turns at crossings, eating the bombs in its way.
class Enemy2 : public BaseEnemy {
public:
    static Enemy2* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    Enemy2() = default;
};
