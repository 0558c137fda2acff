/*
 * Keeps one flag per board cell, cleared at creation; the write and the read both check the cell
 * first.
 */
#include "src/board/GameUtility.h"

#include "src/board/BoardGrid.h"

using namespace engine;

GameUtility* GameUtility::create() {
    auto* utility = new GameUtility();
    const bool initialised = utility->init();
    if (initialised) utility->initActiveBombIndicator();
    return createdIfInitialised(utility, initialised);
}

void GameUtility::initActiveBombIndicator() {
    for (auto& column : posBombAlreadyUsed) column.fill(0);
}

void GameUtility::setPosBombAlreadyUsedByIndex(Cell cell, bool used) {
    // Without this check a parked object's cell, (-2000, -2000), would index far outside the
    // array.
    if (!BoardGrid::isOnBoard(cell)) return;
    posBombAlreadyUsed[cell.column][cell.row] = used ? 1 : 0;
}

bool GameUtility::isPosBombAlreadyUsedByIndex(Cell cell) const {
    return BoardGrid::isOnBoard(cell) && posBombAlreadyUsed[cell.column][cell.row] == 1;
}
