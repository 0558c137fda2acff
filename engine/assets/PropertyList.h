#pragma once

#include <string>

#include "engine/core/Value.h"

namespace engine {

// Reader of XML property lists whose root is a dictionary. Malformed input
// fails with a message naming what was wrong; it never throws or crashes.
class PropertyList {
public:
    static bool readFile(const std::string& path, ValueMap& out, std::string& error);
    static bool readString(const std::string& text, ValueMap& out, std::string& error);
    static bool readBuffer(const char* data, std::size_t size, ValueMap& out, std::string& error);
};

}  // namespace engine
