#include "src/enemies/ShortestPathStep.h"

ShortestPathStep::ShortestPathStep(const engine::Vec2& tile) : position(tile) {}

bool ShortestPathStep::init(const engine::Vec2& tile) {
    position = tile;
    return true;
}
