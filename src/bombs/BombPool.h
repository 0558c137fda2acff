#pragma once

#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "src/board/BoardGrid.h"
#include "src/bombs/BlastHandlers.h"

class Bomb;
class ExplosionPool;
class GameUtility;

// The level's bombs and the blast pieces they borrow, made once and kept on
// the board node the pool is handed. A bomb is in use exactly while it is
// visible. The level makes the bombs and pieces of its worst case at its
// build, so that laying a bomb or a blast makes nothing; past that worst
// case an exhausted pool grows by one.
class BombPool {
public:
    // Every bomb's blasts are told through `handlers`.
    BombPool(engine::Node& board, GameUtility& facts, BlastHandlers handlers);

    // Makes, at the level's build, what `bombs` bombs on the board at once
    // with arms up to `armLength` need beyond what the pool holds. The bombs
    // wait off the board: the first that is needed goes at the end of the
    // board's children, where a bomb made then would go, so the draw order is
    // that of a pool that grows.
    void reserveFor(int bombs, int armLength);
    // Every bomb made, on the board or waiting.
    int getMadeBombCount() const { return static_cast<int>(bombs.size() + waiting.size()); }

    // An idle bomb of the pool.
    Bomb* getBomb();
    // Puts the bomb on a cell, its fuse running, and marks the cell.
    void activateBombPosByIndex(Bomb* bomb, Cell cell);

    const std::vector<Bomb*>& getBombPool() const { return bombs; }
    int getBombCount() const { return static_cast<int>(bombs.size()); }
    ExplosionPool* getExplosionPool() const { return explosionPool; }

private:
    Bomb* addBomb();

    engine::Node& board;
    GameUtility& facts;
    BlastHandlers handlers;
    ExplosionPool* explosionPool = nullptr;
    std::vector<Bomb*> bombs;
    std::vector<engine::RefPtr<Bomb>> waiting;
};
