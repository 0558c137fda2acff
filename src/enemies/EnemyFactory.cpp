#include "src/enemies/EnemyFactory.h"

#include "src/enemies/Enemy1.h"
#include "src/enemies/Enemy10.h"
#include "src/enemies/Enemy11.h"
#include "src/enemies/Enemy12.h"
#include "src/enemies/Enemy13.h"
#include "src/enemies/Enemy14.h"
#include "src/enemies/Enemy15.h"
#include "src/enemies/Enemy16.h"
#include "src/enemies/Enemy17.h"
#include "src/enemies/Enemy18.h"
#include "src/enemies/Enemy19.h"
#include "src/enemies/Enemy2.h"
#include "src/enemies/Enemy20.h"
#include "src/enemies/Enemy3.h"
#include "src/enemies/Enemy4.h"
#include "src/enemies/Enemy5.h"
#include "src/enemies/Enemy6.h"
#include "src/enemies/Enemy7.h"
#include "src/enemies/Enemy8.h"
#include "src/enemies/Enemy9.h"
#include "src/enemies/EnemyBoss1.h"
#include "src/enemies/EnemyBoss2.h"
#include "src/enemies/EnemyBoss3.h"
#include "src/enemies/EnemyBoss4.h"
#include "src/enemies/EnemyBoss5.h"

BaseEnemy* EnemyFactory::createEnemy(int kind) {
    switch (kind) {
    case 0: return Enemy1::create();
    case 1: return Enemy2::create();
    case 2: return Enemy3::create();
    case 3: return Enemy4::create();
    case 4: return Enemy5::create();
    case 5: return Enemy6::create();
    case 6: return Enemy7::create();
    case 7: return Enemy8::create();
    case 8: return Enemy9::create();
    case 9: return Enemy10::create();
    case 10: return Enemy11::create();
    case 11: return Enemy12::create();
    case 12: return Enemy13::create();
    case 13: return Enemy14::create();
    case 14: return Enemy15::create();
    case 15: return Enemy16::create();
    case 16: return Enemy17::create();
    case 17: return Enemy18::create();
    case 18: return Enemy19::create();
    case 19: return Enemy20::create();
    case 20: return EnemyBoss1::create();
    case 21: return EnemyBoss2::create();
    case 22: return EnemyBoss3::create();
    case 23: return EnemyBoss4::create();
    case 24: return EnemyBoss5::create();
    default: return nullptr;
    }
}
