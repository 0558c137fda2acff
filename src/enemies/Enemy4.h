#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy4, type 3: idles, then charges straight at a player in line within 320 units.
class Enemy4 : public BaseEnemy {
public:
    static Enemy4* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    Enemy4() = default;
};
