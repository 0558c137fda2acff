#pragma once

#include <string>
#include <utility>
#include <vector>

namespace levelgen {

// Writes flat XML property lists of whole numbers, keys in the order given.
class PlistWriter {
public:
    // Level files hold every value as text; layout files as integers.
    enum class ValueStyle { Text, Integer };

    static std::string document(const std::vector<std::pair<std::string, int>>& entries, ValueStyle style);
};

}  // namespace levelgen
