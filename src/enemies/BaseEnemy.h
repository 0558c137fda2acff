#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Animate.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "src/board/Direction.h"
#include "src/board/TileGrid.h"
#include "src/enemies/EnemyKinds.h"
#include "src/enemies/EnemySurroundings.h"
#include "src/enemies/ShortestPathStep.h"

class BomberPlayer;
class Environment;

// An enemy, made from the row of its kind (EnemyKinds): the abilities that
// follow from it, health and its display (a heart for ordinary enemies, a bar
// for bosses), the dying animation, the logical size and the two rectangles
// the game tests, the draw order by row, the start of its walk, the ways it
// walks the maze and the route search of the hunters.
class BaseEnemy : public engine::Sprite {
public:
    // The open and closed lists of a route search; the enemy owns the steps.
    using StepList = std::vector<std::unique_ptr<ShortestPathStep>>;
    // A route as tile coordinates, from the enemy's tile to the target's.
    using TilePath = std::vector<Cell>;

    // Type numbers as the level files write them.
    static constexpr int kBossTypeFirst = EnemyKinds::kFirstBossType;
    static constexpr int kBossTypeLast = EnemyKinds::kTypeCount - 1;
    // What a boss's health bar is drawn with.
    static constexpr const char* kHealthBarBackground = "Images/healthBarBg.png";
    static constexpr const char* kHealthBar = "Images/healthBar.png";

    // An enemy of `type` without its kind's gun, if it has one: EnemyFactory
    // makes bosses of those kinds. Nothing for a number outside the kinds, or
    // when the kind's pictures are not loaded.
    static BaseEnemy* create(int type, EnemySurroundings surroundings);
    // The frame a kind shows first; its sheet holds all of the kind's own.
    static std::string firstFrameOf(int type);

    virtual engine::Rect getEnemyRect() const;
    virtual engine::Rect getSmallEnemyRect() const;
    // One frame of the enemy's own movement, in its kind's mode.
    virtual void enemyMove(float dt, TileGrid& board, BomberPlayer* player);
    // Starts walking in a random direction.
    virtual void starting();
    // One blast hit: a point of health, then a short freeze, or death.
    virtual void enemyHitExplosion();
    virtual bool getCanEatBomb() const { return canEatBomb; }
    virtual bool getCanKickBomb() const { return canKickBomb; }
    virtual bool getEnemyDeadStatus() const { return enemyDeadStatus; }
    virtual bool getEnemyTemporaryDeadStatus() const { return enemyTemporaryDeadStatus; }
    virtual bool getExplosionProof() const { return explosionProof; }
    virtual bool getChasePlayerActive() const { return chasePlayerActive; }
    virtual int getEnemyType() const { return enemyType; }
    virtual bool getEnemyRun() const { return enemyRun; }
    virtual void setEnemyRun(bool run) { enemyRun = run; }
    virtual bool getEnemyIdle() const { return enemyIdle; }
    virtual void setEnemyIdle(bool idle) { enemyIdle = idle; }
    virtual float getEnemySpeed() const { return enemySpeed; }
    virtual void setEnemySpeed(float speed) { enemySpeed = speed; }
    virtual float getRandomDistance() const { return randomDistance; }
    virtual void setRandomDistance(float distance) { randomDistance = distance; }
    virtual float getChaseRadius() const { return chaseRadius; }
    virtual void setChaseRadius(float radius) { chaseRadius = radius; }
    virtual int getHealthRemaining() const { return healthRemaining; }
    virtual void setHealthRemaining(int health) { healthRemaining = health; }
    virtual int getMaxHealth() const { return maxHealth; }
    virtual void setMaxHealth(int health) { maxHealth = health; }
    // Called by create, once the type number is set.
    virtual void initEntity();
    virtual void initRemainLivesIndicator();
    virtual void initDyingAnimation();
    // Whether `tile` stands in the way of the next step.
    virtual bool isCollideWithSpecifiedTile(Environment* tile);
    // The tiles of the next column or row in the direction of travel.
    virtual bool isEnemyCollidedTile(TileGrid& board);
    // A bomb just ahead that stops the enemy; eaters and kickers are never
    // stopped by one.
    virtual bool isEnemyCollidedBomb();
    virtual StepList& getOpenStep() { return openStep; }
    virtual StepList& getClosedStep() { return closedStep; }

    void initEnemyBasicAbility();
    void initHealthBar();
    // The logical size becomes one tile; the picture is scaled as given.
    void setEnemySize(float scale);
    void setEnemySize(float scaleX, float scaleY);
    // Shows the health left, without animation.
    void updateLivesQuantity();
    void updateGlobalZOrder();
    void pauseEnemy();
    void resumeEnemy();
    void stopEnemy();

    // Death: the dying animation, then off the board.
    void enemyDying();
    void finishPlayerDying();
    void finishLivesIndicating(float elapsed);
    void finishExplosionProof(float elapsed);

    // Walking and snapping onto the tile centres.
    void enemyMovingByCommand(float dt);
    void correctEnemyPos();
    void correctDistanceCounterAndCommand();

    // Whether the enemy may enter the tile; off the board nothing is open.
    bool canMoveAtCoord(Cell coord, const TileGrid& board) const;
    // An eater swallows a bomb just ahead of it.
    void eatBombIfCollide();

    // Direction choices.
    void setDirCommandForRandomMoving(const TileGrid& board);
    void setDirCommandAtCrossing(const TileGrid& board);
    void idleAndDirDecide(const TileGrid& board);
    void idleEnemy(const TileGrid& board);
    void setIdleState(const TileGrid& board);

    // The movement modes the types choose from.
    void randomMovingByTurningAtCrossing(float dt, TileGrid& board);
    void randomMovingByTurningAtRandomDistance(float dt, TileGrid& board);
    void randomMovingWithIdleState(float dt, TileGrid& board);
    void chasePlayerStraightIdle(float dt, TileGrid& board, BomberPlayer* player);
    void chasePlayer(float dt, TileGrid& board, BomberPlayer* player);

    // The bounded route search of the hunters; empty when there is no route
    // or the search gave up.
    TilePath getShortestPath(Cell from, Cell to, const TileGrid& board);
    void insertToOpenStep(std::unique_ptr<ShortestPathStep> step);
    static int computeHScore(Cell from, Cell to);
    static int computeCostToMove(Cell from, Cell to);
    std::vector<Cell> getNearbyTileCoord(Cell coord, const TileGrid& board) const;
    static bool isValidCoord(Cell coord);
    static bool contains(const StepList& list, const ShortestPathStep& step);
    static StepList::iterator getIte(StepList& list, const ShortestPathStep& step);

    Direction getEnemyDirection() const { return enemyDirection; }
    // A new move command; the walk animation follows with the next step.
    void setEnemyDirection(Direction direction) { enemyDirection = direction; }
    Direction getAnimationDirection() const { return animationDirection; }
    // Direction::None makes the next step of a movement mode restart the walk animation.
    void setAnimationDirection(Direction direction) { animationDirection = direction; }
    float getDistanceCounter() const { return distanceCounter; }
    void setDistanceCounter(float distance) { distanceCounter = distance; }
    const TilePath& getChasePath() const { return chasePath; }
    const std::vector<int>& getEnableThroughCodes() const { return enableThroughCodes; }
    const engine::Size& getEnemySize() const { return enemySize; }
    engine::Sprite* getRemainLivesIndicator() const { return remainLivesIndicator; }
    engine::TextLabel* getRemainLivesLabel() const { return remainLivesLabel; }
    engine::ProgressBar* getHealthBar() const { return healthBar; }

protected:
    explicit BaseEnemy(EnemySurroundings levelSurroundings) : surroundings(std::move(levelSurroundings)) {}

    // The last step of create(): the type's first picture, its number, then
    // initEntity; nothing when the picture is missing.
    template <typename T>
    static T* createOfType(T* enemy, int type) {
        const bool initialised = enemy->initWithTypePicture(type);
        if (initialised) enemy->initEntity();
        return engine::createdIfInitialised(enemy, initialised);
    }

    const EnemyKind& kind() const { return EnemyKinds::ofType(enemyType); }
    const EnemySurroundings& getSurroundings() const { return surroundings; }
    // What ordinary enemies and bosses set up alike, before their walks.
    void initCommonParts();
    // The walk animations, picture size and feet of the kind's look.
    void initWalkAnimations();
    void applyLookSize();
    // The step of the kind's movement mode.
    void moveByKind(float dt, TileGrid& board, BomberPlayer* player);

private:
    bool initWithTypePicture(int type);
    void initIdleWait();
    void runWalkAnimation(Direction direction);
    // Turns the picture to `direction` and restarts its walk, unless that
    // walk is already running.
    void faceDirection(Direction direction);
    void showHit();
    void showHealthOnBar();
    bool canMoveEnemy() const;
    void showWalk(Direction direction);
    void takeAnyOpenDirection(const std::vector<Direction>& open);
    void decideDirection(const TileGrid& board, bool atCrossing);
    bool isWayBlocked(TileGrid& board);
    void tileToTileMoving(float dt, TileGrid& board, bool atCrossing);
    bool hasThroughCode(const Environment& tile) const;
    bool isCellBlocking(TileGrid& board, Cell cell);
    std::vector<Direction> openDirections(const TileGrid& board) const;
    bool isDirectionOpen(const TileGrid& board, Direction direction) const;
    // The neighbour in the direction of travel when a bomb lies on it and
    // the enemy has reached its own tile's centre.
    bool isCloseBombAhead(Cell& cell) const;
    Direction straightChaseDirection(const TileGrid& board, const BomberPlayer& player) const;
    bool isLineOpen(const TileGrid& board, int column, int row, int columnStep, int rowStep, int count) const;
    void stepTowardsTile(float dt, Cell tile);
    TilePath searchRoute(Cell to, const TileGrid& board);
    void expandStep(ShortestPathStep* current, Cell to, const TileGrid& board);
    static TilePath routeTo(const ShortestPathStep& last);

    bool canEatBomb = false;
    bool canKickBomb = false;
    bool enemyDeadStatus = false;
    bool enemyTemporaryDeadStatus = false;
    bool explosionProof = false;
    bool chasePlayerActive = false;
    int enemyType = 0;
    bool enemyRun = false;
    bool enemyIdle = false;
    float enemySpeed = 0;
    float randomDistance = 40;
    float chaseRadius = 0;
    int healthRemaining = 1;
    int maxHealth = 1;
    StepList openStep;
    StepList closedStep;
    engine::RefPtr<engine::Action> leftAnimation;
    engine::RefPtr<engine::Action> upAnimation;
    engine::RefPtr<engine::Action> downAnimation;
    engine::RefPtr<engine::Animate> dyingAnimation;
    engine::RefPtr<engine::Action> dyingSteps;
    // The wait of an idle enemy, and the board it waits on.
    engine::RefPtr<engine::Action> idleSteps;
    const TileGrid* idleBoard = nullptr;
    engine::Size enemySize;
    engine::ProgressBar* healthBar = nullptr;
    engine::Sprite* healthBarBackground = nullptr;
    engine::Sprite* remainLivesIndicator = nullptr;
    engine::TextLabel* remainLivesLabel = nullptr;
    Direction enemyDirection = Direction::None;
    Direction animationDirection = Direction::None;
    float distanceCounter = 0;
    float explosionProofTimer = 0;
    float livesIndicatorTimer = 0;
    std::vector<int> enableThroughCodes;
    TilePath chasePath;
    EnemySurroundings surroundings;
};
