#pragma once

#include <string>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Writes a canvas as a baseline JPEG. Pictures saved this way are meant to
// be opaque; anything transparent comes out over black.
class JpegWriter {
public:
    static constexpr int kQuality = 90;

    static bool write(const Canvas& canvas, const std::string& path, std::string& error);
};

}  // namespace assetgen
