/*
 * Gives bullet kind 5 its own class, overriding only setup and the burst's end.
 */
#pragma once

#include "src/enemies/EnemyBaseBullet.h"

// The bullet of EnemyBoss5.
class EnemyBoss5_Bullet : public EnemyBaseBullet {
public:
    static EnemyBoss5_Bullet* create();
    void initEntity() override;
    void finishExplode() override;

private:
    EnemyBoss5_Bullet() = default;
};
