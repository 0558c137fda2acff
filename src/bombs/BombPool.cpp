/*
 * Hands out bombs and lays them on cells. A hidden bomb on the board is reused first, then one
 * made ahead, and only then is another made. Taking an idle bomb leaves it hidden, so it must be
 * activated before the next one is asked for, or the same bomb comes back.
 */
#include "src/bombs/BombPool.h"

#include <utility>

#include "src/board/BoardGrid.h"
#include "src/board/DrawOrder.h"
#include "src/board/GameUtility.h"
#include "src/bombs/Bomb.h"
#include "src/bombs/ExplosionPool.h"

using namespace engine;

namespace {

// Enough for the usual level; more bombs on the board at once grow the pool.
constexpr int kInitialBombs = 10;

}  // namespace

BombPool::BombPool(Node& boardNode, GameUtility& boardFacts, BlastHandlers blastHandlers)
    : board(boardNode), facts(boardFacts), handlers(std::move(blastHandlers)), explosionPool(ExplosionPool::create()) {
    for (int i = 0; i < kInitialBombs; ++i) addBomb();
    board.addChild(explosionPool);
}

Bomb* BombPool::addBomb() {
    Bomb* bomb = Bomb::create(facts, *explosionPool, handlers);
    board.addChild(bomb);
    bombs.push_back(bomb);
    return bomb;
}

void BombPool::reserveFor(int mostBombs, int armLength) {
    for (int made = getMadeBombCount(); made < mostBombs; ++made) {
        waiting.emplace_back(Bomb::create(facts, *explosionPool, handlers));
    }
    // Room for the waiting bombs too: with 10 made and 14 wanted, 4 wait and the list can hold 14
    // without reallocating.
    bombs.reserve(bombs.size() + waiting.size());
    explosionPool->reserveFor(mostBombs, armLength);
}

Bomb* BombPool::getBomb() {
    for (Bomb* bomb : bombs) {
        if (!bomb->isVisible()) return bomb;
    }
    if (waiting.empty()) return addBomb();
    Bomb* bomb = waiting.back().get();
    board.addChild(bomb);
    bombs.push_back(bomb);
    // Dropped last, because `bombs` holds plain pointers and the board must have the bomb as a
    // child first.
    waiting.pop_back();
    return bomb;
}

void BombPool::activateBombPosByIndex(Bomb* bomb, Cell cell) {
    bomb->setPosition(BoardGrid::centreOf(cell));
    bomb->setIndexPos(cell);
    bomb->setVisible(true);
    bomb->animate();
    bomb->setAlreadyExploded(false);
    facts.setPosBombAlreadyUsedByIndex(cell, true);
    bomb->setBombGlobalZOrder(static_cast<float>(DrawOrder::ofBoardRow(cell.row)));
}
