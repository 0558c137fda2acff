/*
 * Empties the pending list by swapping it with a fresh one.
 */
#include "src/board/BoardRequests.h"

#include <utility>

std::vector<BoardRequests::Request> BoardRequests::take() {
    std::vector<Request> taken;
    std::swap(taken, pending);
    return taken;
}
