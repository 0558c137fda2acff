#pragma once

#include "src/enemies/BaseEnemy.h"

// Enemy16, type 15: hunts the player within 200 units, kicking bombs.
class Enemy16 : public BaseEnemy {
public:
    static Enemy16* create();
    void initEntity() override;

private:
    Enemy16() = default;
};
