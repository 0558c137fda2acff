#pragma once

#include <array>
#include <vector>

#include "engine/actions/Follow.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "src/levelrules/LevelValues.h"
#include "src/levelrules/TileLayout.h"
#include "src/player/PowerUpType.h"

class Environment;
struct EnemySurroundings;
class LevelSession;
struct LevelState;

// Builds a level's board from its files into the level's state: the area's
// picture, the floor and the fixed tiles, the door, the player's start, the
// enemies, the random tiles and the items under the breakable ones, in that
// order (the order of the random draws), then the player and the camera.
class LevelBuilder {
public:
    // The enemies are made with `surroundings`, filled in by the time the board is built.
    LevelBuilder(LevelState& state, LevelSession& session, const EnemySurroundings& surroundings);

    // The area's picture goes on `layer`, the rest on the board layer;
    // false, with the session's build error set, when the level cannot be built.
    bool initLayoutAndEnemy(engine::Node& layer);
    bool initBomberPlayer();
    void initCameraFollow();
    engine::Follow* getCameraFollow() const { return cameraFollow.get(); }

private:
    bool initGameLevelProperty();
    void initBackGroundTile(int typeA, int typeB);
    void initFixedPosTile(const levelrules::TileLayout& layout);
    void initExitDoor();
    void initBomberPlayerPos(int code);
    bool initEnemy(const levelrules::LevelValues& values);
    engine::Vec2 getPosForEnemy();
    void initRandomTile(int count, int type);
    // The empty tiles a random tile may take: none by the door, the enemies
    // (and the room a boss keeps) or the player's start.
    std::vector<Environment*> getAvailableEmptyTileArray();
    Environment* getUsedEmptyTilePosByDoor();
    std::vector<Environment*> getUsedEmptyTileByEnemy();
    std::vector<Environment*> getUsedEmptyTileByPlayer();
    // counts: how many items of PU_ARMOR to PU_TIME, then of gold.
    void initPlayerPowerUp(const std::array<int, 9>& counts);
    void placePowerUp(PowerUpType type, std::vector<Environment*>& candidates);
    void addTileToBoard(Environment* tile, float globalZOrder);
    Environment* tileAt(const engine::Vec2& position) const;

    LevelState& state;
    LevelSession& session;
    const EnemySurroundings& surroundings;
    engine::RefPtr<engine::Follow> cameraFollow;
};
