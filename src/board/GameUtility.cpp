#include "src/board/GameUtility.h"

#include <algorithm>

#include "src/board/DrawOrder.h"

using namespace engine;

GameUtility* GameUtility::create() {
    auto* utility = new GameUtility();
    const bool initialised = utility->init();
    if (initialised) utility->initEntity();
    return createdIfInitialised(utility, initialised);
}

void GameUtility::initEntity() {
    initTilePosArr();
    initBomberPlayerPosArr();
    initActiveBombIndicator();
    initTileGlobalZOrder();
}

void GameUtility::initTilePosArr() {
    // Tiles are an even number of units wide: their middle is a whole unit.
    const int halfTile = tileSize / 2;
    for (int column = 0; column < columnCount; ++column) {
        for (int row = 0; row < rowCount; ++row) {
            tilePosArr[column][row] = Vec2(tileSize * column + halfTile, tileSize * row);
        }
    }
}

void GameUtility::initBomberPlayerPosArr() {
    const int halfTile = tileSize / 2;
    for (int column = 0; column < columnCount; ++column) {
        for (int row = 0; row < rowCount; ++row) {
            bomberPlayerPosArr[column][row] = Vec2(tileSize * column + halfTile, tileSize * row + halfTile);
        }
    }
}

void GameUtility::initActiveBombIndicator() {
    for (auto& column : posBombAlreadyUsed) column.fill(0);
}

void GameUtility::initTileGlobalZOrder() {
    for (int row = 0; row < rowCount; ++row) tileGlobalZOrder[row] = DrawOrder::ofRow(row);
}

int GameUtility::getTileGlobalZOrderByRowIndex(int row) const {
    return tileGlobalZOrder[std::clamp(row, 0, rowCount - 1)];
}

void GameUtility::setPosBombAlreadyUsedByIndex(int column, int row, bool used) {
    if (!isCellOnBoard(column, row)) return;
    posBombAlreadyUsed[column][row] = used ? 1 : 0;
}

bool GameUtility::isPosBombAlreadyUsedByIndex(int column, int row) const {
    return isCellOnBoard(column, row) && posBombAlreadyUsed[column][row] == 1;
}
