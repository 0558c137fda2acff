/*
 * Checks a property file's keys and the spelling of its values, adding one violation per faulty
 * entry to the caller's list, which it does not clear.
 */
#include "src/levelrules/FileRules.h"

#include <cctype>

namespace levelrules {

void FileRules::check(const engine::ValueMap& map, const std::set<std::string>& knownKeys, Violation::File file,
                      std::vector<Violation>& out) {
    for (const auto& [key, value] : map) {
        if (knownKeys.count(key) == 0) {
            out.push_back({file, key, Rule::UnknownKey, "unknown key; the game never reads it"});
            // An unknown key is reported once; its value is not judged as well.
            continue;
        }
        if (!isWholeNumber(value)) {
            out.push_back(
                {file, key, Rule::NotWholeNumber, "value \"" + value.asString() + "\" is not a whole number"});
        }
    }
}

// An integer passes by its type; a string needs digits only after an optional minus, so "-12"
// passes while "", "-", "+5" and "1.0" fail.
bool FileRules::isWholeNumber(const engine::Value& value) {
    if (value.getType() == engine::Value::Type::Integer) return true;
    if (value.getType() != engine::Value::Type::String) return false;
    const std::string text = value.asString();
    const std::size_t first = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (text.size() == first) return false;
    for (std::size_t i = first; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

}  // namespace levelrules
