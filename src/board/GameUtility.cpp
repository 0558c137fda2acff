#include "src/board/GameUtility.h"

#include <algorithm>

#include "src/board/DrawOrder.h"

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

int GameUtility::getTileGlobalZOrderByRowIndex(int row) const {
    return DrawOrder::ofRow(std::clamp(row, 0, levelrules::kTopRow));
}

void GameUtility::setPosBombAlreadyUsedByIndex(Cell cell, bool used) {
    if (!BoardGrid::isOnBoard(cell)) return;
    posBombAlreadyUsed[cell.column][cell.row] = used ? 1 : 0;
}

bool GameUtility::isPosBombAlreadyUsedByIndex(Cell cell) const {
    return BoardGrid::isOnBoard(cell) && posBombAlreadyUsed[cell.column][cell.row] == 1;
}
