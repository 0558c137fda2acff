#include "src/board/Environment.h"

#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "src/board/FrameAnimation.h"
#include "src/board/SpareBreaks.h"

using namespace engine;

namespace {

constexpr int kBreakFrameCount = 5;
constexpr float kBreakFrameDelay = 0.15f;
// Tags the tile's own break: it can run only once at a time, so a second
// blast plays a spare one beside it.
constexpr int kBreakActionTag = 1;

bool isFloor(EnvironmentType type) { return type >= ENV_FLOOR_FIRST && type <= ENV_FLOOR_LAST; }
bool isKnownType(EnvironmentType type) { return type >= ENV_EMPTY && type <= ENV_ADDITION_LAST; }

std::string numberedFrame(const char* prefix, int number) { return prefix + std::to_string(number) + ".png"; }

}  // namespace

Animate* Environment::makeBreakAnimation() {
    return FrameAnimation::once("title_exp_", kBreakFrameCount, kBreakFrameDelay);
}

Environment* Environment::create(EnvironmentType type, Cell cell) {
    auto* tile = new Environment();
    const bool initialised = tile->init();
    if (initialised) tile->initEntity(type, cell);
    return createdIfInitialised(tile, initialised);
}

void Environment::initEntity(EnvironmentType type, Cell cell) {
    iniEnvironment(type, cell);
    envSize = getContentSize();
}

void Environment::iniEnvironment(EnvironmentType type, Cell cell) {
    // A tile made over again drops the blending and flags of its old type.
    if (isFloor(type)) {
        setLook(numberedFrame("floor_", type), false, THROUGH_NONE, false);
        setBlendPremultiplied(true);
    } else {
        if (isKnownType(type)) setBlendPremultiplied(false);
        applyTileLook(type);
    }
    environmentType = type;
    setIndexInBoard(cell);
    if (BoardGrid::isOnBoard(cell)) setPosition(BoardGrid::tileFootOf(cell));
}

void Environment::setEnvironmentType(EnvironmentType type) {
    environmentType = type;
    applyTileLook(type);
}

void Environment::applyTileLook(EnvironmentType type) {
    if (type == ENV_EMPTY) {
        setLook("empty.png", false, THROUGH_NONE, true);
    } else if (type >= ENV_TILE_FIRST && type <= ENV_TILE_LAST) {
        setLook(numberedFrame("tile_", type - 10), false, THROUGH_NONE, false);
    } else if (type >= ENV_BREAKING_FIRST && type <= ENV_BREAKING_LAST) {
        setLook(numberedFrame("breaking_", type - 15), true, THROUGH_BREAKING, false);
        if (!tileExplosionAnimation) initTileExplosion();
    } else if (type == ENV_ADDITION_FIRST) {
        setLook(numberedFrame("addition_tile_", 1), false, THROUGH_ADDITION, true);
    } else if (type > ENV_ADDITION_FIRST && type <= ENV_ADDITION_LAST) {
        setLook(numberedFrame("addition_tile_", type - 20), false, THROUGH_NONE, false);
    }
}

void Environment::setLook(const std::string& frameName, bool explosive, int throughCode, bool explosionThrough) {
    setSpriteFrame(frameName);
    explosiveStatus = explosive;
    enableThroughCode = throughCode;
    explosionThroughEnable = explosionThrough;
}

void Environment::setEnvironmentSize(float scale) { setEnvironmentSize(scale, scale); }

void Environment::setEnvironmentSize(float scaleX, float scaleY) {
    envSize = Size(getContentSize().width * scaleX, getContentSize().height * scaleY);
    setScaleX(scaleX);
    setScaleY(scaleY);
}

Rect Environment::getEnvRect() const {
    const float side = envSize.width;
    const Vec2& anchor = getAnchorPoint();
    return Rect(getPositionX() - anchor.x * side, getPositionY() - anchor.y * side, side, side);
}

// Made when the tile first becomes breakable, and run again at every break.
void Environment::initTileExplosion() {
    tileExplosionAnimation = makeBreakAnimation();
    if (!tileExplosionAnimation) return;
    breakSteps =
        Sequence::create({tileExplosionAnimation.get(), CallFunc::create([this] { setEnvironmentType(ENV_EMPTY); })});
    breakSteps->setTag(kBreakActionTag);
}

void Environment::tileExplode(SpareBreaks& spares) {
    // Without break frames there is nothing to watch: the cell empties at once.
    if (!breakSteps) {
        setEnvironmentType(ENV_EMPTY);
        return;
    }
    // A second blast while the tile still breaks plays the break once more;
    // the first keeps its time, so the cell is free when the first one ends.
    if (getActionByTag(kBreakActionTag)) {
        spares.playOn(*this, [this] { setEnvironmentType(ENV_EMPTY); });
        return;
    }
    runAction(breakSteps.get());
}
