#include "src/enemies/BaseEnemy.h"

#include <cstdlib>
#include <string>

#include "src/board/FrameAnimation.h"
#include "src/board/GameUtility.h"
#include "src/enemies/EnemyLooks.h"

using namespace engine;

namespace {

constexpr const char* kFont = "fonts/HoboStd.ttf";
const Vec2 kAnchor(0.5f, 0.16f);
constexpr float kLogicalSide = 40;
constexpr int kDyingFrames = 15;
constexpr float kDyingFrameDelay = 0.1f;
constexpr float kIndicatorZ = 99;
constexpr float kIndicatorLabelZ = 100;
constexpr unsigned char kHealthBarOpacity = 150;

// What the type number gives every enemy: speed, chase radius, bomb
// abilities and the pass-through codes of the tiles it walks through.
struct Ability {
    float speed;
    float chaseRadius;
    bool eatsBombs;
    bool kicksBombs;
    int throughCode;
};

constexpr int kNoCode = 0;
constexpr Ability kAbilities[] = {
    {70, 0, false, false, kNoCode},    {75, 0, true, false, kNoCode},     {80, 0, false, true, 2},
    {100, 320, false, false, kNoCode}, {110, 320, true, false, kNoCode},  {60, 120, false, false, kNoCode},
    {100, 320, false, false, kNoCode}, {105, 320, true, false, kNoCode},  {80, 200, false, false, kNoCode},
    {90, 200, false, true, kNoCode},   {75, 200, false, false, kNoCode},  {80, 200, false, true, kNoCode},
    {85, 200, false, true, kNoCode},   {90, 200, false, true, kNoCode},   {95, 200, false, false, 1},
    {85, 200, false, true, kNoCode},   {80, 120, false, false, 1},        {85, 160, false, false, 1},
    {90, 160, false, true, 1},         {60, 200, true, false, 1},         {60, 0, false, false, kNoCode},
    {60, 0, false, false, kNoCode},    {60, 0, false, false, kNoCode},    {60, 0, false, false, kNoCode},
    {60, 0, false, false, kNoCode},
};

}  // namespace

bool BaseEnemy::initWithTypePicture(int type) {
    if (!EnemyLooks::isType(type)) return false;
    if (!initWithSpriteFrameName(std::string(EnemyLooks::ofType(type).name) + "_Down_1.png")) return false;
    enemyType = type;
    return true;
}

void BaseEnemy::initEntity() {
    enemySize = getContentSize();
    setAnchorPoint(kAnchor);
    animationDirection = DIR_NONE;
    initEnemyBasicAbility();
    initDyingAnimation();
    initRemainLivesIndicator();
}

void BaseEnemy::initEnemyBasicAbility() {
    if (!EnemyLooks::isType(enemyType)) return;
    const Ability& ability = kAbilities[enemyType];
    enemySpeed = ability.speed;
    if (ability.chaseRadius > 0) chaseRadius = ability.chaseRadius;
    if (ability.eatsBombs) canEateBomb = true;
    if (ability.kicksBombs) canKickBomb = true;
    if (ability.throughCode != kNoCode) enableThroughCodes.push_back(ability.throughCode);
}

void BaseEnemy::initOrdinaryEnemy() {
    BaseEnemy::initEntity();
    initWalkAnimations();
    applyLookSize();
}

void BaseEnemy::initWalkAnimations() {
    const EnemyLook& look = EnemyLooks::ofType(enemyType);
    const std::string name = look.name;
    leftAnimation = FrameAnimation::looping(name + "_Left_", EnemyLooks::kWalkFrames, look.frameTime);
    upAnimation = FrameAnimation::looping(name + "_Up_", EnemyLooks::kWalkFrames, look.frameTime);
    downAnimation = FrameAnimation::looping(name + "_Down_", look.downFrames, look.frameTime);
}

void BaseEnemy::applyLookSize() {
    const EnemyLook& look = EnemyLooks::ofType(enemyType);
    setEnemySize(look.pictureWidth / getContentSize().width);
    setAnchorPoint(Vec2(0.5f, look.anchorY));
}

void BaseEnemy::initRemainLivesIndicator() {
    const Size frame = getContentSize();
    remainLivesIndicator = Sprite::createWithSpriteFrameName("power_up_life.png");
    if (!remainLivesIndicator) return;
    const Size heart = remainLivesIndicator->getContentSize();
    remainLivesIndicator->setScale(frame.width / 1.5f / heart.width);
    remainLivesIndicator->setAnchorPoint(Vec2(0.5f, 0));
    remainLivesIndicator->setPosition(frame.width / 2, frame.height + 1);
    remainLivesIndicator->setGlobalZOrder(kIndicatorZ);
    remainLivesIndicator->setVisible(false);
    addChild(remainLivesIndicator);

    remainLivesLabel = TextLabel::createWithTTF(std::to_string(healthRemaining), kFont, heart.width / 2.1f);
    remainLivesLabel->setColor(Color3B{0, 0, 0});
    remainLivesLabel->setPosition(heart.width / 2, heart.height / 2);
    remainLivesLabel->setGlobalZOrder(kIndicatorLabelZ);
    remainLivesIndicator->addChild(remainLivesLabel);
}

void BaseEnemy::initHealthBar() {
    const Size frame = getContentSize();
    healthBarBackground = Sprite::create("Images/healthBarBg.png");
    Sprite* bar = Sprite::create("Images/healthBar.png");
    if (!healthBarBackground || !bar) return;
    healthBarBackground->setScale(frame.width / healthBarBackground->getContentSize().width);
    healthBarBackground->setOpacity(kHealthBarOpacity);
    healthBarBackground->setAnchorPoint(Vec2(0.5f, 0));
    healthBarBackground->setPosition(frame.width / 2, frame.height + 5);
    healthBarBackground->setGlobalZOrder(kIndicatorZ);
    addChild(healthBarBackground);

    healthBar = ProgressBar::create(bar);
    healthBar->setAnchorPoint(Vec2(0, 0));
    healthBar->setPosition(0, 0);
    healthBar->setBarChangeRate(Vec2(1, 0));
    healthBar->setMidpoint(Vec2(0, 0));
    healthBar->setPercentage(100);
    healthBar->setGlobalZOrder(kIndicatorLabelZ);
    healthBarBackground->addChild(healthBar);
}

void BaseEnemy::initDyingAnimation() {
    dyingAnimation = FrameAnimation::once("enemy_dying_", kDyingFrames, kDyingFrameDelay);
}

void BaseEnemy::setEnemySize(float scale) { setEnemySize(scale, scale); }

void BaseEnemy::setEnemySize(float scaleX, float scaleY) {
    enemySize = Size(kLogicalSide, kLogicalSide);
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void BaseEnemy::updateLivesQuantity() {
    if (healthBar) {
        const int percent = maxHealth > 0 ? healthRemaining * 100 / maxHealth : 0;
        healthBar->setPercentage(static_cast<float>(percent));
        return;
    }
    if (remainLivesLabel) remainLivesLabel->setString(std::to_string(healthRemaining));
}

void BaseEnemy::enemyMove(float, TileGrid&, BomberPlayer*) {}

void BaseEnemy::starting() {
    const auto direction = static_cast<moveDirection>(std::rand() % 4);
    enemyRun = true;
    enemyDirection = direction;
    animationDirection = direction;
    setFlippedX(direction == DIR_RIGHT);
    runWalkAnimation(direction);
}

void BaseEnemy::runWalkAnimation(moveDirection direction) {
    Action* walk = nullptr;
    switch (direction) {
    case DIR_RIGHT:
    case DIR_LEFT: walk = leftAnimation.get(); break;
    case DIR_UP: walk = upAnimation.get(); break;
    case DIR_DOWN: walk = downAnimation.get(); break;
    case DIR_NONE: break;
    }
    if (walk) runAction(walk);
}

Rect BaseEnemy::getEnemyRect() const {
    const float w = enemySize.width;
    const float x = getPositionX();
    const float y = getPositionY();
    switch (enemyDirection) {
    case DIR_RIGHT:
    case DIR_LEFT: return Rect(x - w / 2, y - w / 2 + 1, w, w - 2);
    case DIR_UP:
    case DIR_DOWN: return Rect(x - w / 2 + 1, y - w / 2, w - 2, w);
    case DIR_NONE: break;
    }
    return Rect();
}

Rect BaseEnemy::getSmallEnemyRect() const {
    const float side = enemySize.width / 3;
    return Rect(getPositionX() - side / 2, getPositionY() - side / 2, side, side);
}

void BaseEnemy::updateGlobalZOder() {
    GameUtility* utility = GameUtility::getInstance();
    const int row = static_cast<int>(getPositionY() / utility->getTitleSize());
    setGlobalZOrder(static_cast<float>(utility->getTitleGlobalZOderByRowIndex(row) + 1));
}

void BaseEnemy::pauseEnemy() {
    if (enemyDeadStatus) return;
    pause();
    enemyRun = false;
}

void BaseEnemy::resumeEnemy() {
    if (enemyDeadStatus) return;
    resume();
    enemyRun = true;
}

void BaseEnemy::stopEnemy() {
    stopAllActions();
    enemyRun = false;
}
