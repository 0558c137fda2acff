/*
 * Runs one enemy on a tiled board, from its pictures and abilities through walking and chasing to
 * hits and death. Each frame `enemyMove` picks a movement mode by the enemy's kind. The mode tests
 * the way ahead, snaps the enemy to a tile centre when it must choose again, and then advances it
 * along `enemyDirection`. The modes share `distanceCounter`, which measures the walk since the
 * last choice, and the run, idle and dead flags, which can hold the enemy still. Hunters search
 * for a new route every frame, while bombs are eaten or kicked by posting requests to the board.
 * The picture has to be set before `initEntity`, because sizes and scales are worked out from its
 * content size.
 */
#include "src/enemies/BaseEnemy.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "src/board/BoardGrid.h"
#include "src/board/BoardRequests.h"
#include "src/board/DrawOrder.h"
#include "src/board/Environment.h"
#include "src/board/FrameAnimation.h"
#include "src/board/GameUtility.h"
#include "src/board/ParkingPosition.h"
#include "src/player/BomberPlayer.h"

using namespace engine;

namespace {

constexpr const char* kFont = "fonts/HoboStd.ttf";
// Holds only until `applyLookSize` puts in the anchor height of the enemy's own kind.
const Vec2 kAnchor(0.5f, 0.16f);
// The side used for collision rectangles, whatever size the picture is drawn at.
constexpr float kLogicalSide = 40;
constexpr int kDyingFrames = 15;
constexpr float kDyingFrameDelay = 0.1f;
constexpr float kIndicatorZ = 99;
// One above the heart and the bar background, so the number and the bar fill are drawn over them.
constexpr float kIndicatorLabelZ = 100;
constexpr unsigned char kHealthBarOpacity = 150;

// After a hit that does not kill, the enemy stands still for a moment and
// cannot be hurt for a little longer; the heart stays up for two seconds.
constexpr float kProofTick = 0.1f;
// With ticks of 0.1 the freeze ends on the fourth tick and the protection on the fifth, so the
// enemy is already walking again for a moment while it still cannot be hurt.
constexpr float kFrozenTime = 0.4f;
constexpr float kProofTime = 0.5f;
constexpr float kIndicatorTick = 1.0f;
constexpr float kIndicatorTime = 2.0f;
// Timers add up float ticks; a mark counts as reached this close to it.
constexpr float kTickTolerance = 1e-4f;
// The two timers need different keys, since stopping or restarting one by its key must leave the
// other running.
constexpr const char* kProofTimerKey = "enemy.explosionProof";
constexpr const char* kIndicatorTimerKey = "enemy.livesIndicator";
const Vec2 kDyingAnchor(0.5f, 0.5f);

constexpr float kIdleTime = 2.5f;
// A search that has closed more steps than this gives up, which keeps a
// frame of many hunters cheap.
constexpr std::size_t kMaxClosedSteps = 20;

using BoardGrid::kTile;

// Five ticks of 0.1 may add up to slightly less than 0.5; without the tolerance the mark would
// then be met one whole tick late.
bool reached(float timer, float mark) { return timer >= mark - kTickTolerance; }

bool hasDirection(const std::vector<Direction>& directions, Direction direction) {
    return std::find(directions.begin(), directions.end(), direction) != directions.end();
}

// The list must not be empty: the remainder is taken by its size, and dividing by zero is
// undefined.
Direction randomOf(const std::vector<Direction>& directions) {
    return directions[static_cast<std::size_t>(std::rand()) % directions.size()];
}

// At a bend the enemy turns onto the one open way across its travel; where
// both ways across are open it picks one of them.
Direction turnAcross(const std::vector<Direction>& open, Direction first, Direction second, Direction current) {
    const bool firstOpen = hasDirection(open, first);
    const bool secondOpen = hasDirection(open, second);
    // Draws from the whole list, which is right only because the caller passes exactly two open
    // ways, here `first` and `second` themselves.
    if (firstOpen && secondOpen) return randomOf(open);
    if (firstOpen) return first;
    if (secondOpen) return second;
    return current;
}

}  // namespace

BaseEnemy* BaseEnemy::create(int type, EnemySurroundings surroundings) {
    return createOfType(new BaseEnemy(std::move(surroundings)), type);
}

// A look named "Ghost" gives "Ghost_Down_1.png", the first picture of the downward walk.
std::string BaseEnemy::firstFrameOf(int type) { return std::string(EnemyKinds::ofType(type).look.name) + "_Down_1.png"; }

// The type is checked before its look is read, and `enemyType` is stored only once the picture has
// loaded, so a failure leaves it as it was.
bool BaseEnemy::initWithTypePicture(int type) {
    if (!EnemyKinds::isType(type)) return false;
    if (!initWithSpriteFrameName(firstFrameOf(type))) return false;
    enemyType = type;
    return true;
}

// `applyLookSize` comes last because it replaces the anchor and the logical size that
// `initCommonParts` sets.
void BaseEnemy::initEntity() {
    initCommonParts();
    initWalkAnimations();
    applyLookSize();
}

void BaseEnemy::initCommonParts() {
    enemySize = getContentSize();
    setAnchorPoint(kAnchor);
    animationDirection = Direction::None;
    initEnemyBasicAbility();
    initDyingAnimation();
    initIdleWait();
    initRemainLivesIndicator();
}

// A kind has a single bomb handling, so an enemy never both eats and kicks. The through code is
// appended to the list, not assigned, so a second call would add it twice.
void BaseEnemy::initEnemyBasicAbility() {
    const EnemyKind& own = kind();
    enemySpeed = own.speed;
    chaseRadius = own.chaseRadius;
    canEatBomb = own.bombs == BombHandling::Eats;
    canKickBomb = own.bombs == BombHandling::Kicks;
    if (own.walksThrough != Environment::THROUGH_NONE) enableThroughCodes.push_back(own.walksThrough);
}

// There is no set for walking right: `runWalkAnimation` uses the left one and `showWalk` mirrors
// it.
void BaseEnemy::initWalkAnimations() {
    const EnemyLook& look = kind().look;
    const std::string name = look.name;
    leftAnimation = FrameAnimation::looping(name + "_Left_", EnemyKinds::kWalkFrames, look.frameTime);
    upAnimation = FrameAnimation::looping(name + "_Up_", EnemyKinds::kWalkFrames, look.frameTime);
    downAnimation = FrameAnimation::looping(name + "_Down_", look.downFrames, look.frameTime);
}

// The width alone decides the scale, and the height follows in proportion: a picture 80 wide that
// should appear 40 wide is scaled by 0.5 both ways.
void BaseEnemy::applyLookSize() {
    const EnemyLook& look = kind().look;
    setEnemySize(look.pictureWidth / getContentSize().width);
    setAnchorPoint(Vec2(0.5f, look.anchorY));
}

void BaseEnemy::initRemainLivesIndicator() {
    const Size frame = getContentSize();
    remainLivesIndicator = Sprite::createWithSpriteFrameName("power_up_life.png");
    // The label is made only after this test, so wherever the heart exists `showHit` can use the
    // label without testing it.
    if (!remainLivesIndicator) return;
    const Size heart = remainLivesIndicator->getContentSize();
    // Without a scale of its own the heart takes two thirds of the frame's width: for a frame of
    // 60 and a heart of 20, 60 / 1.5 / 20 gives a scale of 2.
    remainLivesIndicator->setScale(kind().heartScale.value_or(frame.width / 1.5f / heart.width));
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

// Once `healthBar` is set, `showHit` and `updateLivesQuantity` use the bar and leave the heart
// alone.
void BaseEnemy::initHealthBar() {
    const Size frame = getContentSize();
    Sprite* background = Sprite::create(kHealthBarBackground);
    Sprite* bar = Sprite::create(kHealthBar);
    // Both pictures are tested before any field is set, so if one is missing `healthBar` stays as
    // it was and the heart goes on serving.
    if (!background || !bar) return;
    healthBarBackground = background;
    healthBarBackground->setScale(frame.width / healthBarBackground->getContentSize().width);
    healthBarBackground->setOpacity(kHealthBarOpacity);
    healthBarBackground->setAnchorPoint(Vec2(0.5f, 0));
    healthBarBackground->setPosition(frame.width / 2, frame.height + 5);
    healthBarBackground->setGlobalZOrder(kIndicatorZ);
    addChild(healthBarBackground);

    healthBar = ProgressBar::create(bar);
    healthBar->setAnchorPoint(Vec2(0, 0));
    healthBar->setPosition(0, 0);
    // The bar changes in width only, and the midpoint at the left keeps that edge fixed while the
    // right end draws back.
    healthBar->setBarChangeRate(Vec2(1, 0));
    healthBar->setMidpoint(Vec2(0, 0));
    healthBar->setPercentage(100);
    healthBar->setGlobalZOrder(kIndicatorLabelZ);
    healthBarBackground->addChild(healthBar);
}

// Made with the enemy, and run again at its death.
void BaseEnemy::initDyingAnimation() {
    dyingAnimation = FrameAnimation::once("enemy_dying_", kDyingFrames, kDyingFrameDelay);
    // Without the animation `dyingSteps` stays empty, and `enemyDying` then goes straight to the
    // final step.
    if (dyingAnimation) {
        dyingSteps = Sequence::create({dyingAnimation.get(), CallFunc::create([this]() { finishPlayerDying(); })});
    }
}

// Made with the enemy, and run again each time it stands idle.
void BaseEnemy::initIdleWait() {
    // The board is read from `idleBoard` when the wait ends, not when the steps are made, so
    // `idleEnemy` must set it before running them and the board must outlast the wait.
    idleSteps =
        Sequence::create({DelayTime::create(kIdleTime), CallFunc::create([this]() { setIdleState(*idleBoard); })});
}

void BaseEnemy::setEnemySize(float scale) { setEnemySize(scale, scale); }

// The scale changes only the picture. The logical size is 40 by 40 for every scale, so a large
// enemy fits the same corridors as a small one.
void BaseEnemy::setEnemySize(float scaleX, float scaleY) {
    enemySize = Size(kLogicalSide, kLogicalSide);
    setScaleX(scaleX);
    setScaleY(scaleY);
}

// Refreshes the number without showing the heart; only a hit makes it visible.
void BaseEnemy::updateLivesQuantity() {
    if (healthBar) {
        showHealthOnBar();
        return;
    }
    if (remainLivesLabel) remainLivesLabel->setString(std::to_string(healthRemaining));
}

// Whole percents, rounded down: 3 of 7 gives 300 / 7 = 42. A maximum of zero gives 0 instead of a
// division by zero.
void BaseEnemy::showHealthOnBar() {
    // In 64 bits: a level may give a boss more health than 100 times fits in an int.
    const long long percent = maxHealth > 0 ? healthRemaining * 100LL / maxHealth : 0;
    healthBar->setPercentage(static_cast<float>(percent));
}

// ---- hits and death ----

void BaseEnemy::enemyHitExplosion() {
    if (explosionProof) return;
    --healthRemaining;
    // Comes before the death test, so the last hit is shown on the bar or heart too.
    showHit();
    if (healthRemaining <= 0) {
        enemyDying();
        return;
    }
    // Not a death: the flag only makes `canMoveEnemy` fail until `finishExplosionProof` clears it.
    enemyTemporaryDeadStatus = true;
    explosionProof = true;
    explosionProofTimer = 0;
    schedule([this](float elapsed) { finishExplosionProof(elapsed); }, kProofTick, kProofTimerKey);
}

void BaseEnemy::showHit() {
    if (healthBar) {
        showHealthOnBar();
        return;
    }
    if (!remainLivesIndicator) return;
    remainLivesLabel->setString(std::to_string(healthRemaining));
    remainLivesIndicator->setVisible(true);
    livesIndicatorTimer = 0;
    // Scheduling a running timer again keeps its old phase; each hit starts
    // the heart's two seconds afresh.
    unschedule(kIndicatorTimerKey);
    schedule([this](float elapsed) { finishLivesIndicating(elapsed); }, kIndicatorTick, kIndicatorTimerKey);
}

// Runs once a second. The first tick brings the timer to about 1 and leaves the heart up, the
// second brings it to about 2 and hides it.
void BaseEnemy::finishLivesIndicating(float elapsed) {
    livesIndicatorTimer += elapsed;
    if (!reached(livesIndicatorTimer, kIndicatorTime)) return;
    unschedule(kIndicatorTimerKey);
    remainLivesIndicator->setVisible(false);
    livesIndicatorTimer = 0;
}

// Serves both marks with one timer: the freeze is lifted at 0.4 while the timer runs on, and at
// 0.5 it stops itself and the enemy can be hurt again.
void BaseEnemy::finishExplosionProof(float elapsed) {
    explosionProofTimer += elapsed;
    if (reached(explosionProofTimer, kFrozenTime)) enemyTemporaryDeadStatus = false;
    if (!reached(explosionProofTimer, kProofTime)) return;
    unschedule(kProofTimerKey);
    explosionProof = false;
    explosionProofTimer = 0;
}

// The dead flag is set before the dying steps run, so `enemyMove`, `pauseEnemy` and `resumeEnemy`
// leave the enemy alone while they play.
void BaseEnemy::enemyDying() {
    enemyRun = false;
    enemyIdle = false;
    explosionProof = false;
    enemyDeadStatus = true;
    enemyTemporaryDeadStatus = true;
    // Ends the walk animation and any idle wait, which would otherwise run on beside the dying
    // pictures.
    stopAllActions();
    if (!dyingSteps) {
        finishPlayerDying();
        return;
    }
    setAnchorPoint(kDyingAnchor);
    runAction(dyingSteps.get());
}

// The enemy is hidden and parked, not removed, so pointers to it stay valid after its death.
void BaseEnemy::finishPlayerDying() {
    stopAllActions();
    setVisible(false);
    setPosition(kParkingPosition);
}

void BaseEnemy::enemyMove(float dt, TileGrid& board, BomberPlayer* player) {
    if (getEnemyDeadStatus()) return;
    moveByKind(dt, board, player);
}

// Only the two chasing modes read `player`, and they do so without testing it, so it must not be
// null for those kinds.
void BaseEnemy::moveByKind(float dt, TileGrid& board, BomberPlayer* player) {
    switch (kind().movement) {
    case EnemyMovement::TurnAtCrossings: randomMovingByTurningAtCrossing(dt, board); break;
    case EnemyMovement::TurnAfterDistance: randomMovingByTurningAtRandomDistance(dt, board); break;
    case EnemyMovement::ChargeInLine: chasePlayerStraightIdle(dt, board, player); break;
    case EnemyMovement::HuntByRoute: chasePlayer(dt, board, player); break;
    }
}

// The cast needs the four walking directions to have the values 0 to 3. The direction is not
// tested for being open; if it is blocked, the first step of the walk chooses another.
void BaseEnemy::starting() {
    const auto direction = static_cast<Direction>(std::rand() % 4);
    enemyRun = true;
    enemyDirection = direction;
    showWalk(direction);
}

// The pictures face left; walking right shows them mirrored.
void BaseEnemy::showWalk(Direction direction) {
    setFlippedX(direction == Direction::Right);
    runWalkAnimation(direction);
    animationDirection = direction;
}

// `animationDirection` names the walk that is playing, so a walk already under way is not
// restarted every frame. Setting it to `None` forces the next call to start one, even for the same
// direction.
void BaseEnemy::faceDirection(Direction direction) {
    if (animationDirection == direction) return;
    stopAllActions();
    showWalk(direction);
}

void BaseEnemy::runWalkAnimation(Direction direction) {
    Action* walk = nullptr;
    switch (direction) {
    case Direction::Right:
    case Direction::Left: walk = leftAnimation.get(); break;
    case Direction::Up: walk = upAnimation.get(); break;
    case Direction::Down: walk = downAnimation.get(); break;
    case Direction::None: break;
    }
    if (walk) runAction(walk);
}

// The rectangle has full length along the travel but is one unit narrower on each side across it,
// so walls beside a corridor do not count as hits. Walking right at (100, 100) with a side of 40
// gives x 80 to 120 and y 81 to 119. Without a direction it is empty.
Rect BaseEnemy::getEnemyRect() const {
    const float w = enemySize.width;
    const float x = getPositionX();
    const float y = getPositionY();
    switch (enemyDirection) {
    case Direction::Right:
    case Direction::Left: return Rect(x - w / 2, y - w / 2 + 1, w, w - 2);
    case Direction::Up:
    case Direction::Down: return Rect(x - w / 2 + 1, y - w / 2, w - 2, w);
    case Direction::None: break;
    }
    return Rect();
}

// A third of the logical side, centred on the enemy: about 13.3 for a side of 40.
Rect BaseEnemy::getSmallEnemyRect() const {
    const float side = enemySize.width / 3;
    return Rect(getPositionX() - side / 2, getPositionY() - side / 2, side, side);
}

void BaseEnemy::updateGlobalZOrder() {
    setGlobalZOrder(static_cast<float>(DrawOrder::ofRowAt(getPositionY()) + DrawOrder::kWalkerAboveRow));
}

// A dead enemy is skipped, so its dying steps play on through a pause.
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

// ---- walking the maze ----

bool BaseEnemy::canMoveEnemy() const { return enemyRun && !enemyDeadStatus && !enemyTemporaryDeadStatus; }

// Tests nothing itself: callers must have found the way open. `None` comes after `Down` in the
// enumeration, so this comparison filters it out.
void BaseEnemy::enemyMovingByCommand(float dt) {
    if (enemyDirection > Direction::Down) return;
    faceDirection(enemyDirection);
    const float distance = enemySpeed * dt;
    Vec2 position = getPosition();
    switch (enemyDirection) {
    case Direction::Right: position.x += distance; break;
    case Direction::Up: position.y += distance; break;
    case Direction::Left: position.x -= distance; break;
    case Direction::Down: position.y -= distance; break;
    case Direction::None: break;
    }
    setPosition(position);
}

// Snaps only along the axis of travel, to the centre of the tile the enemy is in. Turns therefore
// start on a centre line, which keeps the enemy inside the next corridor and lets
// `straightChaseDirection` compare coordinates exactly.
void BaseEnemy::correctEnemyPos() {
    if (isHorizontal(enemyDirection)) setPositionX(BoardGrid::centreOf(BoardGrid::indexOf(getPositionX())));
    if (isVertical(enemyDirection)) setPositionY(BoardGrid::centreOf(BoardGrid::indexOf(getPositionY())));
}

// Sets the counter to the distance walked since the last tile centre, because a chase moves the
// enemy without counting. Walking right, 5 past a centre gives 5, and 5 short of one gives `kTile`
// - 5.
void BaseEnemy::correctDistanceCounterAndCommand() {
    const Vec2 centre = BoardGrid::centreOf(BoardGrid::cellOf(getPosition()));
    const float x = getPositionX();
    const float y = getPositionY();
    const float dx = std::fabs(x - centre.x);
    const float dy = std::fabs(y - centre.y);
    distanceCounter = 0;
    switch (enemyDirection) {
    case Direction::Right: distanceCounter = x > centre.x ? dx : kTile - dx; break;
    case Direction::Left: distanceCounter = x > centre.x ? kTile - dx : dx; break;
    case Direction::Up: distanceCounter = y > centre.y ? dy : kTile - dy; break;
    case Direction::Down: distanceCounter = y > centre.y ? kTile - dy : dy; break;
    case Direction::None: break;
    }
}

// A tile without a code never matches, since only codes above `THROUGH_NONE` are looked up.
bool BaseEnemy::hasThroughCode(const Environment& tile) const {
    const int code = tile.getEnableThroughCode();
    return code > Environment::THROUGH_NONE &&
           std::find(enableThroughCodes.begin(), enableThroughCodes.end(), code) != enableThroughCodes.end();
}

// The bounds test must come first, as the board is indexed without another check. A bomb closes a
// tile for all but eaters: even a kicker will not choose a way with a bomb on it, though it may
// walk into one already ahead.
bool BaseEnemy::canMoveAtCoord(Cell coord, const TileGrid& board) const {
    if (!BoardGrid::isOnBoard(coord)) return false;
    const bool bombAllows = canEatBomb || !surroundings.board->isPosBombAlreadyUsedByIndex(coord);
    const Environment& tile = *board[coord.column][coord.row];
    if (tile.getEnvironmentType() == ENV_EMPTY || hasThroughCode(tile)) return bombAllows;
    return false;
}

// Empty tiles and those the enemy can pass never collide; for the others the rectangles must
// really overlap, so the enemy can walk right up to them.
bool BaseEnemy::isCollideWithSpecifiedTile(Environment* tile) {
    if (tile->getEnvironmentType() == ENV_EMPTY || hasThroughCode(*tile)) return false;
    return getEnemyRect().intersectsRect(tile->getEnvRect());
}

bool BaseEnemy::isEnemyCollidedTile(TileGrid& board) {
    if (enemyDirection > Direction::Down) return false;
    for (const Cell cell : cellsAhead(BoardGrid::cellOf(getPosition()), enemyDirection)) {
        if (isCellBlocking(board, cell)) return true;
    }
    return false;
}

// Off the board every cell is solid.
bool BaseEnemy::isCellBlocking(TileGrid& board, Cell cell) {
    if (BoardGrid::isOnBoard(cell)) return isCollideWithSpecifiedTile(board[cell.column][cell.row]);
    // Column -1 gives the square from -`kTile` to 0, so the enemy stops at the board's edge as it
    // would at a wall.
    const Rect square(kTile * static_cast<float>(cell.column), kTile * static_cast<float>(cell.row), kTile, kTile);
    return getEnemyRect().intersectsRect(square);
}

// Looks one tile ahead and writes `cell` only when it returns true.
bool BaseEnemy::isCloseBombAhead(Cell& cell) const {
    if (enemyDirection > Direction::Down) return false;
    const Cell next = neighbour(BoardGrid::cellOf(getPosition()), enemyDirection);
    if (!surroundings.board->isPosBombAlreadyUsedByIndex(next)) return false;
    const Vec2 centre = BoardGrid::centreOf(next);
    float ahead = 0;
    switch (enemyDirection) {
    case Direction::Right: ahead = centre.x - getPositionX(); break;
    case Direction::Up: ahead = centre.y - getPositionY(); break;
    case Direction::Left: ahead = getPositionX() - centre.x; break;
    case Direction::Down: ahead = getPositionY() - centre.y; break;
    case Direction::None: break;
    }
    // The next centre is more than a tile away until the enemy reaches its own tile's centre: 0.4
    // of a tile short of it, the bomb is 1.4 tiles off and does not count yet. A blocked enemy
    // thus stops around the centre, not at the tile's edge.
    if (ahead > kTile) return false;
    cell = next;
    return true;
}

// An eater swallows the bomb and a kicker sends it sliding ahead of itself;
// neither is stopped by it.
bool BaseEnemy::isEnemyCollidedBomb() {
    Cell cell;
    if (!isCloseBombAhead(cell)) return false;
    if (canEatBomb) {
        // The bomb is not touched here, only a request is posted; while the board still reports
        // the bomb ahead, later frames can post it again.
        surroundings.requests->post({BoardRequests::Request::Kind::EatBomb, cell});
        return false;
    }
    if (canKickBomb) {
        surroundings.requests->post({BoardRequests::Request::Kind::KickBomb, cell, enemyDirection});
        return false;
    }
    return true;
}

// The chasing moves skip `isWayBlocked`, where bombs are otherwise eaten, so they call this for
// themselves.
void BaseEnemy::eatBombIfCollide() {
    Cell cell;
    if (canEatBomb && isCloseBombAhead(cell)) surroundings.requests->post({BoardRequests::Request::Kind::EatBomb, cell});
}

// ---- choosing a direction ----

bool BaseEnemy::isDirectionOpen(const TileGrid& board, Direction direction) const {
    // Judged from the tile the enemy's position falls in, which is why callers snap it to the
    // centre before they choose.
    return canMoveAtCoord(neighbour(BoardGrid::cellOf(getPosition()), direction), board);
}

std::vector<Direction> BaseEnemy::openDirections(const TileGrid& board) const {
    std::vector<Direction> open;
    for (Direction direction : kDirections) {
        if (isDirectionOpen(board, direction)) open.push_back(direction);
    }
    return open;
}

// Boxed in, the enemy keeps its direction; with one way open it takes it.
void BaseEnemy::takeAnyOpenDirection(const std::vector<Direction>& open) {
    if (open.empty()) return;
    // The way back is among the choices, so the enemy may turn round.
    enemyDirection = open.size() == 1 ? open.front() : randomOf(open);
}

void BaseEnemy::setDirCommandForRandomMoving(const TileGrid& board) { takeAnyOpenDirection(openDirections(board)); }

// The number of open ways decides: none keeps the direction, one is a dead end and is taken, two
// are a corridor or a bend, and three or four are a crossing with a free draw.
void BaseEnemy::setDirCommandAtCrossing(const TileGrid& board) {
    const std::vector<Direction> open = openDirections(board);
    if (open.size() != 2) {
        takeAnyOpenDirection(open);
        return;
    }
    // Two ways: a corridor keeps its way, a bend turns.
    if (hasDirection(open, enemyDirection)) return;
    // Walking right into a bend open to the left and up, the enemy turns up: only ways across the
    // travel are considered, so it does not go back.
    if (isHorizontal(enemyDirection)) enemyDirection = turnAcross(open, Direction::Up, Direction::Down, enemyDirection);
    else if (isVertical(enemyDirection))
        enemyDirection = turnAcross(open, Direction::Right, Direction::Left, enemyDirection);
}

// The next direction is chosen now but walked only after the wait. Clearing `animationDirection`
// makes the walk pictures start again then, since their action has just been stopped.
void BaseEnemy::idleEnemy(const TileGrid& board) {
    stopAllActions();
    enemyIdle = true;
    animationDirection = Direction::None;
    setDirCommandForRandomMoving(board);
    idleBoard = &board;
    runAction(idleSteps.get());
}

// Dropping the flag is enough, as `idleEnemy` has already chosen the direction.
void BaseEnemy::setIdleState(const TileGrid&) { enemyIdle = false; }

// With fewer than three ways open the enemy walks on as it was; at a crossing it stops to choose
// about half the time.
void BaseEnemy::idleAndDirDecide(const TileGrid& board) {
    if (openDirections(board).size() >= 3 && std::rand() % 2 == 0) idleEnemy(board);
}

// ---- movement modes ----

void BaseEnemy::randomMovingByTurningAtCrossing(float dt, TileGrid& board) { tileToTileMoving(dt, board, true); }

// Draws among all open ways at each mark without telling corridors from crossings, so this walk
// can turn back in mid-corridor.
void BaseEnemy::randomMovingByTurningAtRandomDistance(float dt, TileGrid& board) {
    tileToTileMoving(dt, board, false);
}

void BaseEnemy::decideDirection(const TileGrid& board, bool atCrossing) {
    if (atCrossing) setDirCommandAtCrossing(board);
    else setDirCommandForRandomMoving(board);
}

// Both tests always run: the bomb test is where eaters and kickers meet bombs.
bool BaseEnemy::isWayBlocked(TileGrid& board) {
    const bool tileInWay = isEnemyCollidedTile(board);
    const bool bombInWay = isEnemyCollidedBomb();
    return tileInWay || bombInWay;
}

void BaseEnemy::tileToTileMoving(float dt, TileGrid& board, bool atCrossing) {
    if (!canMoveEnemy()) return;
    if (isWayBlocked(board)) {
        correctEnemyPos();
        decideDirection(board, atCrossing);
        // The new direction is first tested on the next frame, so a blocked enemy does not move in
        // this one.
        return;
    }
    distanceCounter += enemySpeed * dt;
    if (distanceCounter >= randomDistance) {
        // The counter is cleared and the position snapped together, so the small overshoot past
        // the mark is dropped from both and does not build up.
        distanceCounter = 0;
        correctEnemyPos();
        decideDirection(board, atCrossing);
    }
    enemyMovingByCommand(dt);
}

// Here a blocked way always leads to an idle wait, and a completed distance may lead to one. The
// enemy does not step on the frame that completes a distance.
void BaseEnemy::randomMovingWithIdleState(float dt, TileGrid& board) {
    if (!canMoveEnemy() || enemyIdle) return;
    if (isWayBlocked(board)) {
        correctEnemyPos();
        distanceCounter = 0;
        idleEnemy(board);
        return;
    }
    distanceCounter += enemySpeed * dt;
    if (distanceCounter < randomDistance) {
        enemyMovingByCommand(dt);
        return;
    }
    distanceCounter = 0;
    correctEnemyPos();
    idleAndDirDecide(board);
}

void BaseEnemy::chasePlayerStraightIdle(float dt, TileGrid& board, BomberPlayer* player) {
    if (!canMoveEnemy()) return;
    const Direction chase = straightChaseDirection(board, *player);
    if (chase != Direction::None) {
        enemyDirection = chase;
        // Sighting the player cuts the wait short. The wait has to be stopped along with the flag,
        // or its callback would still fire during the chase.
        if (enemyIdle) {
            stopAllActions();
            enemyIdle = false;
        }
        chasePlayerActive = true;
        enemyMovingByCommand(dt);
        if (canEatBomb) eatBombIfCollide();
        return;
    }
    // Runs once, on the first frame after a chase, to bring the tile counter back in step before
    // the ordinary walk uses it.
    if (chasePlayerActive) {
        correctDistanceCounterAndCommand();
        chasePlayerActive = false;
        enemyIdle = false;
    }
    randomMovingWithIdleState(dt, board);
}

// Gives a direction only when the player's tile lies in the enemy's row or column, within the
// radius and with every tile between open. Sharing the player's tile gives `None`.
Direction BaseEnemy::straightChaseDirection(const TileGrid& board, const BomberPlayer& player) const {
    const Cell playerTile = BoardGrid::cellOf(player.getPosition());
    const Vec2 target = BoardGrid::centreOf(playerTile);
    if (getPosition().distance(target) > chaseRadius) return Direction::None;
    const int pc = playerTile.column;
    const int pr = playerTile.row;
    const int ec = BoardGrid::indexOf(getPositionX());
    const int er = BoardGrid::indexOf(getPositionY());
    // The player's own tile is part of the line: a bomb under the player
    // stops an enemy that cannot eat it.
    const bool onRow = getPositionY() == target.y;
    // Exact comparison works because snapping sets positions from the same `centreOf`; an enemy
    // off the centre line does not charge.
    const bool onColumn = getPositionX() == target.x;
    // With the enemy in column 2 and the player in column 5 this tests columns 3, 4 and 5.
    if (onRow && ec < pc) return isLineOpen(board, ec + 1, er, 1, 0, pc - ec) ? Direction::Right : Direction::None;
    // The line is always walked upwards from its lower end: with the enemy in column 5 and the
    // player in column 2 it tests 2, 3 and 4, leaving out the enemy's own tile.
    if (onRow && ec > pc) return isLineOpen(board, pc, er, 1, 0, ec - pc) ? Direction::Left : Direction::None;
    if (onColumn && er < pr) return isLineOpen(board, ec, er + 1, 0, 1, pr - er) ? Direction::Up : Direction::None;
    if (onColumn && er > pr) return isLineOpen(board, ec, pr, 0, 1, er - pr) ? Direction::Down : Direction::None;
    return Direction::None;
}

bool BaseEnemy::isLineOpen(const TileGrid& board, int column, int row, int columnStep, int rowStep,
                           int count) const {
    for (int i = 0; i < count; ++i) {
        if (!canMoveAtCoord({column + i * columnStep, row + i * rowStep}, board)) return false;
    }
    return true;
}

// ---- the hunters' chase ----

void BaseEnemy::chasePlayer(float dt, TileGrid& board, BomberPlayer* player) {
    if (!canMoveEnemy()) return;
    const Cell start = BoardGrid::cellOf(getPosition());
    const Cell target = BoardGrid::cellOf(player->getPosition());
    chasePath.clear();
    // The distance is tested first, which spares the search for a player out of reach.
    if (getPosition().distance(player->getPosition()) <= chaseRadius) chasePath = getShortestPath(start, target, board);
    if (!chasePath.empty()) {
        chasePlayerActive = true;
        // Entry 0 is the enemy's own tile. Entry 1 exists in any route found, because a search
        // from a tile to itself returns an empty one.
        stepTowardsTile(dt, chasePath[1]);
        // The look ahead is along last frame's direction.
        if (canEatBomb) eatBombIfCollide();
        // `stepTowardsTile` turns the pictures, not the command, so the direction is copied back
        // for the collision rectangle and for the walk after the chase.
        enemyDirection = animationDirection;
        return;
    }
    if (chasePlayerActive) {
        correctDistanceCounterAndCommand();
        chasePlayerActive = false;
    }
    randomMovingByTurningAtCrossing(dt, board);
}

// One axis at a time, the smaller offset first, stopping exactly on the
// tile's centre: the route was open when it was found, so nothing is tested.
void BaseEnemy::stepTowardsTile(float dt, Cell tile) {
    const Vec2 centre = BoardGrid::centreOf(tile);
    const float distance = enemySpeed * dt;
    const float dx = getPositionX() - centre.x;
    const float dy = getPositionY() - centre.y;
    // With dx = -3 and dy = 10 the enemy first closes the 3 sideways, which puts it on the
    // corridor's centre line, and then walks the 10. The tests against zero rely on the clamping
    // below, which lands exactly on the centre.
    if (dx != 0 && (dy == 0 || std::fabs(dy) >= std::fabs(dx))) {
        if (dx < 0) {
            faceDirection(Direction::Right);
            setPositionX(std::min(getPositionX() + distance, centre.x));
        } else {
            faceDirection(Direction::Left);
            setPositionX(std::max(getPositionX() - distance, centre.x));
        }
        return;
    }
    if (dy == 0) return;
    if (dy > 0) {
        faceDirection(Direction::Down);
        setPositionY(std::max(getPositionY() - distance, centre.y));
    } else {
        faceDirection(Direction::Up);
        setPositionY(std::min(getPositionY() + distance, centre.y));
    }
}

// A closed target gives no route at once, as when the player stands on a bomb this enemy cannot
// eat. The lists are emptied only after the search, since steps point to their parents inside
// them; the route holds plain cells and outlives them.
BaseEnemy::TilePath BaseEnemy::getShortestPath(Cell from, Cell to, const TileGrid& board) {
    if (from == to) return {};
    if (!isValidCoord(to) || !canMoveAtCoord(to, board)) return {};
    insertToOpenStep(std::make_unique<ShortestPathStep>(from));
    TilePath route = searchRoute(to, board);
    openStep.clear();
    closedStep.clear();
    return route;
}

BaseEnemy::TilePath BaseEnemy::searchRoute(Cell to, const TileGrid& board) {
    // The size is tested before another step is closed, so at most 21 are closed, the start
    // included, and no route is longer than 20 moves. The open list is never empty here: it begins
    // with the start, and the loop breaks when it runs out.
    while (closedStep.size() <= kMaxClosedSteps) {
        closedStep.push_back(std::move(openStep.front()));
        openStep.erase(openStep.begin());
        // The pointer stays valid as the closed list grows, because the list owns the steps
        // through pointers and moves only those.
        ShortestPathStep* current = closedStep.back().get();
        if (current->getPosition() == to) return routeTo(*current);
        expandStep(current, to, board);
        if (openStep.empty()) break;
    }
    return {};
}

// The parents lead from the target back to the start, so the list is reversed to put the start
// first.
BaseEnemy::TilePath BaseEnemy::routeTo(const ShortestPathStep& last) {
    TilePath route;
    for (const ShortestPathStep* step = &last; step; step = step->getParent()) route.push_back(step->getPosition());
    std::reverse(route.begin(), route.end());
    return route;
}

void BaseEnemy::expandStep(ShortestPathStep* current, Cell to, const TileGrid& board) {
    for (const Cell coord : getNearbyTileCoord(current->getPosition(), board)) {
        auto step = std::make_unique<ShortestPathStep>(coord);
        if (contains(closedStep, *step)) continue;
        const int moveCost = computeCostToMove(current->getPosition(), coord);
        const auto existing = getIte(openStep, *step);
        if (existing != openStep.end()) {
            // Reached again by a shorter way: it moves up the open list.
            if (current->getGScore() + moveCost >= (*existing)->getGScore()) continue;
            // Taken out before the erase, which would otherwise destroy the step. It must be
            // inserted anew because its lower score changes its place in the sorted list.
            std::unique_ptr<ShortestPathStep> better = std::move(*existing);
            openStep.erase(existing);
            better->setGScore(current->getGScore() + moveCost);
            better->setParent(current);
            insertToOpenStep(std::move(better));
            continue;
        }
        // The scores have to be set before the insertion, which reads them to find the place.
        step->setParent(current);
        step->setGScore(current->getGScore() + moveCost);
        step->setHScore(computeHScore(coord, to));
        insertToOpenStep(std::move(step));
    }
}

// Keeps the list sorted with the lowest score in front, where `searchRoute` takes the next step.
// Adding a 6 to 4, 6, 8 puts it between the 4 and the old 6.
void BaseEnemy::insertToOpenStep(std::unique_ptr<ShortestPathStep> step) {
    const int score = step->getFScore();
    // Before the first step scoring as much or more: the latest of equals is tried first.
    const auto scoresAsMuch = [score](const std::unique_ptr<ShortestPathStep>& other) {
        return other->getFScore() >= score;
    };
    openStep.insert(std::find_if(openStep.begin(), openStep.end(), scoresAsMuch), std::move(step));
}

// Columns plus rows apart: from (1, 1) to (4, 3) is 3 + 2 = 5. Since each move covers one tile at
// a cost of 1, this never exceeds the true cost.
int BaseEnemy::computeHScore(Cell from, Cell to) {
    return std::abs(from.column - to.column) + std::abs(from.row - to.row);
}

// A cost below 1 would make `computeHScore` overestimate, and the search could then settle for a
// longer route.
int BaseEnemy::computeCostToMove(Cell, Cell) { return 1; }

std::vector<Cell> BaseEnemy::getNearbyTileCoord(Cell coord, const TileGrid& board) const {
    std::vector<Cell> open;
    // Down, up, left, right: the order decides between routes of equal length.
    for (Direction way : {Direction::Down, Direction::Up, Direction::Left, Direction::Right}) {
        // Equal scores are inserted in front of each other, so among neighbours that score the
        // same the last one added here is tried first.
        const Cell next = neighbour(coord, way);
        if (isValidCoord(next) && canMoveAtCoord(next, board)) open.push_back(next);
    }
    return open;
}

bool BaseEnemy::isValidCoord(Cell coord) { return BoardGrid::isOnBoard(coord); }

// Steps are matched by tile alone, so a fresh step without scores is enough to look one up.
bool BaseEnemy::contains(const StepList& list, const ShortestPathStep& step) {
    return std::any_of(list.begin(), list.end(), [&step](const std::unique_ptr<ShortestPathStep>& other) {
        return other->getPosition() == step.getPosition();
    });
}

BaseEnemy::StepList::iterator BaseEnemy::getIte(StepList& list, const ShortestPathStep& step) {
    return std::find_if(list.begin(), list.end(), [&step](const std::unique_ptr<ShortestPathStep>& other) {
        return other->getPosition() == step.getPosition();
    });
}
