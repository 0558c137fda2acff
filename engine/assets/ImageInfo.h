#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

// Pixel size of a PNG or JPEG picture, read from its header without decoding
// it: the headless backend and layout need sizes, not pixels.
class ImageInfo {
public:
    static bool readSize(const std::string& path, Size& out, std::string& error);
    static bool readSizeFromMemory(const unsigned char* data, std::size_t size, Size& out, std::string& error);
};

}  // namespace engine
