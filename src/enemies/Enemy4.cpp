#include "src/enemies/Enemy4.h"

namespace {

constexpr int kType = 3;

}  // namespace

Enemy4* Enemy4::create() { return createOfType(new Enemy4(), kType); }

void Enemy4::initEntity() { initOrdinaryEnemy(); }
