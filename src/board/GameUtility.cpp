#include "src/board/GameUtility.h"

#include <algorithm>

#include "src/board/DrawOrder.h"
#include "src/board/ParkingPosition.h"
#include "src/enemies/EnemyBaseBullet.h"

using namespace engine;

GameUtility* GameUtility::inPlay = nullptr;

GameUtility* GameUtility::create(Node* board) {
    auto* utility = new GameUtility();
    utility->board = board;
    const bool initialised = utility->init();
    if (initialised) {
        utility->initEntity();
        inPlay = utility;
    }
    return createdIfInitialised(utility, initialised);
}

GameUtility::~GameUtility() {
    if (inPlay == this) inPlay = nullptr;
}

void GameUtility::initEntity() {
    initTilePosArr();
    initBomberPlayerPosArr();
    initActiveBombIndicator();
    initTileGlobalZOrder();
}

void GameUtility::initTilePosArr() {
    for (int column = 0; column < columnCount; ++column) {
        for (int row = 0; row < rowCount; ++row) {
            tilePosArr[column][row] = Vec2(tileSize * column + tileSize / 2, tileSize * row);
        }
    }
}

void GameUtility::initBomberPlayerPosArr() {
    for (int column = 0; column < columnCount; ++column) {
        for (int row = 0; row < rowCount; ++row) {
            bomberPlayerPosArr[column][row] = Vec2(tileSize * column + tileSize / 2, tileSize * row + tileSize / 2);
        }
    }
}

void GameUtility::initActiveBombIndicator() {
    for (auto& column : posBombAlreadyUsed) column.fill(0);
}

void GameUtility::initTileGlobalZOrder() {
    for (int row = 0; row < rowCount; ++row) tileGlobalZOrder[row] = DrawOrder::ofRow(row);
}

void GameUtility::initBossBullets(int kind, int count) {
    for (int i = 0; i < count; ++i) addBossBullet(kind);
}

EnemyBaseBullet* GameUtility::addBossBullet(int kind) {
    EnemyBaseBullet* bullet = EnemyBaseBullet::create(kind);
    // A kind outside 1 to 5, or one whose picture is missing, cannot be made;
    // the pool stays as it is.
    if (!bullet) return nullptr;
    bullet->setVisible(false);
    bullet->setPosition(kParkingPosition);
    board->addChild(bullet);
    bossBulletPools[kind - 1].push_back(bullet);
    ++bossBulletCounts[kind - 1];
    return bullet;
}

EnemyBaseBullet* GameUtility::getBossBullet(int kind) {
    const std::vector<EnemyBaseBullet*>& pool = bossBulletPools[kind - 1];
    for (int i = 0; i < bossBulletCounts[kind - 1]; ++i) {
        if (!pool[i]->isVisible()) return pool[i];
    }
    return addBossBullet(kind);
}

const std::vector<EnemyBaseBullet*>& GameUtility::getBossBulletPool(int kind) const {
    return bossBulletPools[kind - 1];
}

int GameUtility::getBossBulletCount(int kind) const { return bossBulletCounts[kind - 1]; }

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
