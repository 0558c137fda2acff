/*
 * Turns a level's values and fixed tiles into nodes on the board layer and entries in the shared
 * LevelState. initLayoutAndEnemy must be called first; initBomberPlayer then uses the start
 * position it stored, and initCameraFollow needs the player made there. Random picks come from
 * std::rand, so adding, dropping or moving a draw changes the picks after it. Failures go to the
 * session's failBuild and come back as false.
 */
#include "src/level/LevelBuilder.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "src/board/BoardGrid.h"
#include "src/board/Direction.h"
#include "src/board/DrawOrder.h"
#include "src/board/Environment.h"
#include "src/board/GameUtility.h"
#include "src/board/SpareBreaks.h"
#include "src/bombs/BombPool.h"
#include "src/enemies/BaseEnemy.h"
#include "src/enemies/EnemyFactory.h"
#include "src/level/AreaPictures.h"
#include "src/level/FrameSprite.h"
#include "src/level/LevelFileReader.h"
#include "src/level/LevelSession.h"
#include "src/level/LevelState.h"
#include "src/levelrules/LevelKeys.h"
#include "src/player/BomberPlayer.h"
#include "src/player/PlayerPowerUp.h"

using namespace engine;

namespace {

using BoardGrid::kTile;
constexpr int kRows = levelrules::kBoardRows;
constexpr int kAdditionTile = 21;

// Random enemies keep this far from the player's start.
constexpr float kEnemyStartDistance = 160;
// A boss keeps up to this many free cells each way around it.
constexpr int kBossFreeReach = 2;
// The camera shows at most this much beyond either end of the used board.
constexpr float kCameraMargin = 180;
// A blast breaks at most one tile an arm, and a bomb starts at most two
// blasts within one break (0.75 s; a blast lasts 0.4 s): the most spare
// breaks a bomb can have playing at once.
constexpr int kSpareBreaksPerBomb = 4 * 2;

bool contains(const std::vector<Environment*>& tiles, const Environment* tile) {
    return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

void addOnce(std::vector<Environment*>& tiles, Environment* tile) {
    if (!contains(tiles, tile)) tiles.push_back(tile);
}

}  // namespace

LevelBuilder::LevelBuilder(LevelState& levelState, LevelSession& levelSession,
                           const EnemySurroundings& enemySurroundings)
    : state(levelState), session(levelSession), surroundings(enemySurroundings) {}

bool LevelBuilder::initLayoutAndEnemy(Node& layer) {
    const int area = levelrules::LevelKeys::areaOfLevel(session.getLevelNumber());
    if (Sprite* picture = Sprite::create(AreaPictures::backgroundOf(area))) {
        picture->setScale(Director::kDesignWidth / picture->getContentSize().width,
                          Director::kDesignHeight / picture->getContentSize().height);
        picture->setAnchorPoint(Vec2(0, 0));
        picture->setPosition(0, 0);
        picture->setGlobalZOrder(DrawOrder::kBackground);
        layer.addChild(picture);
    }
    return initGameLevelProperty();
}

// The files are read and checked before any node is made here, so a level refused for them has
// added no tile to the board layer. When initEnemy fails, the tiles, the door and perhaps some
// enemies are already there.
bool LevelBuilder::initGameLevelProperty() {
    levelrules::LevelValues values;
    levelrules::TileLayout layout;
    std::string error;
    if (!LevelFileReader::read(session.getLevelNumber(), values, layout, error)) {
        session.failBuild(error);
        return false;
    }
    state.levelColumns = values.levelColumns;
    // The typed counts come first, indexed by PowerUpType, and gold takes the last place, index 8.
    // Entries that are not copied stay 0.
    std::array<int, 9> itemCounts{};
    std::copy(values.powerUpCounts.begin(), values.powerUpCounts.end(), itemCounts.begin());
    itemCounts.back() = values.goldCount;

    initBackGroundTile(values.floorTypeA, values.floorTypeB);
    // The order matters from here on: the grid before all that look up tiles in it, the start
    // before the enemies that keep away from it, the enemies before the random tiles that leave
    // them room, and those tiles before the items that may lie under them.
    initFixedPosTile(layout);
    initExitDoor();
    initBomberPlayerPos(values.startCode);
    if (!initEnemy(values)) return false;
    initRandomTile(values.randomTileCount, values.randomTileType);
    initPlayerPowerUp(itemCounts);
    // The most bombs and the longest arms are those the player brings plus
    // every pick-up of the level.
    const int mostBombs = state.bombQuantity + itemCounts[PU_BOMB];
    state.bombs->reserveFor(mostBombs, state.powerQuantity + itemCounts[PU_POWER]);
    // With 2 bombs brought and 3 on the level, mostBombs is 5 and 5 * 8 = 40 breaks are reserved.
    // Items that found no tile are counted too, so this is an upper bound.
    state.spareBreaks->reserve(static_cast<std::size_t>(mostBombs * kSpareBreaksPerBomb));
    return true;
}

// Tiles are anchored at the middle of their bottom edge and sized by width alone, so a taller
// picture grows upwards. A frame twice as wide as kTile gets 0.5; one without width keeps its
// size, which avoids a division by zero.
void LevelBuilder::addTileToBoard(Environment* tile, float globalZOrder) {
    tile->setAnchorPoint(Vec2(0.5f, 0));
    const float frameWidth = tile->getContentSize().width;
    if (frameWidth > 0) tile->setEnvironmentSize(kTile / frameWidth);
    tile->setGlobalZOrder(globalZOrder);
    state.boardLayer->addChild(tile);
}

void LevelBuilder::initBackGroundTile(int typeA, int typeB) {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < state.levelColumns; ++column) {
            // The XOR is even exactly when column and row are both even or both odd, which gives a
            // checkerboard: cell (2, 2) gets typeA, cell (3, 2) gets typeB.
            const int type = ((column ^ row) % 2 == 0) ? typeA : typeB;
            addTileToBoard(Environment::create(type, {column, row}), DrawOrder::kFloor);
        }
    }
}

// Covers all kBoardColumns, not just the level's own columns, and makes a tile even for an empty
// cell. Later stages change a tile's type on the same node, so the pointers in tileGrid stay valid
// through the build.
void LevelBuilder::initFixedPosTile(const levelrules::TileLayout& layout) {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < levelrules::kBoardColumns; ++column) {
            const int type = layout.type({column, row});
            Environment* tile = Environment::create(type, {column, row});
            const float z =
                type == kAdditionTile ? DrawOrder::kFlatTile : static_cast<float>(DrawOrder::ofBoardRow(row));
            addTileToBoard(tile, z);
            state.tileGrid[column][row] = tile;
        }
    }
}

void LevelBuilder::initExitDoor() {
    // The last but one of the used columns: with 15 of them, numbered 0 to 14, the door stands in
    // column 13.
    const int column = state.levelColumns - 2;
    // Rows are drawn until one has an empty tile, so the column needs at least one empty cell for
    // this to end.
    int row = std::rand() % kRows;
    while (state.tileGrid[column][row]->getEnvironmentType() != ENV_EMPTY) row = std::rand() % kRows;
    state.exitDoor = frameSprite("door_off.png");
    const float width = state.exitDoor->getContentSize().width;
    if (width > 0) state.exitDoor->setScale(kTile / width);
    const Vec2 centre = BoardGrid::centreOf({column, row});
    state.exitDoor->setPosition(centre);
    state.exitDoor->setGlobalZOrder(DrawOrder::kDoor);
    state.boardLayer->addChild(state.exitDoor);
    // One tile square around the cell's centre, whatever the picture's size; LevelOutcome tests
    // the player's position against it.
    state.exitDoorRect = Rect(centre.x - kTile / 2, centre.y - kTile / 2, kTile, kTile);
}

void LevelBuilder::initBomberPlayerPos(int code) {
    state.playerStartPos = BoardGrid::centreOf(levelrules::decodeCell(code));
}

bool LevelBuilder::initEnemy(const levelrules::LevelValues& values) {
    for (int slot = 0; slot < levelrules::LevelKeys::kEnemySlotCount; ++slot) {
        const levelrules::EnemySlot& enemySlot = values.slots[slot];
        if (!enemySlot.placesEnemies()) continue;
        for (int i = 0; i < enemySlot.quantity; ++i) {
            BaseEnemy* enemy = EnemyFactory::createEnemy(enemySlot.kind, surroundings);
            if (!enemy) {
                // Slots count from 0 in the array but from 1 in the keys, so slot 0 is reported as
                // enemyType(1).
                session.failBuild(levelrules::LevelKeys::enemyType(slot + 1) + ": the pictures of enemy kind " +
                          std::to_string(enemySlot.kind) + " are not loaded");
                return false;
            }
            Vec2 position;
            if (enemySlot.hasRandomCells()) {
                // Drawn anew for each enemy and checked against tiles only, so two enemies may
                // share a cell.
                position = getPosForEnemy();
            } else {
                const levelrules::Cell cell = enemySlot.cell();
                position = BoardGrid::centreOf(cell);
                // A cell named by the level wins over the layout: a tile standing there is emptied
                // for the enemy.
                Environment* tile = state.tileGrid[cell.column][cell.row];
                if (tile->getEnvironmentType() != ENV_EMPTY) tile->setEnvironmentType(ENV_EMPTY);
            }
            enemy->setPosition(position);
            enemy->setMaxHealth(enemySlot.health);
            enemy->setHealthRemaining(enemySlot.health);
            enemy->updateLivesQuantity();
            enemy->starting();
            enemy->updateGlobalZOrder();
            state.boardLayer->addChild(enemy);
            state.enemies.push_back(enemy);
        }
    }
    return true;
}

// Draws cells until one is empty and far enough from the start; a distance of exactly 160 is
// accepted. Each try takes two draws, column first, so refused tries shift later picks too. The
// door's cell can be chosen, as its tile still counts as empty.
Vec2 LevelBuilder::getPosForEnemy() {
    while (true) {
        const int column = std::rand() % state.levelColumns;
        const int row = std::rand() % kRows;
        const Vec2 centre = BoardGrid::centreOf({column, row});
        if (centre.distance(state.playerStartPos) >= kEnemyStartDistance &&
            state.tileGrid[column][row]->getEnvironmentType() == ENV_EMPTY) {
            return centre;
        }
    }
}

// Draws without replacement, so no tile is picked twice. The count is capped by the tiles on
// offer: 40 wanted with 25 free places 25, and a count of 0 places none.
void LevelBuilder::initRandomTile(int count, int type) {
    std::vector<Environment*> candidates = getAvailableEmptyTileArray();
    const int placed = std::min(count, static_cast<int>(candidates.size()));
    for (int n = 0; n < placed; ++n) {
        const int i = std::rand() % static_cast<int>(candidates.size());
        candidates[i]->setEnvironmentType(type);
        candidates.erase(candidates.begin() + i);
    }
}

std::vector<Environment*> LevelBuilder::getAvailableEmptyTileArray() {
    std::vector<Environment*> collected;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < state.levelColumns; ++column) {
            if (state.tileGrid[column][row]->getEnvironmentType() == ENV_EMPTY) collected.push_back(state.tileGrid[column][row]);
        }
    }
    std::vector<Environment*> excluded = {getUsedEmptyTilePosByDoor()};
    for (Environment* tile : getUsedEmptyTileByEnemy()) excluded.push_back(tile);
    for (Environment* tile : getUsedEmptyTileByPlayer()) excluded.push_back(tile);
    collected.erase(std::remove_if(collected.begin(), collected.end(),
                                   [&excluded](const Environment* tile) { return contains(excluded, tile); }),
                    collected.end());
    return collected;
}

Environment* LevelBuilder::tileAt(const Vec2& position) const {
    const Cell cell = BoardGrid::cellOf(position);
    return state.tileGrid[cell.column][cell.row];
}

// The door leaves the type of the tile under it at ENV_EMPTY, so that tile has to be excluded by
// position.
Environment* LevelBuilder::getUsedEmptyTilePosByDoor() { return tileAt(state.exitDoor->getPosition()); }

std::vector<Environment*> LevelBuilder::getUsedEmptyTileByEnemy() {
    std::vector<Environment*> kept;
    for (const BaseEnemy* enemy : state.enemies) {
        Environment* own = tileAt(enemy->getPosition());
        addOnce(kept, own);
        const int type = enemy->getEnemyType();
        if (type < BaseEnemy::kBossTypeFirst || type > BaseEnemy::kBossTypeLast) continue;
        // Up to two free cells each way, stopping at the first that is not
        // empty and never past the used board.
        for (Direction way : {Direction::Right, Direction::Left, Direction::Up, Direction::Down}) {
            Cell cell = own->getIndexInBoard();
            for (int reach = 1; reach <= kBossFreeReach; ++reach) {
                // For a boss in column 1, the left arm keeps column 0 if it is empty and stops at
                // -1. With a wall two cells to the right, only the nearer cell is kept on that
                // side.
                cell = neighbour(cell, way);
                if (cell.column < 0 || cell.column > state.levelColumns - 1 || cell.row < 0 || cell.row > kRows - 1)
                    break;
                Environment* tile = state.tileGrid[cell.column][cell.row];
                if (tile->getEnvironmentType() != ENV_EMPTY) break;
                addOnce(kept, tile);
            }
        }
    }
    return kept;
}

// Keeps the start tile whatever its type, and those of its four neighbours that are empty, so
// random tiles cannot take the player's first steps.
std::vector<Environment*> LevelBuilder::getUsedEmptyTileByPlayer() {
    Environment* start = tileAt(state.playerStartPos);
    std::vector<Environment*> kept = {start};
    for (Direction way : {Direction::Left, Direction::Right, Direction::Down, Direction::Up}) {
        const Cell cell = neighbour(start->getIndexInBoard(), way);
        Environment* tile = state.tileGrid[cell.column][cell.row];
        if (tile->getEnvironmentType() == ENV_EMPTY) kept.push_back(tile);
    }
    return kept;
}

// Fixed and random tiles serve alike, as long as they are breakable. The key goes first, so it
// gets a tile whenever there is one. With 3 such tiles and 2 bombs and 5 gold to place, the key
// and both bombs fit and the gold is left out.
void LevelBuilder::initPlayerPowerUp(const std::array<int, 9>& counts) {
    std::vector<Environment*> candidates;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < state.levelColumns; ++column) {
            if (state.tileGrid[column][row]->getExplosiveStatus()) candidates.push_back(state.tileGrid[column][row]);
        }
    }
    if (candidates.empty()) return;
    placePowerUp(PU_KEY, candidates);
    // The typed items in type order; those that find no tile left are left out.
    for (int type = PU_ARMOR; type <= PU_TIME; ++type) {
        for (int n = 0; n < counts[type] && !candidates.empty(); ++n) {
            placePowerUp(static_cast<PowerUpType>(type), candidates);
        }
    }
    for (int n = 0; n < counts[8] && !candidates.empty(); ++n) placePowerUp(PU_GOLD, candidates);
}

// The list must not be empty, since the draw is a remainder by its size. Erasing the used tile
// from the caller's list keeps two items off one tile.
void LevelBuilder::placePowerUp(PowerUpType type, std::vector<Environment*>& candidates) {
    const int i = std::rand() % static_cast<int>(candidates.size());
    const Cell cell = candidates[i]->getIndexInBoard();
    PlayerPowerUp* item = PlayerPowerUp::create(type);
    item->setIndexInBoard(cell);
    item->setPosition(BoardGrid::centreOf(cell));
    // Behind the tile of its row, which hides it until a blast breaks the tile.
    item->setGlobalZOrder(static_cast<float>(DrawOrder::ofBoardRow(cell.row) + DrawOrder::kItemBelowRow));
    state.boardLayer->addChild(item);
    state.powerUps.push_back(item);
    candidates.erase(candidates.begin() + i);
}

// Kicking and speed are taken from the state at this moment, so powers the player brings must
// already be stored there.
bool LevelBuilder::initBomberPlayer() {
    state.bomberPlayer = BomberPlayer::create();
    if (!state.bomberPlayer) {
        session.failBuild("the player's picture Player_Down_1.png is not loaded");
        return false;
    }
    state.bomberPlayer->setPosition(state.playerStartPos);
    state.bomberPlayer->updateGlobalZOrder();
    state.boardLayer->addChild(state.bomberPlayer);
    state.bomberPlayer->setCanKickBomb(state.kickBombEnable);
    state.bomberPlayer->setBomberPlayerSpeedByStep(state.speedQuantity);
    return true;
}

void LevelBuilder::initCameraFollow() {
    // Starts 180 left of column 0 and is 360 wider than the used columns, which leaves 180 at the
    // right end as well.
    const Rect world(-kCameraMargin, 0, state.levelColumns * kTile + 2 * kCameraMargin, Director::kDesignHeight);
    cameraFollow = Follow::create(state.bomberPlayer, world);
    state.boardLayer->runAction(cameraFollow.get());
}
