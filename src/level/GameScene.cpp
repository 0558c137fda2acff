#include "src/level/GameScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"
#include "src/board/DrawOrder.h"
#include "src/board/Environment.h"
#include "src/board/ParkingPosition.h"
#include "src/bombs/Bomb.h"
#include "src/bombs/BombPool.h"
#include "src/controls/FourDirButton.h"
#include "src/controls/Joystick.h"
#include "src/controls/MButton.h"
#include "src/enemies/BaseEnemy.h"
#include "src/enemies/EnemyBaseBullet.h"
#include "src/enemies/EnemyFactory.h"
#include "src/frontend/PopupGame.h"
#include "src/frontend/TableMenuScene.h"
#include "src/level/KeyboardSteering.h"
#include "src/level/LevelFileReader.h"
#include "src/level/RandomSeed.h"
#include "src/levelrules/LevelKeys.h"
#include "src/player/BomberPlayer.h"
#include "src/player/PlayerPowerUp.h"
#include "src/services/CallBackNativeAd.h"
#include "src/services/SavedKeys.h"

using namespace engine;

namespace {

constexpr float kTile = GameUtility::kTileSize;
constexpr int kRows = kBoardRowCount;
constexpr int kAdditionTile = 21;

constexpr int kBackKeyPriority = -20;

// Random enemies keep this far from the player's start.
constexpr float kEnemyStartDistance = 160;
// A boss keeps up to this many free cells each way around it.
constexpr int kBossFreeReach = 2;
// The camera shows at most this much beyond either end of the used board.
constexpr float kCameraMargin = 180;

constexpr const char* kFont = "fonts/HoboStd.ttf";
constexpr float kHudFontSize = 48;
constexpr float kHudHeight = 30;
constexpr float kHudY = 465;
constexpr int kPauseButtonPriority = -2000;

constexpr const char* kLevelMusic = "Audio/bg_music_main.mp3";
constexpr const char* kFootsteps = "Audio/move.wav";

// Steering: where the stick and the pad rest, the pad's size and place in
// the touch order, and the stored choice between them.
const Vec2 kSteeringRest(105, 110);
constexpr float kPadWidth = 191;
constexpr float kPadOpacity = 200;
constexpr int kPadPriority = -999;
constexpr int kControlByPad = 0;
constexpr int kControlByJoystick = 1;
// A joystick turning by less than this is still the same command.
constexpr float kSmallestTurn = 1;

// Corner sliding: how far off the blocking cell's middle line the player must
// be, and how close to the free line it is put on it.
constexpr float kSlideReach = 4;
constexpr float kSlideSnap = 1;
// The tile and bomb tests look one cell ahead of the player's cell: a longer
// step than half a tile could carry it past them, through a wall and off the
// board, whatever speed a save file holds.
constexpr float kLongestStep = kTile / 2;

// One row of the walking table: the axis and sign of travel, the three tiles
// ahead (relative to the player's cell), the bomb cell ahead, and the way to
// slide on either side of a blocking cell.
struct Mover {
    bool horizontal;
    float sign;
    Vec2 tiles[3];
    Vec2 bomb;
    moveDirection plusSide;
    moveDirection minusSide;
};

const Mover kMovers[4] = {
    {true, 1, {Vec2(1, -1), Vec2(1, 0), Vec2(1, 1)}, Vec2(1, 0), DIR_UP, DIR_DOWN},
    {false, 1, {Vec2(-1, 1), Vec2(0, 1), Vec2(1, 1)}, Vec2(0, 1), DIR_RIGHT, DIR_LEFT},
    {true, -1, {Vec2(-1, -1), Vec2(-1, 0), Vec2(-1, 1)}, Vec2(-1, 0), DIR_UP, DIR_DOWN},
    {false, -1, {Vec2(-1, -1), Vec2(0, -1), Vec2(1, -1)}, Vec2(0, -1), DIR_RIGHT, DIR_LEFT},
};

bool isWalkingDirection(moveDirection direction) { return direction >= DIR_RIGHT && direction <= DIR_DOWN; }

// A sprite of the frame, or a sprite without a picture when the frame is not
// loaded: a missing decoration never stops a level.
Sprite* frameSprite(const char* frame) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : Sprite::create();
}

std::string clockText(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%i:%02i", seconds / 60, seconds % 60);
    return text;
}

bool contains(const std::vector<Environment*>& tiles, const Environment* tile) {
    return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

void addOnce(std::vector<Environment*>& tiles, Environment* tile) {
    if (!contains(tiles, tile)) tiles.push_back(tile);
}

}  // namespace

// ---- the level layer's life ----

LevelSession& GameScene::sharedSession() {
    static LevelSession frontEnd;
    return frontEnd;
}

GameScene::GameScene(LevelSession& levelSession) : session(levelSession) {}

Scene* GameScene::createScene(LevelSession& session) {
    Scene* scene = Scene::create();
    GameScene* level = currentOrEmpty(session);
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
    if (levelBuilt) resetPlayerPropertyAndSaveGoldEarn();
    cameraFollow.reset();
    bombs.reset();
    gameUtility.reset();
    collidedTiles.clear();
}

void GameScene::failBuild(const std::string& reason) { session.failBuild(reason); }

bool GameScene::initScene() {
    RandomSeed::seedLevel();
    boardLayer = Node::create();
    addChild(boardLayer);
    gameUtility = GameUtility::create(boardLayer);
    bombs = std::make_unique<BombPool>(
        *boardLayer, *gameUtility,
        BlastHandlers{[this](Bomb* bomb) { handleBombExploding(bomb); }, [this](Bomb* bomb) { handleBombExploded(bomb); }});
    loadPlayerProperty();
    if (!initLayoutAndEnemy()) return false;
    initGameLabel();
    initButton();
    if (!initBomberPlayer()) return false;
    initCameraFollow();
    startLevelClock();
    AudioEngine::getInstance().playBackgroundMusic(kLevelMusic, true);
    CallBackNativeAd::getInstance()->loadAdFullScreen();
    CallBackNativeAd::getInstance()->hideAdBanner();
    levelBuilt = true;
    return true;
}

// ---- saved quantities ----

void GameScene::loadPlayerProperty() {
    goldQuantity = KeyValueStore::getInstance().getIntegerForKey(SavedKeys::GOLD_QUANTITY);
    bombQuantity = SavedKeys::readAtLeastBase(SavedKeys::BOMB_QUANTITY);
    powerQuantity = SavedKeys::readAtLeastBase(SavedKeys::POWER_QUANTITY);
    speedQuantity = SavedKeys::readAtLeastBase(SavedKeys::SPEED_QUANTITY);
    lifeQuantity = SavedKeys::readAtLeastBase(SavedKeys::LIFE_QUANTITY);
    timeLeft = SavedKeys::readAtLeastBase(SavedKeys::TIME_QUANTITY);
    armorEnable = SavedKeys::readFlag(SavedKeys::ARMOR_ENABLE);
    kickBombEnable = SavedKeys::readFlag(SavedKeys::KICK_BOMB_ENABLE);
    controlBombEnable = SavedKeys::readFlag(SavedKeys::CONTROL_BOMB_ENABLE);
}

void GameScene::resetPlayerPropertyAndSaveGoldEarn() {
    KeyValueStore& store = KeyValueStore::getInstance();
    for (const char* key : SavedKeys::PURCHASE_KEYS) store.setIntegerForKey(key, 0);
    store.setIntegerForKey(SavedKeys::GOLD_QUANTITY, goldQuantity);
    store.flush();
}

// ---- building the board ----

bool GameScene::initLayoutAndEnemy() {
    const int area = levelrules::LevelKeys::areaOfLevel(session.getLevelNumber());
    const std::string background = "Images/BgArea" + std::to_string(area) + ".jpg";
    if (Sprite* picture = Sprite::create(background)) {
        picture->setScale(Director::kDesignWidth / picture->getContentSize().width,
                          Director::kDesignHeight / picture->getContentSize().height);
        picture->setAnchorPoint(Vec2(0, 0));
        picture->setPosition(0, 0);
        picture->setGlobalZOrder(DrawOrder::kBackground);
        addChild(picture);
    }
    return initGameLevelProperty();
}

bool GameScene::initGameLevelProperty() {
    levelrules::LevelValues values;
    levelrules::TileLayout layout;
    std::string error;
    if (!LevelFileReader::read(session.getLevelNumber(), values, layout, error)) {
        failBuild(error);
        return false;
    }
    levelColumns = values.levelColumns;
    std::array<int, 9> itemCounts{};
    std::copy(values.powerUpCounts.begin(), values.powerUpCounts.end(), itemCounts.begin());
    itemCounts.back() = values.goldCount;

    initBackGroundTile(values.floorTypeA, values.floorTypeB);
    initFixedPosTile(layout);
    initExitDoor();
    initBomberPlayerPos(values.startCode);
    if (!initEnemy(values)) return false;
    initRandomTile(values.randomTileCount, values.randomTileType);
    initPlayerPowerUp(itemCounts);
    return true;
}

void GameScene::addTileToBoard(Environment* tile, float globalZOrder) {
    tile->setAnchorPoint(Vec2(0.5f, 0));
    const float frameWidth = tile->getContentSize().width;
    if (frameWidth > 0) tile->setEnvironmentSize(kTile / frameWidth);
    tile->setGlobalZOrder(globalZOrder);
    boardLayer->addChild(tile);
}

void GameScene::initBackGroundTile(int typeA, int typeB) {
    const PositionTable& positions = gameUtility->getTilePosArr();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < levelColumns; ++column) {
            const int type = ((column ^ row) % 2 == 0) ? typeA : typeB;
            addTileToBoard(Environment::create(type, Vec2(column, row), positions), DrawOrder::kFloor);
        }
    }
}

void GameScene::initFixedPosTile(const levelrules::TileLayout& layout) {
    const PositionTable& positions = gameUtility->getTilePosArr();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kBoardColumnCount; ++column) {
            const int type = layout.type({column, row});
            Environment* tile = Environment::create(type, Vec2(column, row), positions);
            const float z = type == kAdditionTile ? DrawOrder::kFlatTile
                                                   : static_cast<float>(gameUtility->getTileGlobalZOrderByRowIndex(row));
            addTileToBoard(tile, z);
            tileGrid[column][row] = tile;
        }
    }
}

void GameScene::initExitDoor() {
    const int column = levelColumns - 2;
    int row = std::rand() % kRows;
    while (tileGrid[column][row]->getEnvironmentType() != ENV_EMPTY) row = std::rand() % kRows;
    exitDoor = frameSprite("door_off.png");
    const float width = exitDoor->getContentSize().width;
    if (width > 0) exitDoor->setScale(kTile / width);
    const Vec2 centre = gameUtility->getBomberPlayerPosArr()[column][row];
    exitDoor->setPosition(centre);
    exitDoor->setGlobalZOrder(DrawOrder::kDoor);
    boardLayer->addChild(exitDoor);
    exitDoorRect = Rect(centre.x - kTile / 2, centre.y - kTile / 2, kTile, kTile);
}

void GameScene::initBomberPlayerPos(int code) {
    playerStartPos = gameUtility->getBomberPlayerPosArr()[code / 100][code % 100];
}

bool GameScene::initEnemy(const levelrules::LevelValues& values) {
    for (int slot = 0; slot < levelrules::LevelKeys::kEnemySlotCount; ++slot) {
        const levelrules::EnemySlot& enemySlot = values.slots[slot];
        if (!enemySlot.placesEnemies()) continue;
        for (int i = 0; i < enemySlot.quantity; ++i) {
            BaseEnemy* enemy = EnemyFactory::createEnemy(enemySlot.kind);
            if (!enemy) {
                failBuild(levelrules::LevelKeys::enemyType(slot + 1) + ": the pictures of enemy kind " +
                          std::to_string(enemySlot.kind) + " are not loaded");
                return false;
            }
            Vec2 position;
            if (enemySlot.hasRandomCells()) {
                position = getPosForEnemy();
            } else {
                const levelrules::Cell cell = enemySlot.cell();
                position = gameUtility->getBomberPlayerPosArr()[cell.column][cell.row];
                Environment* tile = tileGrid[cell.column][cell.row];
                if (tile->getEnvironmentType() != ENV_EMPTY) tile->setEnvironmentType(ENV_EMPTY);
            }
            enemy->setPosition(position);
            enemy->setMaxHealth(enemySlot.health);
            enemy->setHealthRemaining(enemySlot.health);
            enemy->updateLivesQuantity();
            enemy->starting();
            enemy->updateGlobalZOrder();
            boardLayer->addChild(enemy);
            enemies.push_back(enemy);
        }
    }
    return true;
}

Vec2 GameScene::getPosForEnemy() {
    const PositionTable& centres = gameUtility->getBomberPlayerPosArr();
    while (true) {
        const int column = std::rand() % levelColumns;
        const int row = std::rand() % kRows;
        const Vec2& centre = centres[column][row];
        if (centre.distance(playerStartPos) >= kEnemyStartDistance &&
            tileGrid[column][row]->getEnvironmentType() == ENV_EMPTY) {
            return centre;
        }
    }
}

void GameScene::initRandomTile(int count, int type) {
    std::vector<Environment*> candidates = getAvailableEmptyTileArray();
    const int placed = std::min(count, static_cast<int>(candidates.size()));
    for (int n = 0; n < placed; ++n) {
        const int i = std::rand() % static_cast<int>(candidates.size());
        candidates[i]->setEnvironmentType(type);
        candidates.erase(candidates.begin() + i);
    }
}

std::vector<Environment*> GameScene::getAvailableEmptyTileArray() {
    std::vector<Environment*> collected;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < levelColumns; ++column) {
            if (tileGrid[column][row]->getEnvironmentType() == ENV_EMPTY) collected.push_back(tileGrid[column][row]);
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

Environment* GameScene::tileAt(const Vec2& position) const {
    return tileGrid[static_cast<int>(position.x / kTile)][static_cast<int>(position.y / kTile)];
}

Environment* GameScene::getUsedEmptyTilePosByDoor() { return tileAt(exitDoor->getPosition()); }

std::vector<Environment*> GameScene::getUsedEmptyTileByEnemy() {
    std::vector<Environment*> kept;
    for (const BaseEnemy* enemy : enemies) {
        Environment* own = tileAt(enemy->getPosition());
        addOnce(kept, own);
        const int column = static_cast<int>(own->getIndexInBoard().x);
        const int row = static_cast<int>(own->getIndexInBoard().y);
        const int type = enemy->getEnemyType();
        if (type < BaseEnemy::kBossTypeFirst || type > BaseEnemy::kBossTypeLast) continue;
        // Up to two free cells each way, stopping at the first that is not
        // empty and never past the used board.
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : steps) {
            for (int reach = 1; reach <= kBossFreeReach; ++reach) {
                const int c = column + step[0] * reach;
                const int r = row + step[1] * reach;
                if (c < 0 || c > levelColumns - 1 || r < 0 || r > kRows - 1) break;
                if (tileGrid[c][r]->getEnvironmentType() != ENV_EMPTY) break;
                addOnce(kept, tileGrid[c][r]);
            }
        }
    }
    return kept;
}

std::vector<Environment*> GameScene::getUsedEmptyTileByPlayer() {
    Environment* start = tileAt(playerStartPos);
    const int column = static_cast<int>(start->getIndexInBoard().x);
    const int row = static_cast<int>(start->getIndexInBoard().y);
    std::vector<Environment*> kept = {start};
    const int neighbours[4][2] = {{column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}};
    for (const auto& cell : neighbours) {
        Environment* tile = tileGrid[cell[0]][cell[1]];
        if (tile->getEnvironmentType() == ENV_EMPTY) kept.push_back(tile);
    }
    return kept;
}

void GameScene::initPlayerPowerUp(const std::array<int, 9>& counts) {
    std::vector<Environment*> candidates;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < levelColumns; ++column) {
            if (tileGrid[column][row]->getExplosiveStatus()) candidates.push_back(tileGrid[column][row]);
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

void GameScene::placePowerUp(PowerUpType type, std::vector<Environment*>& candidates) {
    const int i = std::rand() % static_cast<int>(candidates.size());
    const Vec2 cell = candidates[i]->getIndexInBoard();
    const int column = static_cast<int>(cell.x);
    const int row = static_cast<int>(cell.y);
    PlayerPowerUp* item = PlayerPowerUp::create(type);
    item->setIndexInBoard(cell);
    item->setPosition(gameUtility->getBomberPlayerPosArr()[column][row]);
    // Behind the tile of its row, which hides it until a blast breaks the tile.
    item->setGlobalZOrder(static_cast<float>(gameUtility->getTileGlobalZOrderByRowIndex(row) + DrawOrder::kItemBelowRow));
    boardLayer->addChild(item);
    powerUps.push_back(item);
    candidates.erase(candidates.begin() + i);
}

// ---- status bar, controls, player and camera ----

void GameScene::initGameLabel() {
    hudBar = frameSprite("game_label_bg.png");
    const Size bar = hudBar->getContentSize();
    if (bar.height > 0) hudBar->setScale(kHudHeight / bar.height);
    hudBar->setAnchorPoint(Vec2(0, 0.5f));
    hudBar->setPosition((Director::kDesignWidth - bar.width * hudBar->getScale()) / 2, kHudY);
    hudBar->setGlobalZOrder(DrawOrder::kHud);
    addChild(hudBar);

    const Vec2 left(0, 0.5f);
    addLabelToBar(livesLabel, lifeQuantity, left, 0.058f);
    addLabelToBar(bombLabel, bombQuantity, left, 0.189f);
    addLabelToBar(powerLabel, powerQuantity, left, 0.315f);
    addLabelToBar(speedLabel, speedQuantity, left, 0.445f);
    addLabelToBar(timeLabel, timeLeft, Vec2(0.5f, 0.5f), 0.94f);
    timeLabel->setString(clockText(timeLeft));

    addIconToBar(keyIcon, "pu_key_label.png", 0.578f);
    addIconToBar(controlIcon, controlBombEnable ? "power_up_control.png" : "pu_control_label.png", 0.648f);
    addIconToBar(kickIcon, kickBombEnable ? "power_up_kick.png" : "pu_kick_label.png", 0.719f);
    addIconToBar(armorIcon, armorEnable ? "power_up_armor.png" : "pu_armor_label.png", 0.789f);
}

void GameScene::addLabelToBar(TextLabel*& label, int value, const Vec2& anchor, float x) {
    const Size bar = hudBar->getContentSize();
    label = TextLabel::createWithTTF(std::to_string(value), kFont, kHudFontSize);
    label->setColor(Color3B{0, 0, 0});
    label->setAnchorPoint(anchor);
    label->setPosition(x * bar.width, bar.height / 2 - 7);
    label->setGlobalZOrder(DrawOrder::kHudContent);
    hudBar->addChild(label);
}

void GameScene::addIconToBar(Sprite*& icon, const char* frame, float x) {
    const Size bar = hudBar->getContentSize();
    icon = frameSprite(frame);
    const float height = icon->getContentSize().height;
    if (height > 0) icon->setScale(bar.height / height);
    icon->setAnchorPoint(Vec2(0.5f, 0.5f));
    icon->setPosition(x * bar.width, 0.5f * bar.height);
    icon->setGlobalZOrder(DrawOrder::kHudContent);
    hudBar->addChild(icon);
}

void GameScene::initButton() {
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

bool GameScene::initBomberPlayer() {
    bomberPlayer = BomberPlayer::create(*gameUtility);
    if (!bomberPlayer) {
        failBuild("the player's picture Player_Down_1.png is not loaded");
        return false;
    }
    bomberPlayer->setPosition(playerStartPos);
    bomberPlayer->updateGlobalZOrder();
    boardLayer->addChild(bomberPlayer);
    bomberPlayer->setCanKickBomb(kickBombEnable);
    bomberPlayer->setBomberPlayerSpeedByStep(speedQuantity);
    if (armorEnable) startShield();
    return true;
}

void GameScene::initCameraFollow() {
    const Rect world(-kCameraMargin, 0, levelColumns * kTile + 2 * kCameraMargin, Director::kDesignHeight);
    cameraFollow = Follow::create(bomberPlayer, world);
    boardLayer->runAction(cameraFollow.get());
}

// ---- play ----

void GameScene::update(float dt) {
    if (gameStopped) return;
    checkCompleteLevel(dt);
    playerMove(dt);
    playerMoveSoundRun();
    moveEnemy(dt, tileGrid, bomberPlayer);
    checkExplodeObject(dt);
    checkPlayerCollideEnemy(dt);
    moveBomb(dt);
    checkPlayerHitPowerUp(dt);
}

void GameScene::playerMoveSoundRun() {
    if (!bomberPlayer->getPlayerRunningStatus()) {
        playerMoveSoundStop();
        return;
    }
    if (moveSoundPlaying) return;
    moveSoundId = AudioEngine::getInstance().playEffect(kFootsteps, true, 1, 0, 1);
    moveSoundPlaying = true;
}

void GameScene::playerMoveSoundStop() {
    AudioEngine::getInstance().stopEffect(moveSoundId);
    moveSoundPlaying = false;
}

void GameScene::moveEnemy(float dt, TileGrid& board, BomberPlayer* player) {
    for (BaseEnemy* enemy : enemies) {
        enemy->enemyMove(dt, board, player);
        enemy->updateGlobalZOrder();
    }
}

void GameScene::handlePauseGame() {
    if (gameStopped) return;
    gameStopped = true;
    pauseLevelObjects();
    PopupGame* popup = PopupGame::create(POPUP_PAUSE);
    popup->setPosition(0, 0);
    addChild(popup);
    AudioEngine::getInstance().pauseAllEffects();
}

void GameScene::pauseLevelObjects() {
    pause();
    for (BaseEnemy* enemy : enemies) enemy->pause();
    for (Bomb* bomb : bombs->getBombPool()) bomb->pause();
}

void GameScene::handleUnpauseGame() {
    gameStopped = false;
    AudioEngine::getInstance().resumeAllEffects();
    resume();
    bomberPlayer->pauseBomberPlayer();
    resumeBombs();
    for (BaseEnemy* enemy : enemies) enemy->resume();
}

void GameScene::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) return;
    auto* popup = dynamic_cast<PopupGame*>(getChildByTag(POPUP_TAG));
    if (!popup) {
        handlePauseGame();
        return;
    }
    if (popup->isFinishedShow() && session.isPlaying()) popup->hidePopupGame();
}

void GameScene::onEnter() {
    Layer::onEnter();
    keyboardListener = EventListenerKeyboard::create();
    keyboardListener->onKeyReleased = [this](KeyCode key) { onKeyReleased(key); };
    Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(keyboardListener.get(),
                                                                                   kBackKeyPriority);
}

void GameScene::onExit() {
    Director::getInstance().getEventDispatcher().removeEventListener(keyboardListener.get());
    Layer::onExit();
}

// ---- steering ----

void GameScene::initSteeringControls() {
    const SteeringHandlers steering{[this](float angle, bool isNewTouch) { receiveJoystickCommand(angle, isNewTouch); },
                                    [this] { pausePlayerMove(); }};
    joystick = Joystick::create(steering);
    if (joystick) {
        joystick->setJoystick(kSteeringRest);
        addChild(joystick, static_cast<int>(DrawOrder::kControls));
        joystick->setJoystickGlobalZOrder(DrawOrder::kControls);
    }
    fourDirButton = FourDirButton::create(1, kPadPriority, steering);
    if (fourDirButton) {
        fourDirButton->setBtnScale(kPadWidth / fourDirButton->getOriginalSize().width);
        fourDirButton->setPosition(kSteeringRest);
        fourDirButton->setBtnOpacity(kPadOpacity);
        fourDirButton->setButtonGlobalZOrder(DrawOrder::kControls);
        addChild(fourDirButton);
    }
    setControlMethod(KeyValueStore::getInstance().getIntegerForKey(SavedKeys::CONTROL_METHOD));
    // The desktop's keys steer whichever control is shown.
    addChild(KeyboardSteering::create(steering, bombButton, explodeButton));
}

void GameScene::setControlMethod(int method) {
    SavedKeys::writeAndFlush(SavedKeys::CONTROL_METHOD, method);
    if (method != kControlByPad && method != kControlByJoystick) return;
    const bool byJoystick = method == kControlByJoystick;
    if (joystick) {
        joystick->setVisible(byJoystick);
        joystick->setEnabled(byJoystick);
    }
    if (fourDirButton) {
        fourDirButton->setVisible(!byJoystick);
        fourDirButton->setPosition(byJoystick ? kParkingPosition : kSteeringRest);
        fourDirButton->setEnabled(!byJoystick);
    }
}

void GameScene::receiveJoystickCommand(float angle, bool force) {
    if (!force && std::fabs(angle - lastJoystickAngle) < kSmallestTurn) return;
    setPlayerDirection(angle);
}

void GameScene::setPlayerDirection(float angle) {
    // Controls of a layer that never built a level steer nobody.
    if (!bomberPlayer) return;
    lastJoystickAngle = angle;
    bomberPlayer->setPlayerRunningStatus(true);
    // Quarters centred on the four ways; the boundaries go to right and left.
    if (angle >= -45 && angle <= 45) {
        playerDirection = DIR_RIGHT;
    } else if (angle > 45 && angle < 135) {
        playerDirection = DIR_UP;
    } else if ((angle >= 135 && angle <= 180) || (angle > -180 && angle <= -135)) {
        playerDirection = DIR_LEFT;
    } else if (angle > -135 && angle < -45) {
        playerDirection = DIR_DOWN;
    }
}

void GameScene::pausePlayerMove() {
    if (bomberPlayer) bomberPlayer->pauseBomberPlayer();
}

// ---- walking the maze ----

void GameScene::playerMove(float dt) {
    if (!bomberPlayer->getPlayerRunningStatus()) return;
    if (bomberPlayer->getPlayerDeadStatus() || bomberPlayer->getPlayerTemporaryDeathStatus()) return;
    switch (playerDirection) {
    case DIR_RIGHT: playerMoveRight(dt); break;
    case DIR_UP: playerMoveUp(dt); break;
    case DIR_LEFT: playerMoveLeft(dt); break;
    case DIR_DOWN: playerMoveDown(dt); break;
    default: break;
    }
    bomberPlayer->updateGlobalZOrder();
}

void GameScene::playerMoveRight(float dt) { movePlayerAlong(dt, DIR_RIGHT); }
void GameScene::playerMoveUp(float dt) { movePlayerAlong(dt, DIR_UP); }
void GameScene::playerMoveLeft(float dt) { movePlayerAlong(dt, DIR_LEFT); }
void GameScene::playerMoveDown(float dt) { movePlayerAlong(dt, DIR_DOWN); }

void GameScene::movePlayerAlong(float dt, moveDirection direction) {
    if (!isWalkingDirection(direction)) return;
    const bool tileHit = isBomberPlayerCollidedTile(direction);
    const bool bombHit = isBomberPlayerCollidedBomb(direction);
    const Mover& mover = kMovers[direction];
    if (!tileHit && !bombHit) {
        bomberPlayer->runBomberPlayer(direction);
        const float step = mover.sign * std::min(bomberPlayer->getBomberPlayerSpeed() * dt, kLongestStep);
        const Vec2 position = bomberPlayer->getPosition();
        bomberPlayer->setPosition(mover.horizontal ? Vec2(position.x + step, position.y)
                                                   : Vec2(position.x, position.y + step));
        return;
    }
    correctBomberPlayerPos(mover.horizontal);
    if ((tileHit && bombHit) || collidedTiles.size() >= 2) {
        bomberPlayer->runBomberPlayer(direction);
        return;
    }
    slidePlayer(dt, direction, tileHit ? collidedTiles.front()->getIndexInBoard() : blockingBombIndex);
}

// Round the corner of the one thing in the way, onto the line of the free
// row or column beside it, when the player is far enough off its middle.
void GameScene::slidePlayer(float dt, moveDirection direction, const Vec2& blockingCell) {
    const Mover& mover = kMovers[direction];
    const Vec2 blockingCentre = centreOf(blockingCell);
    const Vec2 position = bomberPlayer->getPosition();
    const float slide = mover.horizontal ? position.y : position.x;
    const float centre = mover.horizontal ? blockingCentre.y : blockingCentre.x;
    const float off = slide - centre;
    const Vec2 across = mover.horizontal ? Vec2(0, 1) : Vec2(1, 0);
    const float travel = bomberPlayer->getBomberPlayerSpeed() * dt;
    float slid = slide;
    if (off >= kSlideReach && !isBombAt(blockingCell + across)) {
        bomberPlayer->runBomberPlayer(mover.plusSide);
        const float target = centre + kTile;
        slid = slide + travel < target - kSlideSnap ? slide + travel : target;
    } else if (off <= -kSlideReach && !isBombAt(blockingCell - across)) {
        bomberPlayer->runBomberPlayer(mover.minusSide);
        const float target = centre - kTile;
        slid = slide - travel > target + kSlideSnap ? slide - travel : target;
    } else {
        bomberPlayer->runBomberPlayer(direction);
        return;
    }
    bomberPlayer->setPosition(mover.horizontal ? Vec2(position.x, slid) : Vec2(slid, position.y));
}

bool GameScene::isBombAt(const Vec2& cell) const {
    return gameUtility->isPosBombAlreadyUsedByIndex(static_cast<int>(cell.x), static_cast<int>(cell.y));
}

bool GameScene::isBomberPlayerCollidedTile(moveDirection direction) {
    tempPlayerPos = bomberPlayer->getPosition();
    const Vec2 cell = cellOf(tempPlayerPos);
    collidedTiles.clear();
    if (!isWalkingDirection(direction)) return false;
    for (const Vec2& offset : kMovers[direction].tiles) {
        const int column = static_cast<int>(cell.x + offset.x);
        const int row = static_cast<int>(cell.y + offset.y);
        // No level lets the player reach the board's edge; past it is nothing.
        if (!isCellOnBoard(column, row)) continue;
        Environment* tile = tileGrid[column][row];
        if (bomberPlayer->isCollideWithTile(tile, direction)) collidedTiles.emplace_back(tile);
    }
    return !collidedTiles.empty();
}

bool GameScene::isBomberPlayerCollidedBomb(moveDirection direction) {
    tempPlayerPos = bomberPlayer->getPosition();
    if (!isWalkingDirection(direction)) return false;
    const Mover& mover = kMovers[direction];
    const Vec2 next = cellOf(tempPlayerPos) + mover.bomb;
    if (!isBombAt(next)) return false;
    const Vec2 nextCentre = centreOf(next);
    const float gap = mover.horizontal ? mover.sign * (nextCentre.x - tempPlayerPos.x)
                                       : mover.sign * (nextCentre.y - tempPlayerPos.y);
    if (gap > static_cast<float>(gameUtility->getTileSize())) return false;
    blockingBombIndex = next;
    if (bomberPlayer->getCanKickBomb()) kickBombAt(next, direction);
    return true;
}

void GameScene::kickBombAt(const Vec2& cell, moveDirection direction) {
    for (auto bomb = activeBombs.rbegin(); bomb != activeBombs.rend(); ++bomb) {
        if ((*bomb)->getIndexPos() != cell) continue;
        (*bomb)->bombMoveCommand(direction);
        return;
    }
}

void GameScene::correctBomberPlayerPos(bool horizontal) {
    const Vec2 position = bomberPlayer->getPosition();
    const Vec2 centre = centreOf(cellOf(position));
    bomberPlayer->setPosition(horizontal ? Vec2(centre.x, position.y) : Vec2(position.x, centre.y));
}

Vec2 GameScene::cellOf(const Vec2& position) const {
    return Vec2(static_cast<float>(static_cast<int>(position.x / kTile)),
                static_cast<float>(static_cast<int>(position.y / kTile)));
}

Vec2 GameScene::centreOf(const Vec2& cell) const {
    return gameUtility->getBomberPlayerPosArr()[static_cast<int>(cell.x)][static_cast<int>(cell.y)];
}

// ---- bombs and blasts ----

namespace {

constexpr const char* kPutBombSound = "Audio/put_boom.wav";
// A laid bomb goes off this long after it was laid, wherever it then is.
constexpr float kFuseSeconds = 3.2f;
// The number of a bomb that is not on the board.
constexpr int kIdlePriority = 1000;
// A breaking tile is centred on its cell and drawn over the board.
constexpr float kBreakingTileRaise = 20;

// The four arms in the order the lengths are given: left, right, up, down.
const int kArmSteps[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

struct ArmRects {
    Rect left;
    Rect right;
    Rect up;
    Rect down;
};

ArmRects armRectsOf(const Bomb* bomb) {
    return {bomb->getLeftExplodingCheckRect(), bomb->getRightExplodingCheckRect(), bomb->getUpExplodingCheckRect(),
            bomb->getDownExplodingCheckRect()};
}

bool meetsAnyArm(const Rect& rect, const Rect& left, const Rect& right, const Rect& up, const Rect& down) {
    return rect.intersectsRect(left) || rect.intersectsRect(right) || rect.intersectsRect(up) ||
           rect.intersectsRect(down);
}

bool isBlastOnScreen(const Bomb* bomb) { return bomb->isVisible() && bomb->getAlreadyExploded(); }

}  // namespace

void GameScene::putBombCommand() {
    if (activeBombCount == bombQuantity || gameStopped) return;
    activateBomb(bombs->getBomb());
}

void GameScene::activateBomb(Bomb* bomb) {
    AudioEngine::getInstance().playEffect(kPutBombSound, false, 1, 0, 1);
    tempPlayerPos = bomberPlayer->getPosition();
    const Vec2 cell = cellOf(tempPlayerPos);
    const int column = static_cast<int>(cell.x);
    const int row = static_cast<int>(cell.y);
    if (tileGrid[column][row]->getEnvironmentType() != ENV_EMPTY) return;
    if (gameUtility->isPosBombAlreadyUsedByIndex(column, row)) return;
    bombs->activateBombPosByIndex(bomb, column, row);
    activeBombCount += 1;
    bomb->setExplodingPriority(activeBombCount);
    activeBombs.push_back(bomb);
    bomb->runAction(Sequence::create({
        DelayTime::create(kFuseSeconds),
        CallFunc::create([this, bomb] { explodingCommand(bomb); }),
    }));
}

void GameScene::explodingCommand(Bomb* bomb) {
    if (gameStopped) {
        bomb->setPauseExploding(true);
        return;
    }
    if (!bomb->isVisible() || bomb->getAlreadyExploded()) return;
    bomb->stopAllActions();
    bomb->setAlreadyExploded(true);
    const std::array<int, 4> lengths = checkDirLenExplosion(bomb);
    bomb->explodeBombCommand(powerQuantity, lengths[0], lengths[1], lengths[2], lengths[3]);
}

std::array<int, 4> GameScene::checkDirLenExplosion(Bomb* bomb) {
    const Vec2 cell = cellOf(bomb->getPosition());
    const int column = static_cast<int>(cell.x);
    const int row = static_cast<int>(cell.y);
    std::vector<Environment*>& breaking = bomb->getExplodeTileList();
    breaking.clear();
    std::array<int, 4> lengths{};
    for (int arm = 0; arm < 4; ++arm) {
        lengths[arm] = powerQuantity;
        for (int i = 0; i < powerQuantity; ++i) {
            const int c = column + (i + 1) * kArmSteps[arm][0];
            const int r = row + (i + 1) * kArmSteps[arm][1];
            // No level lets a blast leave the board; should one try, the edge stops it.
            if (!isCellOnBoard(c, r)) {
                lengths[arm] = i;
                break;
            }
            Environment* tile = tileGrid[c][r];
            if (tile->getEnvironmentType() == ENV_EMPTY || tile->getExplosionThroughEnableStatus()) continue;
            if (tile->getExplosiveStatus()) breaking.push_back(tile);
            lengths[arm] = i;
            break;
        }
    }
    return lengths;
}

void GameScene::handleBombExploding(Bomb* bomb) {
    removeActiveBomb(bomb);
    explodingBombs.push_back(bomb);
    const ArmRects arms = armRectsOf(bomb);
    // Items lying there go first, so that those this blast uncovers survive it.
    explodeActivePowerUp(arms.left, arms.right, arms.up, arms.down);
    explodeTile(bomb->getExplodeTileList());
    explodeOtherBomb(bomb, arms.left, arms.right, arms.up, arms.down);
}

void GameScene::explodeActivePowerUp(const Rect& left, const Rect& right, const Rect& up, const Rect& down) {
    std::vector<PlayerPowerUp*> destroyed;
    for (PlayerPowerUp* item : activePowerUps) {
        if (item->getPowerUpType() == PU_KEY) continue;
        if (meetsAnyArm(item->getPowerUpRect(), left, right, up, down)) destroyed.push_back(item);
    }
    for (PlayerPowerUp* item : destroyed) {
        activePowerUps.erase(std::find(activePowerUps.begin(), activePowerUps.end(), item));
        item->deActivatePowerUp();
    }
}

void GameScene::explodeTile(std::vector<Environment*> tiles) {
    const Vec2 centred(0.5f, 0.5f);
    for (Environment* tile : tiles) {
        // A tile a second blast reaches while it still breaks is centred
        // already; raising it again would lift it, and its hit square, off its cell.
        if (tile->getAnchorPoint() != centred) {
            tile->setAnchorPoint(centred);
            tile->setPositionY(tile->getPositionY() + kBreakingTileRaise);
        }
        tile->setGlobalZOrder(DrawOrder::kBreakingTile);
        tile->tileExplode();
        powerUpDetection(tile->getIndexInBoard());
    }
}

void GameScene::powerUpDetection(const Vec2& cell) {
    for (PlayerPowerUp* item : powerUps) {
        if (item->isVisible() || item->getIndexInBoard() != cell) continue;
        item->activatePowerUp();
        activePowerUps.push_back(item);
    }
}

void GameScene::explodeOtherBomb(Bomb* bomb, const Rect& left, const Rect& right, const Rect& up, const Rect& down) {
    // Collected first: a bomb set off leaves activeBombs when its blast starts.
    std::vector<Bomb*> reached;
    for (Bomb* other : activeBombs) {
        if (other == bomb || !other->isVisible() || other->getAlreadyExploded()) continue;
        if (meetsAnyArm(other->getBombRect(), left, right, up, down)) reached.push_back(other);
    }
    for (Bomb* other : reached) explodingCommand(other);
}

void GameScene::checkExplodeObject(float) {
    for (const Bomb* bomb : explodingBombs) {
        if (!isBlastOnScreen(bomb)) continue;
        const ArmRects arms = armRectsOf(bomb);
        checkExplodePlayer(arms.left, arms.right, arms.up, arms.down);
        checkExplodeEnemy(arms.left, arms.right, arms.up, arms.down);
    }
}

void GameScene::checkExplodePlayer(const Rect& left, const Rect& right, const Rect& up, const Rect& down) {
    if (meetsAnyArm(bomberPlayer->getSmallBomberPlayerRect(), left, right, up, down)) handlePlayerDie();
}

void GameScene::checkExplodeEnemy(const Rect& left, const Rect& right, const Rect& up, const Rect& down) {
    std::vector<BaseEnemy*> dead;
    for (BaseEnemy* enemy : enemies) {
        if (enemy->getEnemyDeadStatus()) continue;
        if (!meetsAnyArm(enemy->getSmallEnemyRect(), left, right, up, down)) continue;
        enemy->enemyHitExplosion();
        if (enemy->getEnemyDeadStatus()) dead.push_back(enemy);
    }
    for (BaseEnemy* enemy : dead) enemies.erase(std::find(enemies.begin(), enemies.end(), enemy));
}

void GameScene::handleBombExploded(Bomb* bomb) {
    takeBombOffBoard(bomb);
    explodingBombs.erase(std::remove(explodingBombs.begin(), explodingBombs.end(), bomb), explodingBombs.end());
}

void GameScene::takeBombOffBoard(Bomb* bomb) {
    resetExplodePriorityByRemoveBomb(bomb);
    const Vec2 cell = bomb->getIndexPos();
    bomb->setIndexPos(kParkingPosition);
    gameUtility->setPosBombAlreadyUsedByIndex(static_cast<int>(cell.x), static_cast<int>(cell.y), false);
}

void GameScene::resetExplodePriorityByRemoveBomb(Bomb* bomb) {
    const int removed = bomb->getExplodingPriority();
    if (removed < activeBombCount) {
        for (Bomb* other : bombs->getBombPool()) {
            const int priority = other->getExplodingPriority();
            if (priority > removed && priority <= activeBombCount) other->setExplodingPriority(priority - 1);
        }
    }
    bomb->setExplodingPriority(kIdlePriority);
    activeBombCount -= 1;
}

void GameScene::explodeCommand() {
    if (!controlBombEnable || gameStopped) return;
    for (Bomb* bomb : bombs->getBombPool()) {
        if (bomb->getExplodingPriority() == 1 && !bomb->getAlreadyExploded()) explodingCommand(bomb);
    }
}

void GameScene::moveBomb(float dt) {
    // A bomb may leave the list while the list is walked, so its length is read every time.
    for (std::size_t i = 0; i < activeBombs.size(); ++i) {
        Bomb* bomb = activeBombs[i];
        if (!bomb->getRunStatus() || bomb->getAlreadyExploded()) continue;
        const Vec2 from = bomb->getPosition();
        const float travel = bomb->getBombSpeed() * dt;
        const bool byTile = bomb->isEnemyCollidedTile(tileGrid);
        const bool byBomb = bomb->isEnemyCollidedBomb();
        const bool byPlayer = bomb->isEnemyCollidedPlayer(bomberPlayer);
        const bool byEnemy = bomb->isEnemyCollidedEnemy(enemies);
        if (byTile || byBomb || byPlayer || byEnemy) {
            bomb->bombStopMove();
        } else {
            switch (bomb->getBombDirection()) {
            case DIR_RIGHT: bomb->setPositionX(from.x + travel); break;
            case DIR_UP: bomb->setPositionY(from.y + travel); break;
            case DIR_LEFT: bomb->setPositionX(from.x - travel); break;
            case DIR_DOWN: bomb->setPositionY(from.y - travel); break;
            default: break;
            }
            const Vec2 oldCell = cellOf(from);
            const Vec2 newCell = cellOf(bomb->getPosition());
            if (newCell != oldCell) {
                gameUtility->setPosBombAlreadyUsedByIndex(static_cast<int>(oldCell.x), static_cast<int>(oldCell.y),
                                                          false);
                gameUtility->setPosBombAlreadyUsedByIndex(static_cast<int>(newCell.x), static_cast<int>(newCell.y),
                                                          true);
                bomb->setIndexPos(newCell);
            }
        }
        bomb->updateGlobalZOrder();
    }
}

Bomb* GameScene::lastActiveBombAt(const Vec2& cell) const {
    for (auto bomb = activeBombs.rbegin(); bomb != activeBombs.rend(); ++bomb) {
        if ((*bomb)->getIndexPos() == cell) return *bomb;
    }
    return nullptr;
}

void GameScene::removeActiveBomb(Bomb* bomb) {
    auto entry = std::find(activeBombs.rbegin(), activeBombs.rend(), bomb);
    if (entry != activeBombs.rend()) activeBombs.erase(std::next(entry).base());
}

void GameScene::handleBombEatenByEnemy(const Vec2& cell) {
    Bomb* bomb = lastActiveBombAt(cell);
    if (!bomb) return;
    removeActiveBomb(bomb);
    takeBombOffBoard(bomb);
    bomb->resetBomb();
}

void GameScene::handleBombKickedByEnemy(const Vec2& cell, moveDirection direction) { kickBombAt(cell, direction); }

void GameScene::handleBombCollideEnemyBulletByIndex(const Vec2& cell) {
    if (Bomb* bomb = lastActiveBombAt(cell)) explodingCommand(bomb);
}

bool GameScene::isEnemyBulletCollideExplosion(const EnemyBaseBullet* bullet) const {
    const Rect bulletRect = bullet->getBulletRect();
    for (const Bomb* bomb : explodingBombs) {
        if (!isBlastOnScreen(bomb)) continue;
        const ArmRects arms = armRectsOf(bomb);
        if (meetsAnyArm(bulletRect, arms.left, arms.right, arms.up, arms.down)) return true;
    }
    return false;
}

void GameScene::resumeBombs() {
    for (Bomb* bomb : bombs->getBombPool()) {
        bomb->resume();
        if (!bomb->getPauseExploding()) continue;
        bomb->setPauseExploding(false);
        explodingCommand(bomb);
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
        "bomb_button.png", "bomb_button.png", [this](Ref*) { putBombCommand(); }, 0.75f, 0.85f, kBombButtonPriority);
    addBombButton(bombButton, kBombButtonPos, kBombButtonOpacity);
    explodeButton = MButton::createButtonWithFrameName(
        "bomb_control.png", "bomb_control.png", [this](Ref*) { explodeCommand(); }, 0.6f, 0.7f, kBombButtonPriority);
    addBombButton(explodeButton, kExplodeButtonPos, kExplodeButtonOpacity);
    if (explodeButton) explodeButton->setVisible(controlBombEnable);
}

void GameScene::addBombButton(MButton* button, const Vec2& position, unsigned char opacity) {
    if (!button) return;
    button->setPosition(position);
    button->setOpacity(opacity);
    button->setButtonGlobalZOrder(DrawOrder::kControls);
    addChild(button);
}

void GameScene::startShield() {
    shieldTime = 0;
    bomberPlayer->activateShield();
    restartTimer(kShieldTimer, [this](float dt) { PlayerShieldActivate(dt); });
}

// A timer scheduled again under its key keeps its old phase: a count that
// starts over must start its seconds over too.
void GameScene::restartTimer(const char* key, const std::function<void(float)>& tick) {
    unschedule(key);
    schedule(tick, 1.0f, key);
}

void GameScene::turnOnArmor() {
    armorEnable = true;
    startShield();
    armorIcon->setSpriteFrame("power_up_armor.png");
}

void GameScene::PlayerShieldActivate(float dt) {
    shieldTime += dt;
    if (shieldTime < kShieldSeconds) return;
    armorEnable = false;
    shieldTime = 0;
    bomberPlayer->deactivateShield();
    unschedule(kShieldTimer);
    armorIcon->setSpriteFrame("pu_armor_label.png");
}

void GameScene::checkPlayerCollideEnemy(float) {
    const Rect playerRect = bomberPlayer->getSmallBomberPlayerRect();
    for (const BaseEnemy* enemy : enemies) {
        if (playerRect.intersectsRect(enemy->getSmallEnemyRect())) handlePlayerDie();
    }
}

void GameScene::checkPlayerHitPowerUp(float) {
    const Vec2 centre = bomberPlayer->getPosition();
    std::vector<PlayerPowerUp*> collected;
    for (PlayerPowerUp* item : activePowerUps) {
        if (item->getPowerUpRect().containsPoint(centre)) collected.push_back(item);
    }
    for (PlayerPowerUp* item : collected) {
        activePowerUps.erase(std::find(activePowerUps.begin(), activePowerUps.end(), item));
        handlePlayerHitPowerUP(item->getPowerUpType());
        item->deActivatePowerUp();
    }
}

void GameScene::handlePlayerHitPowerUP(PowerUpType type) {
    switch (type) {
    case PU_ARMOR: turnOnArmor(); break;
    case PU_BOMB: bombLabel->setString(std::to_string(++bombQuantity)); break;
    case PU_CONTROL:
        controlBombEnable = true;
        if (explodeButton) explodeButton->setVisible(true);
        controlIcon->setSpriteFrame("power_up_control.png");
        break;
    case PU_KICK:
        kickBombEnable = true;
        bomberPlayer->setCanKickBomb(true);
        kickIcon->setSpriteFrame("power_up_kick.png");
        break;
    case PU_LIFE: livesLabel->setString(std::to_string(++lifeQuantity)); break;
    case PU_POWER: powerLabel->setString(std::to_string(++powerQuantity)); break;
    case PU_SPEED:
        speedLabel->setString(std::to_string(++speedQuantity));
        bomberPlayer->setBomberPlayerSpeedByStep(speedQuantity);
        break;
    // The clock shows the new time at its next tick.
    case PU_TIME: timeLeft += kTimeItemSeconds; break;
    case PU_KEY:
        keyFound = true;
        exitDoor->setSpriteFrame("door_on.png");
        keyIcon->setSpriteFrame("power_up_key.png");
        break;
    case PU_GOLD: goldQuantity += 1; break;
    }
    AudioEngine::getInstance().playEffect(kEatItemSound, false, 1, 0, 1);
}

void GameScene::handlePlayerDie() {
    if (playerExplosionProof || armorEnable) return;
    bomberPlayer->setPlayerTemporaryDeathStatus(true);
    playerExplosionProof = true;
    lifeQuantity -= 1;
    livesLabel->setString(std::to_string(lifeQuantity));
    reducePlayerSkill();
    bomberPlayer->getRemainLiveLabel()->setString(std::to_string(lifeQuantity));
    bomberPlayer->getRemainLiveIndicator()->setVisible(true);
    livesIndicatorTime = 0;
    restartTimer(kLivesIndicatorTimer, [this](float dt) { finishPlayerLivesIndicating(dt); });
    if (lifeQuantity > 0) {
        explosionProofTime = 0;
        schedule([this](float dt) { playerFinishExplosionProof(dt); }, kProtectionTick, kProtectionTimer);
        return;
    }
    gameStopped = true;
    bomberPlayer->playerDying();
    handleGameOver(OVER_LIVES);
}

void GameScene::reducePlayerSkill() {
    if (controlBombEnable) {
        controlBombEnable = false;
        if (explodeButton) explodeButton->setVisible(false);
        controlIcon->setSpriteFrame("pu_control_label.png");
    }
    if (bomberPlayer->getCanKickBomb()) {
        kickBombEnable = false;
        bomberPlayer->setCanKickBomb(false);
        kickIcon->setSpriteFrame("pu_kick_label.png");
    }
}

void GameScene::finishPlayerLivesIndicating(float dt) {
    livesIndicatorTime += dt;
    if (livesIndicatorTime < kLivesIndicatorSeconds) return;
    unschedule(kLivesIndicatorTimer);
    bomberPlayer->getRemainLiveIndicator()->setVisible(false);
    livesIndicatorTime = 0;
}

void GameScene::playerFinishExplosionProof(float dt) {
    if (gameStopped) return;
    explosionProofTime += dt;
    if (bomberPlayer->getPlayerTemporaryDeathStatus() && explosionProofTime >= kFrozenSeconds) {
        bomberPlayer->setPlayerTemporaryDeathStatus(false);
    }
    if (explosionProofTime < kProtectedSeconds) return;
    unschedule(kProtectionTimer);
    playerExplosionProof = false;
}

// ---- the clock and the level's end ----

namespace {

constexpr const char* kClockTimer = "updateTimeLimit";
constexpr int kContinueSeconds = 30;
constexpr float kEndingWait = 1.5f;
constexpr float kToLevelSelectFade = 0.5f;
constexpr int kLastLevel = 250;
constexpr const char* kFailMusic = "Audio/bg_music_level_fail.mp3";
constexpr const char* kCompleteMusic = "Audio/bg_music_level_complete.mp3";

}  // namespace

void GameScene::startLevelClock() {
    schedule([this](float dt) { updateTimeLimit(dt); }, 1.0f, kClockTimer);
}

void GameScene::updateTimeLimit(float) {
    if (gameStopped) return;
    if (timeLeft > 0) timeLeft -= 1;
    timeLabel->setString(clockText(timeLeft));
    if (timeLeft > 0) return;
    unschedule(kClockTimer);
    gameStopped = true;
    handleGameOver(OVER_TIME);
}

void GameScene::handleGameOver(GameOverType reason) {
    // The rest of the completing frame still runs its blasts: a last life lost
    // there must not pause the wait for the level select, nor open a popup
    // over a level already won and saved.
    if (levelCompleted) return;
    session.setPlaying(false);
    pauseLevelObjects();
    AudioEngine::getInstance().stopAllEffects();
    AudioEngine::getInstance().playBackgroundMusic(kFailMusic, false);
    handleGameOverCounter();
    if (!gameOverTimer) {
        gameOverTimer = Node::create();
        addChild(gameOverTimer);
    }
    gameOverTimer->runAction(Sequence::create({
        DelayTime::create(kEndingWait),
        CallFunc::create([this, reason] { gameOverDecision(reason); }),
    }));
}

void GameScene::handleGameOverCounter() {
    KeyValueStore& store = KeyValueStore::getInstance();
    if (store.getIntegerForKey(SavedKeys::IS_ENABLE_SHOW_RATE_GAME) == 1) return;
    SavedKeys::writeAndFlush(SavedKeys::GAME_OVER_COUNTER, store.getIntegerForKey(SavedKeys::GAME_OVER_COUNTER) + 1);
}

void GameScene::showFullScreenAd() {
    CallBackNativeAd::getInstance()->showAdFullScreenWithNoCallBack();
    CallBackNativeAd::getInstance()->loadAdFullScreen();
}

void GameScene::gameOverDecision(GameOverType reason) {
    showFullScreenAd();
    typePopupGame type = POPUP_GAME_OVER;
    if (!continueUsed) {
        continueUsed = true;
        type = reason == OVER_LIVES ? POPUP_GAME_OVER_LIVES : POPUP_GAME_OVER_TIME;
    }
    PopupGame* popup = PopupGame::create(type);
    popup->setPosition(0, 0);
    addChild(popup);
}

void GameScene::continueFromReward(GameOverType reason) {
    session.setPlaying(true);
    gameStopped = false;
    playerExplosionProof = false;
    handleUnpauseGame();
    if (reason == OVER_TIME) {
        timeLeft = kContinueSeconds;
        startLevelClock();
    }
    if (reason == OVER_LIVES) {
        livesLabel->setString(std::to_string(++lifeQuantity));
        bomberPlayer->playerRecover();
        turnOnArmor();
    }
    AudioEngine::getInstance().playBackgroundMusic(kLevelMusic, true);
}

void GameScene::checkCompleteLevel(float) {
    if (!keyFound || lifeQuantity < 1 || !enemies.empty()) return;
    if (!exitDoorRect.containsPoint(bomberPlayer->getPosition())) return;
    handleCompleteLevel();
}

void GameScene::handleCompleteLevel() {
    showFullScreenAd();
    AudioEngine::getInstance().stopAllEffects();
    AudioEngine::getInstance().playBackgroundMusic(kCompleteMusic, false);
    gameStopped = true;
    levelCompleted = true;
    const int level = session.getLevelNumber();
    session.setLevelNumber(level < kLastLevel ? level + 1 : 1);
    saveCurrentGameLevel();
    saveHighLevel();
    runAction(Sequence::create({
        DelayTime::create(kEndingWait),
        CallFunc::create([this] { gotoMenuTableScene(); }),
    }));
}

void GameScene::saveCurrentGameLevel() { SavedKeys::writeAndFlush(SavedKeys::GAME_CURRENT_LEVEL, session.getLevelNumber()); }

void GameScene::saveHighLevel() {
    if (KeyValueStore::getInstance().getIntegerForKey(SavedKeys::GAME_HIGH_LEVEL) >= session.getLevelNumber()) return;
    SavedKeys::writeAndFlush(SavedKeys::GAME_HIGH_LEVEL, session.getLevelNumber());
}

void GameScene::gotoMenuTableScene() {
    Director::getInstance().replaceSceneWithFade(kToLevelSelectFade, TableMenuScene::scene());
}
