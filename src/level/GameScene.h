#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/actions/Follow.h"
#include "engine/core/RefPtr.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "src/board/GameUtility.h"
#include "src/board/MoveDirection.h"
#include "src/board/TileGrid.h"
#include "src/levelrules/LevelValues.h"
#include "src/levelrules/TileLayout.h"
#include "src/player/PowerUpType.h"

class BaseEnemy;
class Bomb;
class BomberPlayer;
class Environment;
class FourDirButton;
class Joystick;
class MButton;
class PlayerPowerUp;

// The level being played: the layer that owns one level from its build to
// its destruction. It builds the board from the level files, holds what the
// level's parts share, runs the frame, pauses and resumes, and hears the
// back key. There is one at a time; GameScene::getInstance() reaches it.
class GameScene : public engine::Layer {
public:
    // The number of the level to build or being played, 1 to 250.
    static int mGameLevelIndex;

    // A scene holding the built level, ready to replace the running one; nothing
    // when the level cannot be built, getBuildError() saying why.
    static engine::Scene* createScene();
    static const std::string& getBuildError() { return buildError; }
    // The current level layer; an empty, unbuilt one when there is none.
    static GameScene* getInstance();
    static bool hasInstance() { return instance != nullptr; }
    static GameScene* createGameScene();
    // Forgets the current layer without destroying it, so that the next
    // createScene() makes a new one.
    static void clearInstance();
    static bool isGamePlaying() { return isPlayGame; }
    // The level the next createScene() builds, remembered as the current one.
    static void setGameLevel(int level);

    // The build, in order; false when the level cannot be built.
    bool initScene();
    void loadPlayerProperty();
    void resetPlayerPropertyAndSaveGoldEarn();
    bool initLayoutAndEnemy();
    bool initGameLevelProperty();
    void initBackGroundTile(int typeA, int typeB);
    void initFixedPosTile(const levelrules::TileLayout& layout);
    void initExitDoor();
    void initBomberPlayerPos(int code);
    bool initEnemy(const levelrules::LevelValues& values);
    engine::Vec2 getPosForEnemy();
    void initRandomTile(int count, int type);
    std::vector<Environment*> getAvailableEmptyTitleArray();
    Environment* getUsedEmptyTitlePosByDoor();
    std::vector<Environment*> getUsedEmptyTitleByEnemy();
    std::vector<Environment*> getUsedEmptyTitleByPlayer();
    // counts: how many items of PU_ARMOR to PU_TIME, then of gold.
    void initPlayerPowerUp(const std::array<int, 9>& counts);
    void initGameLabel();
    void initButton();
    bool initBomberPlayer();
    void initCameraFollow();

    // Puts a pooled object on the board.
    void addElement(engine::Node* node);
    void handlePauseGame();
    void handleUnpauseGame();
    // The shield timer, every second while the shield is on.
    void PlayerShieldActivate(float dt);

    // The frame and its own steps.
    void update(float dt) override;
    void playerMoveSoundRun();
    void moveEnemy(float dt, TileGrid& board, BomberPlayer* player);

    void onEnter() override;
    void onExit() override;

    bool isGameStopped() const { return gameStopped; }
    int getGoldQuantity() const { return goldQuantity; }
    int getBombQuantity() const { return bombQuantity; }
    int getPowerQuantity() const { return powerQuantity; }
    int getLifeQuantity() const { return lifeQuantity; }
    int getSpeedQuantity() const { return speedQuantity; }
    int getTimeLeft() const { return timeLeft; }
    bool getArmorEnable() const { return armorEnable; }
    bool getKickBombEnable() const { return kickBombEnable; }
    bool getControlBombEnable() const { return controlBombEnable; }
    bool getKeyFound() const { return keyFound; }
    int getLevelColumns() const { return levelColumns; }
    BomberPlayer* getBomberPlayer() const { return bomberPlayer; }
    const std::vector<BaseEnemy*>& getEnemies() const { return enemies; }
    const TileGrid& getTileGrid() const { return tileGrid; }
    GameUtility* getGameUtility() const { return gameUtility.get(); }
    MButton* getPauseButton() const { return pauseButton; }
    engine::Node* getBoardLayer() const { return boardLayer; }
    engine::Follow* getCameraFollow() const { return cameraFollow.get(); }
    engine::Sprite* getExitDoor() const { return exitDoor; }
    const engine::Rect& getExitDoorRect() const { return exitDoorRect; }
    const std::vector<Bomb*>& getActiveBombs() const { return activeBombs; }
    const std::vector<PlayerPowerUp*>& getPowerUps() const { return powerUps; }
    const std::vector<PlayerPowerUp*>& getActivePowerUps() const { return activePowerUps; }
    engine::Sprite* getHudBar() const { return hudBar; }
    engine::TextLabel* getTimeLabel() const { return timeLabel; }
    const engine::Vec2& getPlayerStartPos() const { return playerStartPos; }

protected:
    GameScene() = default;
    ~GameScene() override;

private:
    static GameScene* instance;
    static bool isPlayGame;
    static std::string buildError;

    void onKeyReleased(engine::KeyCode key);
    void failBuild(const std::string& reason);
    void addTileToBoard(Environment* tile, float globalZOrder);
    Environment* tileAt(const engine::Vec2& position) const;
    void placePowerUp(PowerUpType type, std::vector<Environment*>& candidates);
    void addLabelToBar(engine::TextLabel*& label, int value, const engine::Vec2& anchor, float x);
    void addIconToBar(engine::Sprite*& icon, const char* frame, float x);

    bool gameStopped = false;
    bool continueUsed = false;
    int goldQuantity = 0;
    int bombQuantity = 0;
    int powerQuantity = 0;
    int lifeQuantity = 0;
    int speedQuantity = 0;
    int timeLeft = 0;
    bool armorEnable = false;
    bool kickBombEnable = false;
    bool controlBombEnable = false;
    float explosionProofTime = 0;
    float shieldTime = 0;
    float livesIndicatorTime = 0;
    float lastJoystickAngle = 0;
    int activeBombCount = 0;
    int levelColumns = 0;
    bool keyFound = false;
    bool playerExplosionProof = false;
    unsigned int moveSoundId = static_cast<unsigned int>(-1);
    bool moveSoundPlaying = false;
    BomberPlayer* bomberPlayer = nullptr;
    std::vector<BaseEnemy*> enemies;
    TileGrid tileGrid{};
    engine::RefPtr<GameUtility> gameUtility;
    FourDirButton* fourDirButton = nullptr;
    Joystick* joystick = nullptr;
    MButton* bombButton = nullptr;
    MButton* explodeButton = nullptr;
    MButton* pauseButton = nullptr;
    moveDirection playerDirection = DIR_NONE;
    engine::Node* boardLayer = nullptr;
    engine::RefPtr<engine::Follow> cameraFollow;
    engine::Sprite* exitDoor = nullptr;
    engine::Rect exitDoorRect;
    engine::Vec2 tempPlayerPos;
    engine::Vec2 blockingBombIndex;
    std::vector<engine::RefPtr<Environment>> collidedTiles;
    std::vector<Bomb*> activeBombs;
    std::vector<Bomb*> explodingBombs;
    std::vector<PlayerPowerUp*> powerUps;
    std::vector<PlayerPowerUp*> activePowerUps;
    engine::Sprite* hudBar = nullptr;
    engine::Sprite* armorIcon = nullptr;
    engine::Sprite* controlIcon = nullptr;
    engine::Sprite* keyIcon = nullptr;
    engine::Sprite* kickIcon = nullptr;
    engine::TextLabel* livesLabel = nullptr;
    engine::TextLabel* bombLabel = nullptr;
    engine::TextLabel* powerLabel = nullptr;
    engine::TextLabel* speedLabel = nullptr;
    engine::TextLabel* timeLabel = nullptr;
    engine::Vec2 playerStartPos;
    engine::RefPtr<engine::EventListenerKeyboard> keyboardListener;
    // Only a level that was built gives back its gold and spends its
    // purchases when it goes; a build refused for broken files costs nothing.
    bool levelBuilt = false;
};
