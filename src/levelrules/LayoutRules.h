#pragma once

#include <vector>

#include "src/levelrules/TileLayout.h"
#include "src/levelrules/Violation.h"

namespace levelrules {

// Rules on a fixed-tile layout alone, whichever levels use it.
class LayoutRules {
public:
    static std::vector<Violation> check(const TileLayout& layout);
};

}  // namespace levelrules
