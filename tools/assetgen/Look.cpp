/*
 * Reads single settings out of a JSON look object. An absent key gives the fallback, while a
 * present key goes through one shared type check that throws with the key's name. A misspelt value
 * is therefore reported rather than quietly replaced by the default.
 */
#include "tools/assetgen/Look.h"

#include <stdexcept>

namespace assetgen {

namespace {

// The check is passed as a pointer to one of the json type's own is_ methods. Callers test for the
// key first, since at() throws its own error when it is missing.
const nlohmann::json& entry(const nlohmann::json& look, const char* key, bool (nlohmann::json::*isType)() const,
                            const char* typeName) {
    const nlohmann::json& value = look.at(key);
    if (!(value.*isType)()) throw std::invalid_argument(std::string("\"") + key + "\" must be " + typeName);
    return value;
}

}  // namespace

Color Look::color(const nlohmann::json& look, const char* key, const char* fallback) {
    if (!look.contains(key)) return Color::parse(fallback);
    return Color::parse(entry(look, key, &nlohmann::json::is_string, "a colour").get<std::string>());
}

double Look::number(const nlohmann::json& look, const char* key, double fallback) {
    if (!look.contains(key)) return fallback;
    return entry(look, key, &nlohmann::json::is_number, "a number").get<double>();
}

std::string Look::text(const nlohmann::json& look, const char* key, const char* fallback) {
    if (!look.contains(key)) return fallback;
    return entry(look, key, &nlohmann::json::is_string, "text").get<std::string>();
}

bool Look::flag(const nlohmann::json& look, const char* key) {
    if (!look.contains(key)) return false;
    return entry(look, key, &nlohmann::json::is_boolean, "true or false").get<bool>();
}

// Items that are not strings are skipped, not reported; only a value that is no list at all
// throws.
bool Look::has(const nlohmann::json& look, const char* listKey, const char* item) {
    if (!look.contains(listKey)) return false;
    const nlohmann::json& list = entry(look, listKey, &nlohmann::json::is_array, "a list");
    for (const nlohmann::json& value : list) {
        if (value.is_string() && value.get<std::string>() == item) return true;
    }
    return false;
}

}  // namespace assetgen
