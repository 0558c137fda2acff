#pragma once

#include <functional>

#include "engine/core/Geometry.h"

class BoardRequests;
class BulletPools;
class GameUtility;

// What an enemy is handed of the level it walks in: the board's facts, the
// queue its requests go to, a boss's bullets, and whether a square lies in a
// blast on screen. The level outlives all of them.
struct EnemySurroundings {
    const GameUtility* board = nullptr;
    BoardRequests* requests = nullptr;
    BulletPools* bullets = nullptr;
    std::function<bool(const engine::Rect& square)> isInBlast;
};
