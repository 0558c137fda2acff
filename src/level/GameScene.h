#pragma once

#include <array>
#include <functional>
#include <memory>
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
#include "src/level/GameOverType.h"
#include "src/level/LevelSession.h"
#include "src/levelrules/LevelValues.h"
#include "src/levelrules/TileLayout.h"
#include "src/player/PowerUpType.h"

class BaseEnemy;
class Bomb;
class BombPool;
class BomberPlayer;
class EnemyBaseBullet;
class Environment;
class FourDirButton;
class Joystick;
class MButton;
class PlayerPowerUp;

// The level being played: the layer that owns one level from its build to
// its destruction. It builds the board from the level files, holds what the
// level's parts share, runs the frame, pauses and resumes, and hears the
// back key. It is handed the session that builds it.
class GameScene : public engine::Layer {
public:
    static GameScene* create(LevelSession& session);
    // A scene holding the session's level, built, ready to replace the
    // running one; nothing when the level cannot be built, the session's
    // build error saying why. The session's current layer is built when it
    // has one.
    static engine::Scene* createScene(LevelSession& session);
    // The session's current layer; an empty, unbuilt one when there is none.
    static GameScene* currentOrEmpty(LevelSession& session);
    LevelSession& getSession() const { return session; }

    // The session of the front end and the enemies, which reach the level
    // through these until they are handed one of their own.
    static LevelSession& sharedSession();
    static engine::Scene* createScene() { return createScene(sharedSession()); }
    static const std::string& getBuildError() { return sharedSession().getBuildError(); }
    static GameScene* getInstance() { return currentOrEmpty(sharedSession()); }
    static bool hasInstance() { return sharedSession().hasLevel(); }
    static void clearInstance() { sharedSession().forgetLevel(); }
    static bool isGamePlaying() { return sharedSession().isPlaying(); }
    static void setGameLevel(int level) { sharedSession().chooseLevel(level); }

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
    std::vector<Environment*> getAvailableEmptyTileArray();
    Environment* getUsedEmptyTilePosByDoor();
    std::vector<Environment*> getUsedEmptyTileByEnemy();
    std::vector<Environment*> getUsedEmptyTileByPlayer();
    // counts: how many items of PU_ARMOR to PU_TIME, then of gold.
    void initPlayerPowerUp(const std::array<int, 9>& counts);
    void initGameLabel();
    void initButton();
    bool initBomberPlayer();
    void initCameraFollow();

    void handlePauseGame();
    void handleUnpauseGame();
    // ---- quantities, pick-ups, shield and hits ----
    // The shield timer, every second while the shield is on.
    void PlayerShieldActivate(float dt);
    // Frame step 7: an enemy touching the player hurts it.
    void checkPlayerCollideEnemy(float dt);
    // Frame step 9: the revealed items under the player's centre are taken.
    void checkPlayerHitPowerUp(float dt);
    void handlePlayerHitPowerUP(PowerUpType type);
    // The player is hit: a life lost, unless shielded or just hit.
    void handlePlayerDie();
    // What a lost life takes: remote detonation and kicking.
    void reducePlayerSkill();
    // The timers of the lives indicator (every second) and of the
    // protection after a hit (every tenth of a second).
    void finishPlayerLivesIndicating(float dt);
    void playerFinishExplosionProof(float dt);
    bool getPlayerExplosionProof() const { return playerExplosionProof; }
    MButton* getBombButton() const { return bombButton; }
    MButton* getExplodeButton() const { return explodeButton; }
    engine::TextLabel* getLivesLabel() const { return livesLabel; }
    engine::TextLabel* getBombLabel() const { return bombLabel; }
    engine::TextLabel* getPowerLabel() const { return powerLabel; }
    engine::TextLabel* getSpeedLabel() const { return speedLabel; }
    engine::Sprite* getKeyIcon() const { return keyIcon; }
    engine::Sprite* getControlIcon() const { return controlIcon; }
    engine::Sprite* getKickIcon() const { return kickIcon; }
    engine::Sprite* getArmorIcon() const { return armorIcon; }

    // ---- the clock and the level's end ----
    // The level clock, every second from the build.
    void updateTimeLimit(float dt);
    void handleGameOver(GameOverType reason);
    void handleGameOverCounter();
    // The game-over popup, 1.5 s after the game over.
    void gameOverDecision(GameOverType reason);
    void showFullScreenAd();
    // Back to play after a rewarded video, for the reason the popup was opened.
    void continueFromReward(GameOverType reason);
    // Frame step 2: with the key, every enemy dead and a life left, the door ends the level.
    void checkCompleteLevel(float dt);
    void handleCompleteLevel();
    void saveCurrentGameLevel();
    void saveHighLevel();
    void gotoMenuTableScene();
    bool isLevelCompleted() const { return levelCompleted; }

    // The frame and its own steps.
    void update(float dt) override;
    void playerMoveSoundRun();
    void playerMoveSoundStop();

    // Steering. Angles are in degrees counter-clockwise from the right; the
    // controls send them while touched, `force` set when a touch begins, so
    // that a wobble of less than a degree is not a new command.
    void receiveJoystickCommand(float angle, bool force);
    void setPlayerDirection(float angle);
    // The touch ended: the player stands.
    void pausePlayerMove();
    // 0 the direction pad, 1 the joystick; stored either way.
    void setControlMethod(int method);

    // Walking the maze, once a frame under the current command: tiles and
    // bombs stop the player in the middle of its cell, and a player a few
    // units off the line of a single blocking tile or bomb slides round it.
    void playerMove(float dt);
    void playerMoveRight(float dt);
    void playerMoveUp(float dt);
    void playerMoveLeft(float dt);
    void playerMoveDown(float dt);
    // The tiles in the way of the next step, kept in collidedTiles.
    bool isBomberPlayerCollidedTile(moveDirection direction);
    // A bomb in the way of the next step, kept in blockingBombIndex; a
    // player who kicks sets it sliding.
    bool isBomberPlayerCollidedBomb(moveDirection direction);
    // Snaps x (horizontal) or y to the middle of the player's cell.
    void correctBomberPlayerPos(bool horizontal);
    void moveEnemy(float dt, TileGrid& board, BomberPlayer* player);

    // ---- bombs and blasts ----
    // The bomb button: a bomb under the player while fewer than bombQuantity
    // are on the board.
    void putBombCommand();
    // The explode button: sets off the oldest bomb still waiting.
    void explodeCommand();
    void activateBomb(Bomb* bomb);
    // Starts a bomb's blast, once; during a pause it is only remembered.
    void explodingCommand(Bomb* bomb);
    // The arm lengths left, right, up and down; the first breakable tile of
    // each arm goes to the bomb's explodeTileList.
    std::array<int, 4> checkDirLenExplosion(Bomb* bomb);
    // The blast's first step and its end, told by the bomb.
    void handleBombExploding(Bomb* bomb);
    void handleBombExploded(Bomb* bomb);
    void explodeTile(std::vector<Environment*> tiles);
    void explodeActivePowerUp(const engine::Rect& left, const engine::Rect& right, const engine::Rect& up,
                              const engine::Rect& down);
    void explodeOtherBomb(Bomb* bomb, const engine::Rect& left, const engine::Rect& right, const engine::Rect& up,
                          const engine::Rect& down);
    void powerUpDetection(const engine::Vec2& cell);
    // Every blast on screen against the walkers, once a frame.
    void checkExplodeObject(float dt);
    void checkExplodePlayer(const engine::Rect& left, const engine::Rect& right, const engine::Rect& up,
                            const engine::Rect& down);
    void checkExplodeEnemy(const engine::Rect& left, const engine::Rect& right, const engine::Rect& up,
                           const engine::Rect& down);
    // Closes the gap a bomb leaves in the numbering of the bombs on the board.
    void resetExplodePriorityByRemoveBomb(Bomb* bomb);
    // Slides kicked bombs, once a frame.
    void moveBomb(float dt);
    // Requests from enemies and boss bullets, each naming a cell.
    void handleBombEatenByEnemy(const engine::Vec2& cell);
    void handleBombKickedByEnemy(const engine::Vec2& cell, moveDirection direction);
    void handleBombCollideEnemyBulletByIndex(const engine::Vec2& cell);
    bool isEnemyBulletCollideExplosion(const EnemyBaseBullet* bullet) const;
    int getActiveBombCount() const { return activeBombCount; }
    const std::vector<Bomb*>& getExplodingBombs() const { return explodingBombs; }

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
    BombPool& getBombs() const { return *bombs; }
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
    Joystick* getJoystick() const { return joystick; }
    FourDirButton* getFourDirButton() const { return fourDirButton; }
    moveDirection getPlayerDirection() const { return playerDirection; }
    float getLastJoystickAngle() const { return lastJoystickAngle; }
    const std::vector<engine::RefPtr<Environment>>& getCollidedTiles() const { return collidedTiles; }
    const engine::Vec2& getBlockingBombIndex() const { return blockingBombIndex; }
    const engine::Vec2& getPlayerStartPos() const { return playerStartPos; }

protected:
    explicit GameScene(LevelSession& levelSession);
    ~GameScene() override;

private:
    void onKeyReleased(engine::KeyCode key);
    void failBuild(const std::string& reason);
    void addTileToBoard(Environment* tile, float globalZOrder);
    Environment* tileAt(const engine::Vec2& position) const;
    void placePowerUp(PowerUpType type, std::vector<Environment*>& candidates);
    void addLabelToBar(engine::TextLabel*& label, int value, const engine::Vec2& anchor, float x);
    void addIconToBar(engine::Sprite*& icon, const char* frame, float x);
    void initSteeringControls();
    void initBombButtons();
    void addBombButton(MButton* button, const engine::Vec2& position, unsigned char opacity);
    void startShield();
    // Unschedules the one-second timer of `key` and schedules it anew.
    void restartTimer(const char* key, const std::function<void(float)>& tick);
    // Armour taken or given back by a continue: the shield for its 15 ticks.
    void turnOnArmor();
    void startLevelClock();
    // Stops the layer, the enemies and the bombs; the player keeps its animations.
    void pauseLevelObjects();
    // The mover of the direction table's row for `direction`.
    void movePlayerAlong(float dt, moveDirection direction);
    void slidePlayer(float dt, moveDirection direction, const engine::Vec2& blockingCell);
    bool isBombAt(const engine::Vec2& cell) const;
    void kickBombAt(const engine::Vec2& cell, moveDirection direction);
    engine::Vec2 cellOf(const engine::Vec2& position) const;
    engine::Vec2 centreOf(const engine::Vec2& cell) const;
    // Bombs and blasts.
    Bomb* lastActiveBombAt(const engine::Vec2& cell) const;
    void removeActiveBomb(Bomb* bomb);
    // Number 1000, the cell's mark cleared: what every bomb leaving the board goes through.
    void takeBombOffBoard(Bomb* bomb);
    // On resume: every bomb runs again, and blasts asked for in the pause go off.
    void resumeBombs();

    LevelSession& session;
    bool gameStopped = false;
    bool continueUsed = false;
    bool levelCompleted = false;
    // Runs the wait before the game-over popup: a child of the layer, so it
    // keeps running while the layer itself is paused.
    engine::Node* gameOverTimer = nullptr;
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
    std::unique_ptr<BombPool> bombs;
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
