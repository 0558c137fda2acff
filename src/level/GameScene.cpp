/*
 * Builds one level on a board layer, steps it frame by frame and, when a built level is destroyed,
 * stores the player's gold and zeroes the purchase keys. initScene fills the shared `state` that
 * the builder, HUD, motion, blasts and outcome were constructed around. While `state.gameStopped`
 * is false, update drives those parts, and what the enemies request of the board is carried out
 * straight after each one's move. Hits from blasts, requests and enemy contact meet in
 * handlePlayerDie, which checks the shield and the protection left by an earlier hit. Keyed timers
 * end the shield, the lives indicator and that protection.
 */
#include "src/level/GameScene.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/store/KeyValueStore.h"
#include "src/board/DrawOrder.h"
#include "src/board/Environment.h"
#include "src/board/ParkingPosition.h"
#include "src/board/SpareBreaks.h"
#include "src/bombs/Bomb.h"
#include "src/bombs/BombPool.h"
#include "src/controls/FourDirButton.h"
#include "src/controls/Joystick.h"
#include "src/controls/MButton.h"
#include "src/enemies/BaseEnemy.h"
#include "src/enemies/BulletPools.h"
#include "src/enemies/EnemyBaseBullet.h"
#include "src/level/AreaPictures.h"
#include "src/level/KeyboardSteering.h"
#include "src/level/LevelBanner.h"
#include "src/levelrules/LevelKeys.h"
#include "src/player/BomberPlayer.h"
#include "src/player/PlayerPowerUp.h"
#include "src/services/CallBackNativeAd.h"
#include "src/services/SavedKeys.h"

using namespace engine;

namespace {

constexpr int kBackKeyPriority = -20;
constexpr int kPauseButtonPriority = -2000;

// Steering: where the stick and the pad rest, the pad's size and place in
// the touch order.
const Vec2 kSteeringRest(105, 110);
constexpr float kPadWidth = 191;
constexpr float kPadOpacity = 200;
constexpr int kPadPriority = -999;
constexpr float kLevelBannerSeconds = 2;

}  // namespace

// ---- the level layer's life ----

GameScene::GameScene(LevelSession& levelSession)
    : session(levelSession),
      hud(state),
      builder(state, levelSession, surroundings),
      motion(state, [this](Cell cell, Direction direction) { blasts.kickBombAt(cell, direction); }),
      blasts(state, [this] { handlePlayerDie(); }),
      outcome(state, levelSession, hud, *this,
              {[this] { pauseLevelObjects(); }, [this] { handleUnpauseGame(); }, [this] { turnOnArmor(); }}) {}

Scene* GameScene::createScene(LevelSession& session) {
    Scene* scene = Scene::create();
    GameScene* level = currentOrEmpty(session);
    // A refused build returns here, before the layer joins the scene, is scheduled for updates or
    // marks the session as playing.
    if (!level->initScene()) return nullptr;
    scene->addChild(level);
    level->scheduleUpdate();
    session.setPlaying(true);
    return scene;
}

GameScene* GameScene::currentOrEmpty(LevelSession& session) {
    if (!session.hasLevel()) session.setLevel(create(session));
    return session.getLevel();
}

GameScene* GameScene::create(LevelSession& session) {
    auto* layer = new GameScene(session);
    return createdIfInitialised(layer, layer->init());
}

GameScene::~GameScene() {
    session.levelGone();
    // An unbuilt layer may not have loaded the stored gold yet, so saving from it would write the
    // state's initial count over the player's real one.
    if (levelBuilt) resetPlayerPropertyAndSaveGoldEarn();
    bombs.reset();
    gameUtility.reset();
}

bool GameScene::initScene() {
    session.getSeed().seedLevel();
    state.boardLayer = Node::create();
    addChild(state.boardLayer);
    gameUtility = GameUtility::create();
    state.board = gameUtility.get();
    // Made with the level, and registered each time it enters.
    if (!keyboardListener) {
        keyboardListener = EventListenerKeyboard::create();
        keyboardListener->onKeyReleased = [this](KeyCode key) { onKeyReleased(key); };
    }
    // The pool is handed the board layer and the game utility by reference, so both must exist by
    // now. Its bombs report to `blasts` through three callbacks that capture this scene, so the
    // pool must not be used after the scene is gone.
    bombs = std::make_unique<BombPool>(*state.boardLayer, *gameUtility,
                                       BlastHandlers{[this](Bomb* bomb) { blasts.explodingCommand(bomb); },
                                                     [this](Bomb* bomb) { blasts.handleBombExploding(bomb); },
                                                     [this](Bomb* bomb) { blasts.handleBombExploded(bomb); }});
    state.bombs = bombs.get();
    spareBreaks = std::make_unique<SpareBreaks>(&Environment::makeBreakAnimation);
    state.spareBreaks = spareBreaks.get();
    bullets = std::make_unique<BulletPools>(*state.boardLayer, *gameUtility, requests);
    // The builder was constructed while `surroundings` was still empty, so it is filled here,
    // before the builder's first step. It points at the same request queue the bullet pools were
    // given, and carryOutRequests empties that one queue for both.
    surroundings = {gameUtility.get(), &requests, bullets.get(),
                    [this](const Rect& square) { return blasts.isInBlast(square); }};
    // Runs ahead of the HUD, the buttons and the shield: initBombButtons reads controlBombEnable
    // to show or hide the explode button, and armorEnable decides below whether the level opens
    // shielded.
    loadPlayerProperty();
    if (!builder.initLayoutAndEnemy(*this)) return false;
    hud.build(*this);
    LevelBanner::show(*this, "Level " + std::to_string(session.getLevelNumber()), "", kLevelBannerSeconds);
    initButton();
    if (!builder.initBomberPlayer()) return false;
    // startShield calls into `state.bomberPlayer`, so it has to wait until initBomberPlayer has
    // succeeded.
    if (state.armorEnable) startShield();
    builder.initCameraFollow();
    outcome.startLevelClock();
    outcome.playLevelMusic();
    CallBackNativeAd().loadAdFullScreen();
    CallBackNativeAd().hideAdBanner();
    holdGameOverPictures();
    levelBuilt = true;
    showHowToOnFirstPlay();
    return true;
}

void GameScene::showHowToOnFirstPlay() {
    const LevelScreens& screens = session.getScreens();
    // Three things each cancel the card: another level than 1, a stored seen flag, or a session
    // that supplies no showHowTo function. The last test also keeps the empty function from being
    // called below.
    if (session.getLevelNumber() != 1 || SavedKeys::readFlag(SavedKeys::HOW_TO_SEEN) || !screens.showHowTo) return;
    // The level and its clock wait for the card; dismissing it resumes them as the pause popup's resume does.
    state.gameStopped = true;
    pauseLevelObjects();
    screens.showHowTo(*this);
}

// As the level enters, after its own pictures were asked for: they come
// first, and the rest of the area's decode while it plays. The game-over
// pictures, which every level draws, go with them.
void GameScene::holdAreaPictures() {
    Director& director = Director::getInstance();
    const int area = levelrules::LevelKeys::areaOfLevel(session.getLevelNumber());
    // Nothing to do when the director does not ready pictures, or when an earlier level of the
    // same area already left its set in place.
    if (!director.readiesPictures() || session.getHeldPictureArea() == area) return;
    std::map<std::string, bool> pictures = AreaPictures::of(area);
    // emplace leaves an existing entry alone, so a game-over picture that the area also lists
    // keeps the area's own flag.
    for (const std::string& file : session.getScreens().gameOverPictures) pictures.emplace(file, false);
    director.keepPictureSet(AreaPictures::kSetName, pictures);
    // Remembered on the session, which outlives this layer, so that the next level of the area
    // stops at the check above.
    session.setHeldPictureArea(area);
}

void GameScene::holdGameOverPictures() {
    for (const std::string& file : session.getScreens().gameOverPictures) {
        Sprite* picture = Sprite::create(file);
        // A picture that cannot be made is passed over; the level is built without it.
        if (!picture) continue;
        picture->setVisible(false);
        addChild(picture);
    }
}

void GameScene::loadPlayerProperty() {
    state.goldQuantity = KeyValueStore::getInstance().getIntegerForKey(SavedKeys::GOLD_QUANTITY);
    // The count at the start is kept apart because gold picked up during play raises goldQuantity
    // alone.
    state.goldAtStart = state.goldQuantity;
    state.bombQuantity = SavedKeys::readAtLeastBase(SavedKeys::BOMB_QUANTITY);
    state.powerQuantity = SavedKeys::readAtLeastBase(SavedKeys::POWER_QUANTITY);
    state.speedQuantity = SavedKeys::readAtLeastBase(SavedKeys::SPEED_QUANTITY);
    state.lifeQuantity = SavedKeys::readAtLeastBase(SavedKeys::LIFE_QUANTITY);
    state.timeLeft = SavedKeys::readAtLeastBase(SavedKeys::TIME_QUANTITY);
    state.armorEnable = SavedKeys::readFlag(SavedKeys::ARMOR_ENABLE);
    state.kickBombEnable = SavedKeys::readFlag(SavedKeys::KICK_BOMB_ENABLE);
    state.controlBombEnable = SavedKeys::readFlag(SavedKeys::CONTROL_BOMB_ENABLE);
}

void GameScene::resetPlayerPropertyAndSaveGoldEarn() {
    KeyValueStore& store = KeyValueStore::getInstance();
    // Purchases last for one level: loadPlayerProperty read them into `state` at the build, and
    // zeroing the keys here spends them.
    for (const char* key : SavedKeys::PURCHASE_KEYS) store.setIntegerForKey(key, 0);
    // Writes the whole total and not the gain. With 40 gold at the start and 3 picked up, 43 is
    // stored, replacing whatever the key held meanwhile.
    store.setIntegerForKey(SavedKeys::GOLD_QUANTITY, state.goldQuantity);
    store.flush();
}

// ---- play ----

void GameScene::initButton() {
    // The bomb buttons come before the steering, because initSteeringControls passes both button
    // pointers to KeyboardSteering; in the other order the keyboard would receive null for each.
    initBombButtons();
    initSteeringControls();
    pauseButton = MButton::createButtonWithFrameName(
        "PauseButton.png", "PauseButton.png", [this](Ref*) { handlePauseGame(); }, 0.5f, 0.5f, 0.6f, 0.6f,
        kPauseButtonPriority);
    if (!pauseButton) return;
    pauseButton->setAnchorPoint(Vec2(0.5f, 0.5f));
    pauseButton->setPosition(760, 450);
    pauseButton->setButtonGlobalZOrder(DrawOrder::kControls);
    addChild(pauseButton);
}

void GameScene::update(float dt) {
    // Tested once per frame. If a step below stops the game, the steps after it still run for this
    // frame, and the next frame returns here.
    if (state.gameStopped) return;
    outcome.checkCompleteLevel(dt);
    // The player walks before the enemies, so they are handed the player at its new place, and the
    // contact test further down compares positions from the same frame.
    motion.playerMove(dt);
    motion.playerMoveSoundRun();
    moveEnemy(dt, state.tileGrid, state.bomberPlayer);
    blasts.checkExplodeObject(dt);
    checkPlayerCollideEnemy(dt);
    blasts.moveBomb(dt);
    checkPlayerHitPowerUp(dt);
}

void GameScene::moveEnemy(float dt, TileGrid& board, BomberPlayer* player) {
    for (BaseEnemy* enemy : state.enemies) {
        enemy->enemyMove(dt, board, player);
        // Carried out before the next enemy moves, so that a later enemy meets the board as this
        // one left it, for example without a bomb that has just been eaten. The draw order is
        // refreshed after that.
        carryOutRequests();
        enemy->updateGlobalZOrder();
    }
}

void GameScene::carryOutRequests() {
    using Kind = BoardRequests::Request::Kind;
    for (const BoardRequests::Request& request : requests.take()) {
        switch (request.kind) {
        case Kind::EatBomb: blasts.handleBombEatenByEnemy(request.cell); break;
        case Kind::KickBomb: blasts.handleBombKickedByEnemy(request.cell, request.direction); break;
        case Kind::BulletHitsBomb: blasts.handleBombCollideEnemyBulletByIndex(request.cell); break;
        // Several hits posted together cost one life, since the first one raises the protection
        // that handlePlayerDie checks.
        case Kind::HitPlayer: handlePlayerDie(); break;
        }
    }
}

bool GameScene::isEnemyBulletCollideExplosion(const EnemyBaseBullet* bullet) const {
    return blasts.isInBlast(bullet->getBulletRect());
}

void GameScene::handlePauseGame() {
    // A level that is already stopped ignores the request, so a second press, or the back key
    // under the how-to card, does not open the pause popup on top.
    if (state.gameStopped) return;
    state.gameStopped = true;
    pauseLevelObjects();
    session.getScreens().showPause(*this);
    AudioEngine::getInstance().pauseAllEffects();
}

// Leaves `state.gameStopped` alone: the callers in this class set it themselves before they call.
// Enemies and bombs are paused one by one besides the layer, so a new kind of moving object needs
// its own line here and a matching one in handleUnpauseGame.
void GameScene::pauseLevelObjects() {
    pause();
    for (BaseEnemy* enemy : state.enemies) enemy->pause();
    for (Bomb* bomb : state.bombs->getBombPool()) bomb->pause();
}

void GameScene::handleUnpauseGame() {
    // Clearing the flag is what lets update run its steps again; resuming the layer alone would
    // leave each frame returning at once. The calls below need a player, so this may run only on a
    // level whose build got that far.
    state.gameStopped = false;
    AudioEngine::getInstance().resumeAllEffects();
    resume();
    state.bomberPlayer->pauseBomberPlayer();
    blasts.resumeBombs();
    for (BaseEnemy* enemy : state.enemies) enemy->resume();
}

void GameScene::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) return;
    // The session's screens are offered the key first, and the level pauses only when they decline
    // it.
    if (!session.getScreens().passBackKey(*this, session.isPlaying())) handlePauseGame();
}

void GameScene::onEnter() {
    Layer::onEnter();
    holdAreaPictures();
    // Registered at each entrance and removed at each exit, so the back key reaches the level only
    // while it is on stage.
    Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(keyboardListener.get(),
                                                                                   kBackKeyPriority);
}

void GameScene::onExit() {
    Director::getInstance().getEventDispatcher().removeEventListener(keyboardListener.get());
    Layer::onExit();
}

void GameScene::initSteeringControls() {
    // The stick, the pad and the keyboard share these handlers, so the motion receives the same
    // two commands whichever of them is used.
    const SteeringHandlers steering{
        [this](float angle, bool isNewTouch) { motion.receiveJoystickCommand(angle, isNewTouch); },
        [this] { motion.pausePlayerMove(); }};
    joystick = Joystick::create(steering);
    if (joystick) {
        joystick->setJoystick(kSteeringRest);
        addChild(joystick, static_cast<int>(DrawOrder::kControls));
        joystick->setJoystickGlobalZOrder(DrawOrder::kControls);
    }
    fourDirButton = FourDirButton::create(1, kPadPriority, steering);
    if (fourDirButton) {
        // The scale brings the pad to 191 units wide whatever the size of its picture: one 382
        // wide would get 0.5.
        fourDirButton->setBtnScale(kPadWidth / fourDirButton->getOriginalSize().width);
        fourDirButton->setPosition(kSteeringRest);
        fourDirButton->setBtnOpacity(kPadOpacity);
        fourDirButton->setButtonGlobalZOrder(DrawOrder::kControls);
        addChild(fourDirButton);
    }
    // Comes after both controls are made, because setControlMethod acts on those that exist at the
    // time of the call.
    setControlMethod(KeyValueStore::getInstance().getIntegerForKey(SavedKeys::CONTROL_METHOD));
    // The desktop's keys steer whichever control is shown.
    addChild(KeyboardSteering::create(steering, bombButton, explodeButton));
}

void GameScene::setControlMethod(int method) {
    SavedKeys::writeAndFlush(SavedKeys::CONTROL_METHOD, method);
    if (method != SavedKeys::CONTROL_BY_PAD && method != SavedKeys::CONTROL_BY_JOYSTICK) return;
    const bool byJoystick = method == SavedKeys::CONTROL_BY_JOYSTICK;
    if (joystick) {
        joystick->setVisible(byJoystick);
        joystick->setEnabled(byJoystick);
    }
    // The unused pad is hidden, disabled and also moved to the parking position. Choosing it again
    // undoes all three and brings it back to (105, 110).
    if (fourDirButton) {
        fourDirButton->setVisible(!byJoystick);
        fourDirButton->setPosition(byJoystick ? kParkingPosition : kSteeringRest);
        fourDirButton->setEnabled(!byJoystick);
    }
}

// ---- quantities, pick-ups, shield and hits ----

namespace {

constexpr float kShieldSeconds = 15;
constexpr const char* kShieldTimer = "PlayerShieldActivate";
constexpr const char* kLivesIndicatorTimer = "finishPlayerLivesIndicating";
constexpr const char* kProtectionTimer = "playerFinishExplosionProof";
// The lives indicator over a hit player shows for two one-second ticks.
constexpr float kLivesIndicatorSeconds = 2;
// A hit player stands frozen this long, and cannot be hurt again until the second.
constexpr float kFrozenSeconds = 0.3f;
constexpr float kProtectedSeconds = 0.5f;
constexpr float kProtectionTick = 0.1f;
constexpr int kTimeItemSeconds = 30;
constexpr const char* kEatItemSound = "Audio/eat_item.wav";

constexpr int kBombButtonPriority = -1000;
const Vec2 kBombButtonPos(710, 85);
constexpr unsigned char kBombButtonOpacity = 200;
const Vec2 kExplodeButtonPos(720, 200);
constexpr unsigned char kExplodeButtonOpacity = 180;

}  // namespace

void GameScene::initBombButtons() {
    bombButton = MButton::createButtonWithFrameName(
        "bomb_button.png", "bomb_button.png", [this](Ref*) { blasts.putBombCommand(); }, 0.75f, 0.85f, kBombButtonPriority);
    addBombButton(bombButton, kBombButtonPos, kBombButtonOpacity);
    explodeButton = MButton::createButtonWithFrameName(
        "bomb_control.png", "bomb_control.png", [this](Ref*) { blasts.explodeCommand(); }, 0.6f, 0.7f, kBombButtonPriority);
    addBombButton(explodeButton, kExplodeButtonPos, kExplodeButtonOpacity);
    // The button is made even without the power-up and merely hidden. Picking up or losing remote
    // detonation then flips its visibility, which KeyboardSteering also reads to decide whether
    // its keys may press it.
    if (explodeButton) explodeButton->setVisible(state.controlBombEnable);
}

void GameScene::addBombButton(MButton* button, const Vec2& position, unsigned char opacity) {
    // A button that could not be made stays null and the level goes on, which is why later uses of
    // explodeButton test it first.
    if (!button) return;
    button->setPosition(position);
    button->setOpacity(opacity);
    button->setButtonGlobalZOrder(DrawOrder::kControls);
    addChild(button);
}

void GameScene::startShield() {
    // Armour taken while the shield is on starts the full time again and does not add to it: a
    // second one at 10 seconds ends the shield at about 25, not 30.
    shieldTime = 0;
    state.bomberPlayer->activateShield();
    restartTimer(kShieldTimer, [this](float dt) { PlayerShieldActivate(dt); });
}

// A timer scheduled again under its key keeps its old phase: a count that
// starts over must start its seconds over too.
void GameScene::restartTimer(const char* key, const std::function<void(float)>& tick) {
    unschedule(key);
    schedule(tick, 1.0f, key);
}

void GameScene::turnOnArmor() {
    state.armorEnable = true;
    startShield();
    hud.showIcon(LevelHud::Icon::Armor, true);
}

void GameScene::PlayerShieldActivate(float dt) {
    shieldTime += dt;
    // With one-second ticks the count reaches 14 at the fourteenth and returns here; the fifteenth
    // goes on and ends the shield.
    if (shieldTime < kShieldSeconds) return;
    // This flag, not the shield drawn on the player, is what handlePlayerDie tests, so hits count
    // again from here.
    state.armorEnable = false;
    shieldTime = 0;
    state.bomberPlayer->deactivateShield();
    unschedule(kShieldTimer);
    hud.showIcon(LevelHud::Icon::Armor, false);
}

void GameScene::checkPlayerCollideEnemy(float) {
    const Rect playerRect = state.bomberPlayer->getSmallBomberPlayerRect();
    for (const BaseEnemy* enemy : state.enemies) {
        // No early exit is needed when several enemies overlap the player: the first contact sets
        // the protection, and handlePlayerDie returns at once for the rest.
        if (playerRect.intersectsRect(enemy->getSmallEnemyRect())) handlePlayerDie();
    }
}

void GameScene::checkPlayerHitPowerUp(float) {
    const Vec2 centre = state.bomberPlayer->getPosition();
    // Items are gathered first and removed afterwards, because erasing from the list while looping
    // over it would invalidate the loop's iterators.
    std::vector<PlayerPowerUp*> collected;
    for (PlayerPowerUp* item : state.activePowerUps) {
        if (item->getPowerUpRect().containsPoint(centre)) collected.push_back(item);
    }
    for (PlayerPowerUp* item : collected) {
        // The item leaves the active list before its effect is applied, so the next frame cannot
        // take it again. Applying an effect must not remove other gathered items from this list,
        // or the find would return end and the erase would be invalid.
        state.activePowerUps.erase(std::find(state.activePowerUps.begin(), state.activePowerUps.end(), item));
        // The type is read before the item is deactivated.
        handlePlayerHitPowerUP(item->getPowerUpType());
        item->deActivatePowerUp();
    }
}

void GameScene::handlePlayerHitPowerUP(PowerUpType type) {
    switch (type) {
    case PU_ARMOR: turnOnArmor(); break;
    case PU_BOMB:
        ++state.bombQuantity;
        hud.showBombs();
        break;
    case PU_CONTROL:
        state.controlBombEnable = true;
        if (explodeButton) explodeButton->setVisible(true);
        hud.showIcon(LevelHud::Icon::Control, true);
        break;
    case PU_KICK:
        state.kickBombEnable = true;
        // Kicking is recorded both in `state` and on the player; the two change together here and
        // in reducePlayerSkill.
        state.bomberPlayer->setCanKickBomb(true);
        hud.showIcon(LevelHud::Icon::Kick, true);
        break;
    case PU_LIFE:
        ++state.lifeQuantity;
        hud.showLives();
        break;
    case PU_POWER:
        ++state.powerQuantity;
        hud.showPower();
        break;
    case PU_SPEED:
        ++state.speedQuantity;
        hud.showSpeed();
        // Receives the new total of speed steps, not the one step just gained.
        state.bomberPlayer->setBomberPlayerSpeedByStep(state.speedQuantity);
        break;
    // The clock shows the new time at its next tick.
    case PU_TIME: state.timeLeft += kTimeItemSeconds; break;
    case PU_KEY:
        state.keyFound = true;
        // The door's picture is swapped at once, so the exit door must already be set in `state`
        // when a key can be taken.
        state.exitDoor->setSpriteFrame("door_on.png");
        hud.showIcon(LevelHud::Icon::Key, true);
        break;
    case PU_GOLD:
        state.goldQuantity = SavedKeys::addWithinRange(SavedKeys::GOLD_QUANTITY, state.goldQuantity, 1);
        break;
    }
    // Reached from each case through its break, so one pick-up plays one sound whatever its type.
    AudioEngine::getInstance().playEffect(kEatItemSound, false, 1, 0, 1);
}

void GameScene::handlePlayerDie() {
    // Both flags block the hit before anything changes: no life, no skill and no timer is touched.
    // Callers can therefore report hits freely, even several in one frame.
    if (state.playerExplosionProof || state.armorEnable) return;
    state.bomberPlayer->setPlayerTemporaryDeathStatus(true);
    // Raised before the rest of the hit is worked out; playerFinishExplosionProof lowers it when
    // lives remain.
    state.playerExplosionProof = true;
    state.lifeQuantity -= 1;
    hud.showLives();
    reducePlayerSkill();
    state.bomberPlayer->getRemainLiveLabel()->setString(std::to_string(state.lifeQuantity));
    state.bomberPlayer->getRemainLiveIndicator()->setVisible(true);
    livesIndicatorTime = 0;
    // The indicator stays up for two seconds but protection ends after half a second, so a new hit
    // can land while it still shows. Restarting gives the new count its full two ticks.
    restartTimer(kLivesIndicatorTimer, [this](float dt) { finishPlayerLivesIndicating(dt); });
    // The life is already taken: a player hit with 2 lives has 1 and plays on, while one hit with
    // 1 has 0 and goes on to the game over.
    if (state.lifeQuantity > 0) {
        explosionProofTime = 0;
        // Plain scheduling is enough here, as playerFinishExplosionProof drops this timer before
        // it lets another hit through.
        schedule([this](float dt) { playerFinishExplosionProof(dt); }, kProtectionTick, kProtectionTimer);
        return;
    }
    // No protection timer is started on this path, so the player stays marked as protected while
    // the game over is handled.
    state.gameStopped = true;
    state.bomberPlayer->playerDying();
    outcome.handleGameOver(OVER_LIVES);
}

void GameScene::reducePlayerSkill() {
    // Each skill is checked first, so the HUD and the button change only for what is really lost.
    // Armour needs no branch, since a player wearing it never gets past the check in
    // handlePlayerDie.
    if (state.controlBombEnable) {
        state.controlBombEnable = false;
        if (explodeButton) explodeButton->setVisible(false);
        hud.showIcon(LevelHud::Icon::Control, false);
    }
    if (state.bomberPlayer->getCanKickBomb()) {
        state.kickBombEnable = false;
        state.bomberPlayer->setCanKickBomb(false);
        hud.showIcon(LevelHud::Icon::Kick, false);
    }
}

void GameScene::finishPlayerLivesIndicating(float dt) {
    livesIndicatorTime += dt;
    if (livesIndicatorTime < kLivesIndicatorSeconds) return;
    unschedule(kLivesIndicatorTimer);
    state.bomberPlayer->getRemainLiveIndicator()->setVisible(false);
    livesIndicatorTime = 0;
}

void GameScene::playerFinishExplosionProof(float dt) {
    // Time spent stopped does not count towards the freeze or the protection.
    if (state.gameStopped) return;
    explosionProofTime += dt;
    // With ticks of about 0.1 seconds the freeze lifts at the third and the protection ends at the
    // fifth, which leaves the player some 0.2 seconds to walk clear before the next hit counts.
    if (state.bomberPlayer->getPlayerTemporaryDeathStatus() && explosionProofTime >= kFrozenSeconds) {
        state.bomberPlayer->setPlayerTemporaryDeathStatus(false);
    }
    if (explosionProofTime < kProtectedSeconds) return;
    unschedule(kProtectionTimer);
    state.playerExplosionProof = false;
}
