#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy16, type 15: hunts the player within 200 units, kicking bombs.
class Enemy16 : public BaseEnemy {
public:
    static Enemy16* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    Enemy16() = default;
};
