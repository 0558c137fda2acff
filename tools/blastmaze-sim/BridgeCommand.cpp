/*
 * Turns the words of a bridge line into a callback name and an engine value map. parse() joins the
 * words after the name, checks how deep the text nests, parses it as JSON and hands the result to
 * toValue(), which converts it recursively. The depth check has to stay ahead of the other two
 * steps.
 */
#include "tools/blastmaze-sim/BridgeCommand.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

engine::Value toValue(const nlohmann::json& json) {
    if (json.is_boolean()) return engine::Value(json.get<bool>());
    // Integers are asked for before numbers in general, because is_number() is true for them too
    // and would turn them into doubles.
    if (json.is_number_integer()) return engine::Value(json.get<long long>());
    if (json.is_number()) return engine::Value(json.get<double>());
    if (json.is_string()) return engine::Value(json.get<std::string>());
    if (json.is_array()) {
        engine::ValueVector items;
        for (const nlohmann::json& item : json) items.push_back(toValue(item));
        return engine::Value(items);
    }
    if (json.is_object()) {
        engine::ValueMap entries;
        for (const auto& [key, item] : json.items()) entries[key] = toValue(item);
        return engine::Value(entries);
    }
    // What is left, such as a JSON null, becomes an empty value.
    return engine::Value();
}

// Deeper than any answer a platform sends; the limit keeps the conversion
// below (and the values it builds) off the end of the stack.
constexpr int kMaxDepth = 64;

// How deep arrays and objects nest, brackets inside strings not counted.
int nestingDepth(const std::string& text) {
    // {"a":[1]} gives 2, while {"a":"[["} gives 1, as the brackets inside the string are passed
    // over.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and an escaped backslash does not escape what follows it.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

bool BridgeCommand::parse(const std::vector<std::string>& words, BridgeCommand& command, std::string& error) {
    if (words.empty()) {
        error = "bridge wants a callback name and maybe a JSON object";
        return false;
    }
    // The name is set and any old value cleared before the checks, so a command reused after an
    // error does not carry the earlier map.
    command.name = words[0];
    command.value.clear();
    std::string text;
    for (std::size_t i = 1; i < words.size(); ++i) text += (i > 1 ? " " : "") + words[i];
    if (text.empty()) return true;
    if (nestingDepth(text) > kMaxDepth) {
        error = "bridge JSON nests deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    // The last argument turns exceptions off: malformed text yields a discarded value, which is
    // not an object and so ends in the same error as an array or a number.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        error = "bridge wants its value as a JSON object, not '" + text + "'";
        return false;
    }
    command.value = toValue(json).asValueMap();
    return true;
}
