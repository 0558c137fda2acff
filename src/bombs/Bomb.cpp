/*
 * Takes a bomb from its parked, idle state through fuse, slide and blast, and back again. The fuse
 * and the blast are action sequences built once and rerun. A blast places pooled pieces along the
 * arms, sets the hit areas, then steps through four frames; its last step frees the pieces, parks
 * the bomb and tells the level. The slide checks read the recorded direction and only answer
 * whether something blocks the way; they do not stop the bomb themselves.
 */
#include "src/bombs/Bomb.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "src/board/BoardGrid.h"
#include "src/board/DrawOrder.h"
#include "src/board/Environment.h"
#include "src/board/FrameAnimation.h"
#include "src/board/GameUtility.h"
#include "src/board/ParkingPosition.h"
#include "src/bombs/ExplosionPool.h"
#include "src/enemies/BaseEnemy.h"
#include "src/player/BomberPlayer.h"

using namespace engine;

namespace {

constexpr const char* kFirstFrame = "bomb_1.png";
constexpr int kFuseFrames = 3;
constexpr float kFuseFrameDelay = 0.2f;
constexpr float kBombSide = 40;

constexpr const char* kExplosionSound = "Audio/bomb_explode.wav";
// Each of the blast's four frames shows this long; the blast is over after 0.4 s.
constexpr float kBlastFrameTime = 0.1f;
// A laid bomb goes off this long after it was laid, wherever it then is.
constexpr float kFuseSeconds = 3.2f;
// An arm's hit area is 36 units thick, 2 inside each side of its tiles, and
// stops 2 short of the far edge of its last tile.
constexpr float kArmHalfThickness = 18;
// A sliding bomb is stopped by whatever stands within one tile ahead of it,
// a distance of exactly one tile included.
constexpr float kBlockingDistance = 40;

}  // namespace

// All three handlers must be set: they are called without a check, and an empty std::function
// throws when called.
Bomb* Bomb::create(const GameUtility& board, ExplosionPool& pieces, BlastHandlers handlers) {
    auto* bomb = new Bomb(board, pieces, std::move(handlers));
    const bool initialised = bomb->init();
    if (initialised) bomb->initEntity();
    return createdIfInitialised(bomb, initialised);
}

void Bomb::initEntity() {
    bombSprite = Sprite::createWithSpriteFrameName(kFirstFrame);
    // An empty sprite stands in for a missing frame, so the other methods can use bombSprite
    // without a null check.
    if (!bombSprite) bombSprite = Sprite::create();
    addChild(bombSprite);
    setPosition(kParkingPosition);
    setVisible(false);
    bombDirection = Direction::None;
    bombSize = Size(kBombSide, kBombSide);
    const float frameWidth = bombSprite->getContentSize().width;
    if (frameWidth > 0) bombSprite->setScale(kBombSide / frameWidth);
    initBombAnimation();
    initFuse();
    initBlastSteps();
}

// Made with the bomb, at the level's build, and lit again each time it is laid.
void Bomb::initFuse() {
    fuse = Sequence::create({
        DelayTime::create(kFuseSeconds),
        CallFunc::create([this] { handlers.onFuseBurnt(this); }),
    });
}

// On the bomb node, not its picture: pausing the level pauses the fuse.
void Bomb::lightFuse() {
    if (fuse) runAction(fuse.get());
}

void Bomb::initBombAnimation() { bombAnimation = FrameAnimation::looping("bomb_", kFuseFrames, kFuseFrameDelay); }

void Bomb::animate() {
    if (!bombAnimation) return;
    // The same action object runs at each call and can run only once at a time, so a run still
    // going is ended first.
    bombSprite->stopAction(bombAnimation.get());
    bombSprite->runAction(bombAnimation.get());
}

void Bomb::setBombSize(float scale) { setBombSize(scale, scale); }

// Only the picture scales. bombSize stays 40 by 40, because the hit square and the spacing of the
// blast pieces are taken from it.
void Bomb::setBombSize(float scaleX, float scaleY) {
    bombSize = Size(kBombSide, kBombSide);
    bombSprite->setScaleX(scaleX);
    bombSprite->setScaleY(scaleY);
}

Rect Bomb::getBombRect() const {
    const float width = bombSize.width;
    return Rect(getPositionX() - width / 2, getPositionY() - width / 2, width, bombSize.height);
}

Size Bomb::getBombOrigSize() const { return bombSprite->getContentSize(); }

void Bomb::setBombGlobalZOrder(float z) { bombSprite->setGlobalZOrder(z); }

int Bomb::getBombGlobalZOrder() const { return static_cast<int>(bombSprite->getGlobalZOrder()); }

void Bomb::updateGlobalZOrder() { setBombGlobalZOrder(static_cast<float>(DrawOrder::ofRowAt(getPositionY()))); }

// The whole blast draws at one order, taken from the bomb's row, even where its vertical arms
// cross other rows: a bomb at order 16 puts every frame at 17. The pieces must already be placed,
// as blastPieces finds them.
void Bomb::updateExplosionGlobalZOrder() {
    const float z = static_cast<float>(getBombGlobalZOrder() + DrawOrder::kBlastAboveBomb);
    for (Node* piece : blastPieces()) {
        for (int tag = 1; tag <= ExplosionPool::kFrameCount; ++tag) {
            Node* frame = piece->getChildByTag(tag);
            if (frame) frame->setGlobalZOrder(z);
        }
    }
}

// Lengths count tiles beyond the bomb's own. The pieces are placed first, because explodeBomb sets
// the draw order of those it finds.
void Bomb::explodeBombCommand(int maxLength, const PerDirection<int>& lengths) {
    explodePropertySetting(maxLength, lengths);
    explodeBomb(lengths);
}

void Bomb::explodePropertySetting(int maxLength, const PerDirection<int>& lengths) {
    // The number of middle pieces in an arm: a full-length arm gives its last tile to the end
    // piece. With maxLength 3, a left arm of 3 and a right arm of 1 give 2 + 1 = 3 horizontal
    // middles.
    const auto cap = [maxLength, &lengths](Direction arm) {
        return lengths[arm] < maxLength ? lengths[arm] : maxLength - 1;
    };
    horExpTotal = cap(Direction::Left) + cap(Direction::Right);
    verExpTotal = cap(Direction::Up) + cap(Direction::Down);

    const Vec2 centre = tileCentre();
    centerExp = pieces.getCenterNode();
    centerExp->setPosition(centre);

    for (Direction arm : kBlastArms) placeArm(maxLength, lengths[arm], arm);
}

// Only an arm of full length gets an end piece; a shorter one is middles throughout. From a centre
// at x = 100 with maxLength 3, a right arm of 3 has middles at 140 and 180 and its end at 220,
// while an arm of 2 has just the two middles.
void Bomb::placeArm(int maxLength, int length, Direction arm) {
    if (length < 1) return;
    const Vec2 centre = tileCentre();
    // The neighbour of (0, 0) serves as a unit vector: Left gives (-1, 0), which becomes a step of
    // (-40, 0).
    const Cell ahead = neighbour({0, 0}, arm);
    const Vec2 step = Vec2(static_cast<float>(ahead.column), static_cast<float>(ahead.row)) * bombSize.width;
    const bool fullLength = length == maxLength;
    if (fullLength) {
        armEndShown[arm] = true;
        armEnds[arm] = pieces.getEndNode(arm);
        armEnds[arm]->setPosition(centre + step * static_cast<float>(maxLength));
    }
    const bool horizontal = isHorizontal(arm);
    std::vector<Node*>& middles = horizontal ? horExpArr : verExpArr;
    const int middleCount = fullLength ? length - 1 : length;
    for (int i = 1; i <= middleCount; ++i) {
        Node* piece = horizontal ? pieces.getHorNode() : pieces.getVerNode();
        piece->setPosition(centre + step * static_cast<float>(i));
        middles.push_back(piece);
    }
}

// Keeps the pieces on the grid when the bomb is between two centres: at (110, 60) the blast is
// laid out from (100, 60).
Vec2 Bomb::tileCentre() const {
    const Cell cell = BoardGrid::cellOf(getPosition());
    // No level lets a bomb off the board; should one be there, its blast
    // stays where it stands.
    if (!BoardGrid::isOnBoard(cell)) return getPosition();
    return BoardGrid::centreOf(cell);
}

void Bomb::explodeBomb(const PerDirection<int>& lengths) {
    if (pauseExploding) return;
    // The hit areas must be set before the steps start, since the first step calls onBlastStart,
    // by which time they are promised to be ready.
    setRect2CheckExploding(lengths);
    updateExplosionGlobalZOrder();
    // The steps run on the picture, not on the bomb node: pausing the level
    // pauses the bomb node (its fuse) but lets a blast under way finish.
    if (blastSteps) bombSprite->runAction(blastSteps.get());
}

// Made with the bomb, at the level's build, and run again at every blast.
void Bomb::initBlastSteps() {
    blastSteps = Sequence::create({
        CallFunc::create([this] { bombExplodingStep1(); }),
        DelayTime::create(kBlastFrameTime),
        CallFunc::create([this] { bombExplodingStep2(); }),
        DelayTime::create(kBlastFrameTime),
        CallFunc::create([this] { bombExplodingStep3(); }),
        DelayTime::create(kBlastFrameTime),
        CallFunc::create([this] { bombExplodingStep4(); }),
        DelayTime::create(kBlastFrameTime),
        CallFunc::create([this] { finishBombExplosion(); }),
    });
}

// With 40-unit tiles, a bomb at (100, 60) and a right arm of 2 give a reach of 2 * 40 + 18 = 98:
// the area runs from x = 100 to 198 and from y = 42 to 78. An arm of length 0 still reaches 18
// units, so the bomb's own tile is covered.
void Bomb::setRect2CheckExploding(const PerDirection<int>& lengths) {
    const float x = getPositionX();
    const float y = getPositionY();
    const float thickness = 2 * kArmHalfThickness;
    const auto reach = [&lengths](Direction arm) {
        return BoardGrid::kTile * static_cast<float>(lengths[arm]) + kArmHalfThickness;
    };
    const float left = reach(Direction::Left);
    const float down = reach(Direction::Down);
    // A Rect starts at its lower left corner, so the left and down arms begin a full reach away
    // and end at the bomb.
    armCheckRects[Direction::Left] = Rect(x - left, y - kArmHalfThickness, left, thickness);
    armCheckRects[Direction::Right] = Rect(x, y - kArmHalfThickness, reach(Direction::Right), thickness);
    armCheckRects[Direction::Up] = Rect(x - kArmHalfThickness, y, thickness, reach(Direction::Up));
    armCheckRects[Direction::Down] = Rect(x - kArmHalfThickness, y - down, thickness, down);
}

void Bomb::bombExplodingStep1() {
    AudioEngine::getInstance().playEffect(kExplosionSound, false, 1, 0, 1);
    handlers.onBlastStart(this);
    // Hides the picture, not the bomb node; parkIdle shows it again for the next laying.
    bombSprite->setVisible(false);
    showBlastFrame(1);
}

void Bomb::bombExplodingStep2() { showBlastFrame(2); }

void Bomb::bombExplodingStep3() { showBlastFrame(3); }

void Bomb::bombExplodingStep4() { showBlastFrame(4); }

void Bomb::finishBombExplosion() {
    // The frames go first, while the piece lists still exist; resetExpFlag clears them. The level
    // is told last, so its handler meets an idle bomb and nothing here overwrites what it then
    // does with it.
    hideBlastFrames();
    parkIdle();
    resetExpFlag();
    handlers.onBlastOver(this);
}

// Ends the bomb's use at any stage without calling onBlastOver.
void Bomb::resetBomb() {
    parkIdle();
    resetExpFlag();
}

void Bomb::parkIdle() {
    stopAllActions();
    setPosition(kParkingPosition);
    setVisible(false);
    alreadyExploded = false;
    runStatus = false;
    bombDirection = Direction::None;
    // The node above is hidden, so this shows nothing yet; it undoes the hiding done by the
    // blast's first step.
    bombSprite->setVisible(true);
    // This also ends the fuse animation and, after a blast, its own steps.
    bombSprite->stopAllActions();
}

// Gathers the pieces of the current blast: centre, ends, then middles. After resetExpFlag the list
// is empty, so the loops over it do nothing.
std::vector<Node*> Bomb::blastPieces() const {
    std::vector<Node*> shown;
    if (centerExp) shown.push_back(centerExp);
    for (Direction arm : kBlastArms) {
        if (armEndShown[arm] && armEnds[arm]) shown.push_back(armEnds[arm]);
    }
    if (horExpTotal >= 1) shown.insert(shown.end(), horExpArr.begin(), horExpArr.end());
    if (verExpTotal >= 1) shown.insert(shown.end(), verExpArr.begin(), verExpArr.end());
    return shown;
}

// Hides the lower frames and shows this one, leaving higher ones untouched, so frames must be
// shown in rising order. Frame 3 hides 1 and 2.
void Bomb::showBlastFrame(int frame) {
    for (Node* piece : blastPieces()) {
        for (int tag = 1; tag <= frame; ++tag) {
            Node* sprite = piece->getChildByTag(tag);
            if (sprite) sprite->setVisible(tag == frame);
        }
    }
}

void Bomb::hideBlastFrames() {
    for (Node* piece : blastPieces()) {
        for (int tag = 1; tag <= ExplosionPool::kFrameCount; ++tag) {
            Node* sprite = piece->getChildByTag(tag);
            if (sprite) sprite->setVisible(false);
        }
    }
}

// The pieces are hidden before the pointers are dropped, as these are the bomb's only record of
// what it took from the pool.
void Bomb::resetExpFlag() {
    // A hidden piece is free in the pool again.
    if (centerExp) centerExp->setVisible(false);
    for (Node* piece : armEnds.values) {
        if (piece) piece->setVisible(false);
    }
    for (Node* piece : horExpArr) piece->setVisible(false);
    for (Node* piece : verExpArr) piece->setVisible(false);
    horExpTotal = 0;
    verExpTotal = 0;
    armEndShown = {};
    centerExp = nullptr;
    armEnds = {};
    horExpArr.clear();
    verExpArr.clear();
}

void Bomb::bombMoveCommand(Direction direction) {
    runStatus = true;
    bombDirection = direction;
}

// The position is corrected first, because correctBombPos needs the direction that is cleared
// here.
void Bomb::bombStopMove() {
    correctBombPos();
    runStatus = false;
    bombDirection = Direction::None;
}

// Snaps to the centre of the current cell along the slide's axis only. Sliding right, x = 130 and
// x = 150 both lie in column 3 and become 140; y is left alone.
void Bomb::correctBombPos() {
    const Vec2 centre = tileCentre();
    switch (bombDirection) {
    case Direction::Right:
    case Direction::Left: setPositionX(centre.x); break;
    case Direction::Up:
    case Direction::Down: setPositionY(centre.y); break;
    default: break;
    }
}

// Gives false and leaves `ahead` untouched when the bomb has no direction. The cell it gives may
// lie off the board.
bool Bomb::slideNeighbour(Cell& ahead) const {
    if (!isHorizontal(bombDirection) && !isVertical(bombDirection)) return false;
    ahead = neighbour(BoardGrid::cellOf(getPosition()), bombDirection);
    return true;
}

// Measures from the bomb to the neighbour's centre along the slide. Going right in column 2, a
// bomb at x = 90 is 50 from the centre at 140 and may go on; at x = 100 it is 40 away and is
// blocked, just as it reaches its own cell's centre.
bool Bomb::isNeighbourWithinReach(Cell ahead) const {
    const Vec2 centre = BoardGrid::centreOf(ahead);
    float distance = 0;
    switch (bombDirection) {
    case Direction::Right: distance = centre.x - getPositionX(); break;
    case Direction::Up: distance = centre.y - getPositionY(); break;
    case Direction::Left: distance = getPositionX() - centre.x; break;
    default: distance = getPositionY() - centre.y; break;
    }
    return distance <= kBlockingDistance;
}

bool Bomb::isEnemyCollidedTile(const TileGrid& tiles) const {
    Cell ahead;
    if (!slideNeighbour(ahead)) return false;
    // Past the edge of the tiles there is nowhere to slide: the bomb stands.
    if (!BoardGrid::isOnBoard(ahead)) return true;
    const Environment* tile = tiles[ahead.column][ahead.row];
    if (!tile || tile->getExplosionThroughEnableStatus()) return false;
    return isNeighbourWithinReach(ahead);
}

// Looks only at the next cell, so a flag on the bomb's own cell does not block it. Off the board
// the flag reads false; the edge is left to the tile check.
bool Bomb::isEnemyCollidedBomb() const {
    Cell ahead;
    if (!slideNeighbour(ahead)) return false;
    if (!board.isPosBombAlreadyUsedByIndex(ahead)) return false;
    return isNeighbourWithinReach(ahead);
}

bool Bomb::isEnemyCollidedPlayer(const BomberPlayer* player) const {
    if (!player) return false;
    return isWalkerAhead(player->getPosition());
}

// The list must hold no null pointers, as each entry is used unchecked.
bool Bomb::isEnemyCollidedEnemy(const std::vector<BaseEnemy*>& enemies) const {
    for (const BaseEnemy* enemy : enemies) {
        if (isWalkerAhead(enemy->getPosition())) return true;
    }
    return false;
}

// Treats the walker as standing on its cell's centre and requires it in the bomb's lane, within
// one tile. Going right from x = 100, a walker at x = 150 counts as 140, so 40 away, and blocks;
// from x = 95 it is 45 away and does not. The comparisons include equality, so a walker in the
// bomb's own cell blocks it too, while one in a cell behind never does.
bool Bomb::isWalkerAhead(const Vec2& walker) const {
    const Cell bombCell = BoardGrid::cellOf(getPosition());
    const Cell walkerCell = BoardGrid::cellOf(walker);
    if (!BoardGrid::isOnBoard(walkerCell)) return false;
    const Vec2 centre = BoardGrid::centreOf(walkerCell);
    const bool closeInX = std::fabs(getPositionX() - centre.x) <= kBlockingDistance;
    const bool closeInY = std::fabs(getPositionY() - centre.y) <= kBlockingDistance;
    const bool sameRow = bombCell.row == walkerCell.row;
    const bool sameColumn = bombCell.column == walkerCell.column;
    switch (bombDirection) {
    case Direction::Right: return sameRow && bombCell.column <= walkerCell.column && closeInX;
    case Direction::Up: return sameColumn && bombCell.row <= walkerCell.row && closeInY;
    case Direction::Left: return sameRow && bombCell.column >= walkerCell.column && closeInX;
    case Direction::Down: return sameColumn && bombCell.row >= walkerCell.row && closeInY;
    default: return false;
    }
}
