#pragma once

#include <vector>

#include "tools/levelcheck/TileLayout.h"
#include "tools/levelcheck/Violation.h"

namespace levelcheck {

// Rules on a fixed-tile layout alone, whichever levels use it.
class LayoutRules {
public:
    static std::vector<Violation> check(const TileLayout& layout);
};

}  // namespace levelcheck
