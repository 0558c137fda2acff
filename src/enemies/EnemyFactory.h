#pragma once

class BaseEnemy;

// Makes the enemy of a kind number as the level files write it: 0 to 19 for
// Enemy1 to Enemy20, 20 to 24 for EnemyBoss1 to EnemyBoss5.
class EnemyFactory {
public:
    // Nothing for another number, or when the kind's pictures are not loaded.
    static BaseEnemy* createEnemy(int kind);
};
