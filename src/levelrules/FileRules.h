#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "src/levelrules/Violation.h"

namespace levelcheck {

// Rules on a property file as written, before its values mean anything: a
// misspelt key would silently read as 0, and so would a value like "1O".
class FileRules {
public:
    static void check(const engine::ValueMap& map, const std::set<std::string>& knownKeys,
                      levelrules::Violation::File file, std::vector<levelrules::Violation>& out);

private:
    static bool isWholeNumber(const engine::Value& value);
};

}  // namespace levelcheck
