#pragma once

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "src/board/MoveDirection.h"

// A boss's bullet: it flies along a row or a column until something stops it,
// then plays a short explosion. Bullets are pooled by kind in GameUtility; a
// bullet is in use while visible. The boss that fired it moves it.
class EnemyBaseBullet : public engine::Sprite {
public:
    virtual float getBulletSpeed() const { return bulletSpeed; }
    virtual void setBulletSpeed(float speed) { bulletSpeed = speed; }
    virtual bool getRunStatus() const { return runStatus; }
    virtual void setRunStatus(bool running) { runStatus = running; }
    virtual moveDirection getBulletDirection() const { return bulletDirection; }
    virtual void setBulletDirection(moveDirection direction) { bulletDirection = direction; }
    virtual engine::Size getBulletSize() const { return bulletSize; }
    virtual void initEntity();

    // The logical size becomes one tile; the picture is scaled as given.
    void setBulletSize(float scale);
    void setBulletSize(float scaleX, float scaleY);
    // The tile-sized square centred on the bullet.
    engine::Rect getBulletRect() const;
    void updateGlobalZOder();

    // Boss number 1 to 5 whose bullet this is.
    int getBulletKind() const { return bulletKind; }

protected:
    EnemyBaseBullet() = default;

    // The last step of every kind's create(): the kind's picture, then its
    // own initEntity; nothing when the picture is missing.
    template <typename T>
    static T* createOfKind(T* bullet, int kind) {
        const bool initialised = bullet->initWithKindPicture(kind);
        if (initialised) bullet->initEntity();
        return engine::createdIfInitialised(bullet, initialised);
    }

    // The whole initEntity of a kind: speed, size and explosion.
    void initBulletOfKind();

private:
    bool initWithKindPicture(int kind);
    void initAnimation();

    int bulletKind = 0;
    float bulletSpeed = 0;
    bool runStatus = false;
    moveDirection bulletDirection = DIR_NONE;
    engine::Size bulletSize;
    engine::RefPtr<engine::Action> explodeAnimation;
};
