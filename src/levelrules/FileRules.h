#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "src/levelrules/Violation.h"

namespace levelrules {

// Rules on a property file as written, before its values mean anything: a
// misspelt key would silently read as 0, and a value like "1O" or " 11" as
// something the designer did not write. The builder refuses a file that
// breaks them, as levelcheck reports it.
class FileRules {
public:
    static void check(const engine::ValueMap& map, const std::set<std::string>& knownKeys, Violation::File file,
                      std::vector<Violation>& out);

private:
    static bool isWholeNumber(const engine::Value& value);
};

}  // namespace levelrules
