#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "tools/assetgen/Color.h"

namespace assetgen {

// Typed reads of a "look" object with the painter's own default when a key
// is absent; a key of the wrong type throws, and the caller names the frame.
class Look {
public:
    static Color color(const nlohmann::json& look, const char* key, const char* fallback);
    static double number(const nlohmann::json& look, const char* key, double fallback);
    static std::string text(const nlohmann::json& look, const char* key, const char* fallback);
    static bool flag(const nlohmann::json& look, const char* key);
    static bool has(const nlohmann::json& look, const char* listKey, const char* item);
};

}  // namespace assetgen
