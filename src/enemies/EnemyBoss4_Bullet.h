/*
 * Gives bullet kind 4 its own class, overriding only setup and the burst's end.
 */
#pragma once

#include "src/enemies/EnemyBaseBullet.h"

// The bullet of EnemyBoss4.
class EnemyBoss4_Bullet : public EnemyBaseBullet {
public:
    static EnemyBoss4_Bullet* create();
    void initEntity() override;
    void finishExplode() override;

private:
    EnemyBoss4_Bullet() = default;
};
