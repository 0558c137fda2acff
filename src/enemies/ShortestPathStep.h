#pragma once

#include "engine/core/Geometry.h"

// One tile reached by an enemy's route search: where it is, how many moves
// it took to get there, how many more it is guessed to need, and the tile it
// was reached from. A step does not own its parent.
class ShortestPathStep {
public:
    ShortestPathStep() = default;
    explicit ShortestPathStep(const engine::Vec2& position);
    virtual ~ShortestPathStep() = default;

    virtual engine::Vec2 getPosition() const { return position; }
    virtual void setPosition(const engine::Vec2& tile) { position = tile; }
    virtual int getGScore() const { return gScore; }
    virtual void setGScore(int score) { gScore = score; }
    virtual int getHScore() const { return hScore; }
    virtual void setHScore(int score) { hScore = score; }
    virtual ShortestPathStep* getParent() const { return parent; }
    virtual void setParent(ShortestPathStep* step) { parent = step; }
    virtual bool init(const engine::Vec2& tile);

    int getFScore() const { return gScore + hScore; }

private:
    engine::Vec2 position;
    int gScore = 0;
    int hScore = 0;
    ShortestPathStep* parent = nullptr;
};
