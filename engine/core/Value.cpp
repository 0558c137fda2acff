/*
 * Converts the variant behind a property-list value to the type the caller asks for, without
 * reporting failure. The scalar readers switch on the stored type and fall back to zero, false or
 * an empty string, while the container readers fall back to a shared empty container. Numbers too
 * large for an int are clamped, not wrapped, and both asBool() on strings and intForKey() rest on
 * asInt().
 */
#include "engine/core/Value.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace engine {

namespace {

long long clampToInt(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return v;
}

int clampToInt(double v) {
    // NaN alone differs from itself. It would fail both range tests below, and casting it to int
    // is undefined, so it reads 0.
    if (!(v == v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

int Value::asInt() const {
    switch (getType()) {
        case Type::Bool: return std::get<bool>(data_) ? 1 : 0;
        case Type::Integer: return static_cast<int>(clampToInt(std::get<long long>(data_)));
        case Type::Real: return clampToInt(std::get<double>(data_));
        case Type::String: {
            const std::string& text = std::get<std::string>(data_);
            errno = 0;
            long long parsed = std::strtoll(text.c_str(), nullptr, 10);
            // Text beyond long long makes strtoll return the extreme of the same sign, so
            // "99999999999999999999" gives INT_MAX.
            if (errno == ERANGE) parsed = parsed < 0 ? INT_MIN : INT_MAX;
            return static_cast<int>(clampToInt(parsed));
        }
        default: return 0;
    }
}

double Value::asDouble() const {
    switch (getType()) {
        case Type::Bool: return std::get<bool>(data_) ? 1.0 : 0.0;
        case Type::Integer: return static_cast<double>(std::get<long long>(data_));
        case Type::Real: return std::get<double>(data_);
        case Type::String: return std::strtod(std::get<std::string>(data_).c_str(), nullptr);
        default: return 0.0;
    }
}

bool Value::asBool() const {
    switch (getType()) {
        case Type::Bool: return std::get<bool>(data_);
        case Type::Integer: return std::get<long long>(data_) != 0;
        case Type::Real: return std::get<double>(data_) != 0.0;
        case Type::String: {
            const std::string& text = std::get<std::string>(data_);
            // Other text counts by its leading integer: "2" is true, "0.5" and "yes" are false.
            return text == "true" || text == "YES" || asInt() != 0;
        }
        default: return false;
    }
}

std::string Value::asString() const {
    switch (getType()) {
        case Type::Bool: return std::get<bool>(data_) ? "true" : "false";
        case Type::Integer: return std::to_string(std::get<long long>(data_));
        // Prints six decimals: 0.5 becomes "0.500000".
        case Type::Real: return std::to_string(std::get<double>(data_));
        case Type::String: return std::get<std::string>(data_);
        default: return {};
    }
}

const ValueVector& Value::asValueVector() const {
    // Static, so the returned reference outlives the call.
    static const ValueVector empty;
    const auto* vector = std::get_if<ValueVector>(&data_);
    return vector ? *vector : empty;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap empty;
    const auto* map = std::get_if<ValueMap>(&data_);
    return map ? *map : empty;
}

int intForKey(const ValueMap& map, const std::string& key) {
    auto found = map.find(key);
    return found == map.end() ? 0 : found->second.asInt();
}

}  // namespace engine
