#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy7, type 6: idles, then charges straight at a player in line within 320 units.
class Enemy7 : public BaseEnemy {
public:
    static Enemy7* create();
    void initEntity() override;
    void enemyMove(float dt, TileGrid& board, BomberPlayer* player) override;

private:
    Enemy7() = default;
};
