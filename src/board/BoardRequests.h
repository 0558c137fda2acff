#pragma once

#include <vector>

#include "src/board/BoardGrid.h"
#include "src/board/Direction.h"

// What the pieces on the board ask of the level: enemies eat and kick bombs,
// boss bullets set bombs off and hit the player. They post their requests
// here as they happen; the level carries them out, in the order posted,
// right after the move of the enemy that made them (a bullet's are its
// boss's), so every later enemy meets the board as they left it.
class BoardRequests {
public:
    struct Request {
        enum class Kind { EatBomb, KickBomb, BulletHitsBomb, HitPlayer };
        Kind kind;
        // The bomb's cell; nothing for HitPlayer.
        Cell cell;
        // Which way a kicked bomb slides.
        Direction direction = Direction::None;
    };

    void post(const Request& request) { pending.push_back(request); }
    // Every request posted since the last take, oldest first; none are left.
    std::vector<Request> take();

private:
    std::vector<Request> pending;
};
