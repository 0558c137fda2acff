#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "src/board/MoveDirection.h"
#include "src/board/TileGrid.h"

class BomberPlayer;

// What every enemy shares: its type and the abilities that follow from it,
// health and its display (a heart for ordinary enemies, a bar for bosses),
// the dying animation, the logical size and the two rectangles the game
// tests, the draw order by row, and the start of its walk.
class BaseEnemy : public engine::Sprite {
public:
    // Type numbers as the level files write them.
    static constexpr int kBossTypeFirst = 20;
    static constexpr int kBossTypeLast = 24;

    virtual engine::Rect getEnemyRect() const;
    virtual engine::Rect getSmallEnemyRect() const;
    // One frame of the enemy's own movement; each type walks its own way.
    virtual void enemyMove(float dt, TileGrid& board, BomberPlayer* player);
    // Starts walking in a random direction.
    virtual void starting();
    virtual bool getCanEateBomb() const { return canEateBomb; }
    virtual bool getCanKickBomb() const { return canKickBomb; }
    virtual bool getEnemyDeadStatus() const { return enemyDeadStatus; }
    virtual bool getEnemyTemporaryDeadStatus() const { return enemyTemporaryDeadStatus; }
    virtual bool getExplossionProof() const { return explossionProof; }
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
    // Called by each type's own initEntity, once the type number is set.
    virtual void initEntity();
    virtual void initRemainLivesIndicator();
    virtual void initDyingAnimation();

    void initEnemyBasicAbility();
    void initHealthBar();
    // The logical size becomes one tile; the picture is scaled as given.
    void setEnemySize(float scale);
    void setEnemySize(float scaleX, float scaleY);
    // Shows the health left, without animation.
    void updateLivesQuantity();
    void updateGlobalZOder();
    void pauseEnemy();
    void resumeEnemy();
    void stopEnemy();

    moveDirection getEnemyDirection() const { return enemyDirection; }
    moveDirection getAnimationDirection() const { return animationDirection; }
    const std::vector<int>& getEnableThroughCodes() const { return enableThroughCodes; }
    const engine::Size& getEnemySize() const { return enemySize; }
    engine::Sprite* getRemainLivesIndicator() const { return remainLivesIndicator; }
    engine::TextLabel* getRemainLivesLabel() const { return remainLivesLabel; }
    engine::ProgressBar* getHealthBar() const { return healthBar; }

protected:
    BaseEnemy() = default;

    // The last step of every type's create(): the type's first picture, its
    // number, then its own initEntity; nothing when the picture is missing.
    template <typename T>
    static T* createOfType(T* enemy, int type) {
        const bool initialised = enemy->initWithTypePicture(type);
        if (initialised) enemy->initEntity();
        return engine::createdIfInitialised(enemy, initialised);
    }

    // The walk animations, picture size and feet of the type's look.
    void initWalkAnimations();
    void applyLookSize();
    // The whole initEntity of an ordinary enemy type.
    void initOrdinaryEnemy();
    void addEnableThroughCode(int code) { enableThroughCodes.push_back(code); }

private:
    bool initWithTypePicture(int type);
    void runWalkAnimation(moveDirection direction);

    bool canEateBomb = false;
    bool canKickBomb = false;
    bool enemyDeadStatus = false;
    bool enemyTemporaryDeadStatus = false;
    bool explossionProof = false;
    bool chasePlayerActive = false;
    int enemyType = 0;
    bool enemyRun = false;
    bool enemyIdle = false;
    float enemySpeed = 0;
    float randomDistance = 40;
    float chaseRadius = 0;
    int healthRemaining = 1;
    int maxHealth = 1;
    engine::RefPtr<engine::Action> leftAnimation;
    engine::RefPtr<engine::Action> upAnimation;
    engine::RefPtr<engine::Action> downAnimation;
    engine::RefPtr<engine::Action> dyingAnimation;
    engine::Size enemySize;
    engine::ProgressBar* healthBar = nullptr;
    engine::Sprite* healthBarBackground = nullptr;
    engine::Sprite* remainLivesIndicator = nullptr;
    engine::TextLabel* remainLivesLabel = nullptr;
    moveDirection enemyDirection = DIR_NONE;
    moveDirection animationDirection = DIR_NONE;
    std::vector<int> enableThroughCodes;
};
