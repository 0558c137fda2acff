#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Animate.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

// The breaks a further blast plays over a tile that still breaks from an
// earlier one: the tile's own break keeps its time, so that its cell is free
// when the first one ends, and each further blast shows the break from its
// start beside it. They are made at the level's build, as many as its worst
// case can have playing at once, and lent to a tile for one play at a time;
// past that worst case they grow by one.
class SpareBreaks {
public:
    using MakeAnimation = std::function<engine::Animate*()>;

    // Each spare plays an animation `make` makes; one that makes nothing
    // leaves the spares empty, and a play then shows nothing.
    explicit SpareBreaks(MakeAnimation make);

    // Makes spares until there are `count`.
    void reserve(std::size_t count);
    // Plays an idle spare on `tile`, and then `whenOver`.
    void playOn(engine::Node& tile, std::function<void()> whenOver);
    std::size_t getMadeCount() const { return spares.size(); }

private:
    struct Spare {
        engine::RefPtr<engine::Action> steps;
        std::function<void()> whenOver;
    };

    Spare* add();

    MakeAnimation make;
    // By pointer: each spare's steps call back into it.
    std::vector<std::unique_ptr<Spare>> spares;
};
