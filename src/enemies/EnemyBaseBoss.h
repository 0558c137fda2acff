#pragma once

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"
#include "src/enemies/BaseEnemy.h"

// What the five bosses share: a large picture, a health bar instead of the
// heart, the distance they shoot within, and their attack animation. Each
// boss adds five bullets of its own kind to the level's pool.
class EnemyBaseBoss : public BaseEnemy {
public:
    virtual float getAttachDistance() const { return attachDistance; }
    virtual void setAttachDistance(float distance) { attachDistance = distance; }

    void initEntity() override;
    // Bosses show a health bar, not a heart.
    void initRemainLivesIndicator() override {}

protected:
    EnemyBaseBoss() = default;

    // The whole initEntity of a boss, from its type number.
    void initBoss();

private:
    void initAttackAnimation();
    void addBulletsToPool() const;

    float attachDistance = 0;
    engine::RefPtr<engine::Action> attackAnimation;
};
