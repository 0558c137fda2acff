#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy14, type 13: hunts the player within 200 units, kicking bombs.
class Enemy14 : public BaseEnemy {
public:
    static Enemy14* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    Enemy14() = default;
};
