#pragma once

#include <functional>

class Bomb;

// What a bomb tells the level of its fuse and blast, at the moment it
// happens: the level's reaction (tiles broken, other bombs set off) belongs
// to that very step of the blast.
struct BlastHandlers {
    // The fuse lit when the bomb was laid has burnt down.
    std::function<void(Bomb*)> onFuseBurnt;
    // The first frame shows: the arms are measured and their hit squares set.
    std::function<void(Bomb*)> onBlastStart;
    // The last frame is gone and the bomb is idle again.
    std::function<void(Bomb*)> onBlastOver;
};
