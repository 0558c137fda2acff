#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy10, type 9: hunts the player within 200 units, kicking bombs.
class Enemy10 : public BaseEnemy {
public:
    static Enemy10* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    Enemy10() = default;
};
