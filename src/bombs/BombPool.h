#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "src/bombs/BlastHandlers.h"

class Bomb;
class ExplosionPool;
class GameUtility;

// The level's bombs and the blast pieces they borrow, made once and kept on
// the board node the pool is handed. A bomb is in use exactly while it is
// visible; an exhausted pool grows by one.
class BombPool {
public:
    // Every bomb's blasts are told through `handlers`.
    BombPool(engine::Node& board, GameUtility& facts, BlastHandlers handlers);

    // An idle bomb of the pool.
    Bomb* getBomb();
    // Puts the bomb on a cell, its fuse running, and marks the cell.
    void activateBombPosByIndex(Bomb* bomb, int column, int row);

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
};
