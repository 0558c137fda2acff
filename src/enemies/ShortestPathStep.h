#pragma once

#include "src/board/BoardGrid.h"

// One tile reached by an enemy's route search: where it is, how many moves
// it took to get there, how many more it is guessed to need, and the tile it
// was reached from. A step does not own its parent.
class ShortestPathStep {
public:
    ShortestPathStep() = default;
    explicit ShortestPathStep(Cell position);
    virtual ~ShortestPathStep() = default;

    virtual Cell getPosition() const { return position; }
    virtual void setPosition(Cell tile) { position = tile; }
    virtual int getGScore() const { return gScore; }
    virtual void setGScore(int score) { gScore = score; }
    virtual int getHScore() const { return hScore; }
    virtual void setHScore(int score) { hScore = score; }
    virtual ShortestPathStep* getParent() const { return parent; }
    virtual void setParent(ShortestPathStep* step) { parent = step; }
    virtual bool init(Cell tile);

    int getFScore() const { return gScore + hScore; }

private:
    Cell position;
    int gScore = 0;
    int hScore = 0;
    ShortestPathStep* parent = nullptr;
};
