#include "src/board/GameUtility.h"

#include <algorithm>

#include "src/board/BoardGrid.h"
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

void GameUtility::setPosBombAlreadyUsedByIndex(int column, int row, bool used) {
    if (!BoardGrid::isOnBoard({column, row})) return;
    posBombAlreadyUsed[column][row] = used ? 1 : 0;
}

bool GameUtility::isPosBombAlreadyUsedByIndex(int column, int row) const {
    return BoardGrid::isOnBoard({column, row}) && posBombAlreadyUsed[column][row] == 1;
}
