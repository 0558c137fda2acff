#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

// A property-list value: nothing, a bool, an integer, a real, a string, an
// array or a dictionary. The readers are lenient the way level data need:
// asInt() of a string parses its leading integer, of anything unreadable 0.
class Value {
public:
    enum class Type { Null, Bool, Integer, Real, String, Vector, Map };

    Value() = default;
    Value(bool b) : data_(b) {}
    Value(int i) : data_(static_cast<long long>(i)) {}
    Value(long long i) : data_(i) {}
    Value(double d) : data_(d) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(ValueVector v) : data_(std::move(v)) {}
    Value(ValueMap m) : data_(std::move(m)) {}

    Type getType() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return getType() == Type::Null; }

    int asInt() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;

    // Empty containers for values of another type.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

    bool operator==(const Value& other) const { return data_ == other.data_; }
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    std::variant<std::monostate, bool, long long, double, std::string, ValueVector, ValueMap> data_;
};

// The integer under `key`, 0 when the key is absent.
int intForKey(const ValueMap& map, const std::string& key);

}  // namespace engine
