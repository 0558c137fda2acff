/*
 * Keeps the drawing values of the enemy types in a fixed table and returns a row by type number,
 * the ordinary enemies first and the bosses after them.
 */
#include "src/enemies/EnemyLooks.h"

#include <array>

namespace {

constexpr int kWalk = EnemyLooks::kWalkFrames;

// The row's place is the type number, so inserting or swapping rows would change the look of
// existing types. A row left out at the end would be zero-filled, with a null name.
const std::array<EnemyLook, EnemyLooks::kTypeCount> kLooks = {{
    {"Enemy1", 68, 0.16f, 0.06f, kWalk},
    {"Enemy2", 60, 0.16f, 0.08f, kWalk},
    {"Enemy3", 72, 0.25f, 0.08f, kWalk},
    {"Enemy4", 68, 0.16f, 0.06f, kWalk},
    {"Enemy5", 72, 0.16f, 0.06f, kWalk},
    {"Enemy6", 68, 0.16f, 0.06f, kWalk},
    {"Enemy7", 60, 0.16f, 0.07f, kWalk},
    {"Enemy8", 72, 0.25f, 0.06f, kWalk},
    {"Enemy9", 72, 0.25f, 0.06f, kWalk},
    {"Enemy10", 80, 0.22f, 0.06f, kWalk},
    {"Enemy11", 72, 0.25f, 0.1f, 8},
    {"Enemy12", 56, 0.25f, 0.1f, kWalk},
    {"Enemy13", 60, 0.16f, 0.06f, kWalk},
    {"Enemy14", 60, 0.16f, 0.08f, kWalk},
    {"Enemy15", 72, 0.22f, 0.06f, kWalk},
    {"Enemy16", 88, 0.16f, 0.06f, kWalk},
    {"Enemy17", 80, 0.25f, 0.06f, kWalk},
    {"Enemy18", 72, 0.16f, 0.06f, kWalk},
    {"Enemy19", 68, 0.2f, 0.06f, kWalk},
    {"Enemy20", 88, 0.22f, 0.06f, kWalk},
    {"EnemyBoss1", 100, 0.16f, 0.08f, kWalk},
    {"EnemyBoss2", 100, 0.22f, 0.08f, kWalk},
    {"EnemyBoss3", 100, 0.22f, 0.06f, kWalk},
    {"EnemyBoss4", 100, 0.16f, 0.08f, kWalk},
    {"EnemyBoss5", 104, 0.22f, 0.06f, kWalk},
}};

}  // namespace

// Type 10 gives Enemy11, whose down walk has 8 frames. There is no range check here; isType is the
// test to make beforehand.
const EnemyLook& EnemyLooks::ofType(int type) { return kLooks[type]; }
