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
#include "src/board/BoardRequests.h"
#include "src/board/Direction.h"
#include "src/board/GameUtility.h"
#include "src/board/TileGrid.h"
#include "src/enemies/EnemySurroundings.h"
#include "src/level/Blasts.h"
#include "src/level/GameOverType.h"
#include "src/level/LevelBuilder.h"
#include "src/level/LevelHud.h"
#include "src/level/LevelOutcome.h"
#include "src/level/LevelSession.h"
#include "src/level/LevelState.h"
#include "src/level/PlayerMotion.h"
#include "src/player/PowerUpType.h"

class BaseEnemy;
class Bomb;
class BombPool;
class BomberPlayer;
class BulletPools;
class EnemyBaseBullet;
class Environment;
class FourDirButton;
class Joystick;
class MButton;
class SpareBreaks;
class PlayerPowerUp;

// The level being played: the layer that owns one level from its build to
// its destruction. It holds the level's state and its parts (the builder,
// the HUD, the player's motion, the blasts and the outcome), runs the frame
// step through them in a fixed order, keeps the player's pick-ups, shield
// and hits, pauses and resumes, and hears the back key. It is handed the
// session that builds it.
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

    // The build, in order; false when the level cannot be built.
    bool initScene();
    // Hidden on the level, the game over's pictures are readied as the level
    // enters, so the frame that shows the popup decodes nothing.
    void holdGameOverPictures();
    // Every picture the levels of this level's area draw stays ready until a
    // level of another area starts.
    void holdAreaPictures();
    // On a store that never saw it, level 1 opens under the how-to card, stopped.
    void showHowToOnFirstPlay();
    void loadPlayerProperty();
    void resetPlayerPropertyAndSaveGoldEarn();
    void initButton();

    // The frame: the level's end, the player's walk and footsteps, the
    // enemies, the blasts against the walkers, enemies against the player,
    // kicked bombs, then the items under the player.
    void update(float dt) override;
    // Each enemy's move, its requests carried out right after it.
    void moveEnemy(float dt, TileGrid& board, BomberPlayer* player);
    // What the enemies and bullets posted, in the order posted.
    void carryOutRequests();
    void handlePauseGame();
    void handleUnpauseGame();
    // 0 the direction pad, 1 the joystick; stored either way.
    void setControlMethod(int method);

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

    // ---- what the controls and the game over popup ask of the level ----
    void receiveJoystickCommand(float angle, bool force) { motion.receiveJoystickCommand(angle, force); }
    void pausePlayerMove() { motion.pausePlayerMove(); }
    void putBombCommand() { blasts.putBombCommand(); }
    void explodeCommand() { blasts.explodeCommand(); }
    bool isEnemyBulletCollideExplosion(const EnemyBaseBullet* bullet) const;
    void continueFromReward(GameOverType reason) { outcome.continueFromReward(reason); }

    void onEnter() override;
    void onExit() override;

    // ---- the level's parts, for those who watch or drive it from outside ----
    const LevelState& getState() const { return state; }
    const LevelHud& getHud() const { return hud; }
    PlayerMotion& getMotion() { return motion; }
    const PlayerMotion& getMotion() const { return motion; }
    Blasts& getBlasts() { return blasts; }
    const Blasts& getBlasts() const { return blasts; }
    LevelOutcome& getOutcome() { return outcome; }
    const LevelOutcome& getOutcome() const { return outcome; }
    GameUtility* getGameUtility() const { return gameUtility.get(); }
    BombPool& getBombs() const { return *bombs; }
    BulletPools& getBullets() const { return *bullets; }
    const EnemySurroundings& getEnemySurroundings() const { return surroundings; }
    MButton* getBombButton() const { return bombButton; }
    MButton* getExplodeButton() const { return explodeButton; }
    MButton* getPauseButton() const { return pauseButton; }
    Joystick* getJoystick() const { return joystick; }
    FourDirButton* getFourDirButton() const { return fourDirButton; }

protected:
    explicit GameScene(LevelSession& levelSession);
    ~GameScene() override;

private:
    void onKeyReleased(engine::KeyCode key);
    void initSteeringControls();
    void initBombButtons();
    void addBombButton(MButton* button, const engine::Vec2& position, unsigned char opacity);
    void startShield();
    // Unschedules the one-second timer of `key` and schedules it anew.
    void restartTimer(const char* key, const std::function<void(float)>& tick);
    // Armour taken or given back by a continue: the shield for its 15 ticks.
    void turnOnArmor();
    // Stops the layer, the enemies and the bombs; the player keeps its animations.
    void pauseLevelObjects();

    LevelSession& session;
    LevelState state;
    engine::RefPtr<GameUtility> gameUtility;
    std::unique_ptr<BombPool> bombs;
    std::unique_ptr<SpareBreaks> spareBreaks;
    std::unique_ptr<BulletPools> bullets;
    BoardRequests requests;
    EnemySurroundings surroundings;
    LevelHud hud;
    LevelBuilder builder;
    PlayerMotion motion;
    Blasts blasts;
    LevelOutcome outcome;
    float explosionProofTime = 0;
    float shieldTime = 0;
    float livesIndicatorTime = 0;
    FourDirButton* fourDirButton = nullptr;
    Joystick* joystick = nullptr;
    MButton* bombButton = nullptr;
    MButton* explodeButton = nullptr;
    MButton* pauseButton = nullptr;
    engine::RefPtr<engine::EventListenerKeyboard> keyboardListener;
    // Only a level that was built gives back its gold and spends its
    // purchases when it goes; a build refused for broken files costs nothing.
    bool levelBuilt = false;
};
