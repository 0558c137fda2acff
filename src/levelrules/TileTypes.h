#pragma once

namespace levelrules {

// What each tile type means to the player, the enemies and the blasts.
class TileTypes {
public:
    static constexpr int kEmpty = 0;
    static constexpr int kFloorFirst = 1;
    static constexpr int kFloorLast = 10;
    static constexpr int kSolidFirst = 11;
    static constexpr int kSolidLast = 15;
    static constexpr int kBreakableFirst = 16;
    static constexpr int kBreakableLast = 20;
    // Blasts, kicked bombs and bullets pass over it; the player never does.
    static constexpr int kLowTile = 21;
    static constexpr int kBlockFirst = 22;
    static constexpr int kBlockLast = 26;

    static bool isKnown(int type) { return type >= kEmpty && type <= kBlockLast; }
    static bool isFloor(int type) { return type >= kFloorFirst && type <= kFloorLast; }
    static bool isBreakable(int type) { return type >= kBreakableFirst && type <= kBreakableLast; }

    // Stops every walker, bomb and blast and never breaks.
    static bool stopsEverything(int type) {
        return (type >= kFloorFirst && type <= kSolidLast) || (type >= kBlockFirst && type <= kBlockLast);
    }

    // The player walks on empty cells and, once a blast has broken them, on
    // breakable ones.
    static bool isOpenToPlayer(int type) { return type == kEmpty || isBreakable(type); }
};

}  // namespace levelrules
