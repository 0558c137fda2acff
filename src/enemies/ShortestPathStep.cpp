/*
 * Places a route step on its tile; init leaves its scores and parent unchanged.
 */
#include "src/enemies/ShortestPathStep.h"

ShortestPathStep::ShortestPathStep(Cell tile) : position(tile) {}

bool ShortestPathStep::init(Cell tile) {
    position = tile;
    return true;
}
