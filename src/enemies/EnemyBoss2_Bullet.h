/*
 * Gives bullet kind 2 its own class, overriding only setup and the burst's end.
 */
#pragma once

#include "src/enemies/EnemyBaseBullet.h"

// The bullet of EnemyBoss2.
class EnemyBoss2_Bullet : public EnemyBaseBullet {
public:
    static EnemyBoss2_Bullet* create();
    void initEntity() override;
    void finishExplode() override;

private:
    EnemyBoss2_Bullet() = default;
};
