#pragma once

#include "src/enemies/EnemyKind.h"

// The kinds of enemy by the number the level files write: the twenty
// ordinary enemies (0 to 19) and the five bosses (20 to 24).
class EnemyKinds {
public:
    static constexpr int kTypeCount = 25;
    static constexpr int kFirstBossType = 20;
    // Left and up walks always have this many frames; so do most down walks.
    static constexpr int kWalkFrames = 12;

    static bool isType(int type) { return type >= 0 && type < kTypeCount; }
    // `type` must be one of the 25.
    static const EnemyKind& ofType(int type);
};
