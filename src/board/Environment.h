#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Animate.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "src/board/BoardGrid.h"
#include "src/board/EnvironmentType.h"

class SpareBreaks;

// One tile of the board: its picture, its type, its cell, and the flags that
// decide how walkers, blasts, kicked bombs and bullets treat it.
class Environment : public engine::Sprite {
public:
    // Enemies walk through a tile whose code is in their own list.
    static constexpr int THROUGH_NONE = 0;
    static constexpr int THROUGH_BREAKING = 1;
    static constexpr int THROUGH_ADDITION = 2;

    // A tile on the board stands on its cell's foot.
    static Environment* create(EnvironmentType type, Cell cell);
    void initEntity(EnvironmentType type, Cell cell);
    void iniEnvironment(EnvironmentType type, Cell cell);

    // Changes the type of a tile in play; it keeps its place, anchor, scale
    // and size. Floor types and unknown types change nothing but the number.
    void setEnvironmentType(EnvironmentType type);
    EnvironmentType getEnvironmentType() const { return environmentType; }

    void setEnvironmentSize(float scale);
    void setEnvironmentSize(float scaleX, float scaleY);
    const engine::Size& getEnvironmentSize() const { return envSize; }
    // The tile's hit square: as wide as envSize, from the anchor.
    engine::Rect getEnvRect() const;

    // Plays the break animation, then leaves the cell empty; on a tile that
    // still breaks a blast plays one of `spares` beside it.
    void tileExplode(SpareBreaks& spares);
    void initTileExplosion();
    // Nothing when the break's pictures are not loaded.
    static engine::Animate* makeBreakAnimation();
    engine::Animate* getTileExplosionAnimation() const { return tileExplosionAnimation.get(); }

    virtual Cell getIndexInBoard() const { return indexInBoard; }
    virtual void setIndexInBoard(Cell cell) { indexInBoard = cell; }
    virtual bool getExplosiveStatus() const { return explosiveStatus; }
    virtual int getEnableThroughCode() const { return enableThroughCode; }
    virtual bool getExplosionThroughEnableStatus() const { return explosionThroughEnable; }

protected:
    Environment() = default;

private:
    // The frame and flags of every type but the floors, which only creation sets.
    void applyTileLook(EnvironmentType type);
    void setLook(const std::string& frameName, bool explosive, int throughCode, bool explosionThrough);

    Cell indexInBoard;
    bool explosiveStatus = false;
    int enableThroughCode = THROUGH_NONE;
    bool explosionThroughEnable = false;
    EnvironmentType environmentType = ENV_EMPTY;
    engine::Size envSize;
    engine::RefPtr<engine::Animate> tileExplosionAnimation;
    engine::RefPtr<engine::Action> breakSteps;
};
