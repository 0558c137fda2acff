/*
 * Builds an enemy from its type number: null for an unknown type, a boss for a kind with a gun,
 * otherwise a plain enemy.
 */
#include "src/enemies/EnemyFactory.h"

#include "src/enemies/EnemyBaseBoss.h"
#include "src/enemies/EnemyKinds.h"

BaseEnemy* EnemyFactory::createEnemy(int kind, const EnemySurroundings& surroundings) {
    if (!EnemyKinds::isType(kind)) return nullptr;
    if (EnemyKinds::ofType(kind).gun) return EnemyBaseBoss::create(kind, surroundings);
    return BaseEnemy::create(kind, surroundings);
}
