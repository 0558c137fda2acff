#pragma once

#include "src/enemies/EnemySurroundings.h"

class BaseEnemy;

// Makes the enemy of a kind number as the level files write it (EnemyKinds):
// a boss for a kind with a gun, an ordinary enemy for the others.
class EnemyFactory {
public:
    // Nothing for another number, or when the kind's pictures are not loaded.
    static BaseEnemy* createEnemy(int kind, const EnemySurroundings& surroundings);
};
