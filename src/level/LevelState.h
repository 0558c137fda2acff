#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "src/board/TileGrid.h"

class BaseEnemy;
class BombPool;
class BomberPlayer;
class GameUtility;
class PlayerPowerUp;
class SpareBreaks;

// What the parts of a level share: the player's quantities, the board and
// what stands on it. The level owns it and hands it to each of its parts;
// the objects it points to belong to the level's board layer.
struct LevelState {
    // Paused, lost or won: nothing moves and no bomb goes off.
    bool gameStopped = false;
    int goldQuantity = 0;
    // The gold held as the level opened, to tell what winning it gained.
    int goldAtStart = 0;
    int bombQuantity = 0;
    int powerQuantity = 0;
    int lifeQuantity = 0;
    int speedQuantity = 0;
    // Seconds left on the clock.
    int timeLeft = 0;
    bool armorEnable = false;
    bool kickBombEnable = false;
    bool controlBombEnable = false;
    bool keyFound = false;
    // Just hit: no blast or enemy hurts the player until this ends.
    bool playerExplosionProof = false;

    int levelColumns = 0;
    engine::Node* boardLayer = nullptr;
    GameUtility* board = nullptr;
    BombPool* bombs = nullptr;
    SpareBreaks* spareBreaks = nullptr;
    TileGrid tileGrid{};
    BomberPlayer* bomberPlayer = nullptr;
    std::vector<BaseEnemy*> enemies;
    engine::Sprite* exitDoor = nullptr;
    engine::Rect exitDoorRect;
    engine::Vec2 playerStartPos;
    std::vector<PlayerPowerUp*> powerUps;
    // The items a blast has uncovered and nobody has taken or destroyed.
    std::vector<PlayerPowerUp*> activePowerUps;
};
