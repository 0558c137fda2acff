/*
 * Parses XML with pugixml and turns the root dictionary into a ValueMap. readNode and
 * readDictionary call each other, one for a single value and one for the entries of a dictionary,
 * and pass the depth down so that nesting stays bounded. readFile goes through readString, and
 * both end in readBuffer. The first failure stops the walk and is passed up as false with the
 * message in `error`.
 */
#include "engine/assets/PropertyList.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

#include "engine/assets/FileUtils.h"

namespace engine {

namespace {

// Deep enough for any real atlas or level file, shallow enough that a
// hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 64;

bool readNode(const pugi::xml_node& node, int depth, Value& out, std::string& error);

bool onlySpaceFrom(const char* text) {
    while (*text != '\0' && std::isspace(static_cast<unsigned char>(*text))) ++text;
    return *text == '\0';
}

// Takes child elements in pairs, a key and then the next element as its value. The cursor is moved
// onto the value at the end of a round, so the loop's own step goes on to the next key. With two
// keys in a row the second is taken as the value, and readNode refuses it as an unknown element.
bool readDictionary(const pugi::xml_node& node, int depth, ValueMap& out, std::string& error) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "key") != 0) {
            error = std::string("expected <key> in <dict>, found <") + child.name() + ">";
            return false;
        }
        std::string key = child.text().get();
        pugi::xml_node valueNode = child.next_sibling();
        while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
        if (!valueNode) {
            error = "key \"" + key + "\" has no value";
            return false;
        }
        Value value;
        if (!readNode(valueNode, depth + 1, value, error)) return false;
        // A key that appears twice keeps its last value.
        out[key] = std::move(value);
        child = valueNode;
    }
    return true;
}

bool readNode(const pugi::xml_node& node, int depth, Value& out, std::string& error) {
    // The root dictionary counts as depth 1 and its values as 2, so a value at depth 64 is
    // accepted and one at 65 refused. The check comes on entry, before any further recursion.
    if (depth > kMaxDepth) {
        error = "nesting deeper than " + std::to_string(kMaxDepth);
        return false;
    }
    const char* name = node.name();
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) {
        // Dates and data stay as the text found in the file; nothing is checked or decoded.
        out = Value(std::string(node.text().get()));
    } else if (std::strcmp(name, "integer") == 0) {
        const char* text = node.text().get();
        char* end = nullptr;
        // strtoll clamps a number that is too big to the nearest limit, itself a valid value, so
        // errno is what tells the two apart. A successful call leaves errno alone, so an old
        // ERANGE has to be cleared first.
        errno = 0;
        long long v = std::strtoll(text, &end, 10);
        const bool outOfRange = errno == ERANGE;
        // When `end` equals `text` no digits were read, as with an empty element. Spaces after the
        // digits are accepted.
        const bool readToTheEnd = end != text && onlySpaceFrom(end);
        // "1e9" or "12abc" must not pass as their first digits.
        if (!readToTheEnd || outOfRange) {
            error = std::string("<integer> is not a whole number of 64 bits: \"") + text + "\"";
            return false;
        }
        out = Value(v);
    } else if (std::strcmp(name, "real") == 0) {
        const char* text = node.text().get();
        char* end = nullptr;
        double v = std::strtod(text, &end);
        if (end == text) {
            error = std::string("<real> is not a number: \"") + text + "\"";
            return false;
        }
        out = Value(v);
    } else if (std::strcmp(name, "true") == 0) {
        out = Value(true);
    } else if (std::strcmp(name, "false") == 0) {
        out = Value(false);
    } else if (std::strcmp(name, "array") == 0) {
        ValueVector items;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            // Text between the items is a node but not an element, so it is passed over.
            if (child.type() != pugi::node_element) continue;
            Value item;
            if (!readNode(child, depth + 1, item, error)) return false;
            items.push_back(std::move(item));
        }
        out = Value(std::move(items));
    } else if (std::strcmp(name, "dict") == 0) {
        ValueMap map;
        if (!readDictionary(node, depth, map, error)) return false;
        out = Value(std::move(map));
    } else {
        error = std::string("unknown element <") + name + ">";
        return false;
    }
    return true;
}

}  // namespace

bool PropertyList::readBuffer(const char* data, std::size_t size, ValueMap& out, std::string& error) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(data, size);
    if (!parsed) {
        error = std::string("XML error at byte ") + std::to_string(parsed.offset) + ": " + parsed.description();
        return false;
    }
    pugi::xml_node root = document.child("plist");
    if (!root) {
        error = "no <plist> element";
        return false;
    }
    pugi::xml_node dict = root.child("dict");
    if (!dict) {
        error = "the root of the property list is not a <dict>";
        return false;
    }
    // Filled apart from `out`, which therefore keeps its old content when an entry fails. An empty
    // dictionary is a success and gives an empty map.
    ValueMap map;
    if (!readDictionary(dict, 1, map, error)) return false;
    out = std::move(map);
    return true;
}

bool PropertyList::readString(const std::string& text, ValueMap& out, std::string& error) {
    return readBuffer(text.data(), text.size(), out, error);
}

bool PropertyList::readFile(const std::string& path, ValueMap& out, std::string& error) {
    std::string contents;
    if (!FileUtils::readFile(path, contents, error)) return false;
    if (!readString(contents, out, error)) {
        // Messages from FileUtils::readFile already name the path, so the prefix is added to parse
        // errors alone.
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace engine
