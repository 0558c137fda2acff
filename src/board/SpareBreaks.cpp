/*
 * Keeps a pool of break sequences, lends the first idle one to a tile and adds another when all
 * are running.
 */
#include "src/board/SpareBreaks.h"

#include <utility>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"

using namespace engine;

SpareBreaks::SpareBreaks(MakeAnimation makeAnimation) : make(std::move(makeAnimation)) {}

void SpareBreaks::reserve(std::size_t count) {
    // A failed add ends the loop, which would otherwise never reach the count.
    while (spares.size() < count && add()) {
    }
}

SpareBreaks::Spare* SpareBreaks::add() {
    Animate* animation = make();
    if (!animation) return nullptr;
    auto spare = std::make_unique<Spare>();
    // The callback keeps this raw pointer; it stays valid when the vector grows, since only the
    // owning pointers move.
    Spare* lent = spare.get();
    lent->steps = Sequence::create({animation, CallFunc::create([lent] { lent->whenOver(); })});
    spares.push_back(std::move(spare));
    return lent;
}

// A spare is idle while it runs on no tile: a stopped action forgets its target.
void SpareBreaks::playOn(Node& tile, std::function<void()> whenOver) {
    Spare* idle = nullptr;
    for (const std::unique_ptr<Spare>& spare : spares) {
        if (spare->steps->getTarget()) continue;
        idle = spare.get();
        break;
    }
    if (!idle) idle = add();
    if (!idle) return;
    idle->whenOver = std::move(whenOver);
    tile.runAction(idle->steps.get());
}
