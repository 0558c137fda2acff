#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

namespace engine {

// One frame as a sprite-sheet atlas lists it. `rect` is where the frame sits
// in the texture with its unrotated size; a rotated frame is stored turned 90
// degrees clockwise, so it covers rect.size.height by rect.size.width pixels.
struct AtlasFrame {
    std::string name;
    Rect rect;
    Vec2 offset;
    bool rotated = false;
    Rect sourceColorRect;
    Size sourceSize;
};

struct Atlas {
    std::string textureFileName;
    Size textureSize;
    std::vector<AtlasFrame> frames;
};

// Reads the property-list sprite-sheet format (format 2): a root dictionary
// with "frames" (name -> frame, offset, rotated, sourceColorRect, sourceSize)
// and "metadata" (format, textureFileName, size). Anything missing, of the
// wrong kind, unparsable or lying outside the texture is an error naming the
// frame and key; nothing is half-read.
class AtlasReader {
public:
    static bool parse(const ValueMap& root, Atlas& out, std::string& error);

    // The text forms "{x,y}" / "{w,h}" and "{{x,y},{w,h}}", spaces allowed.
    static bool parsePoint(const std::string& text, Vec2& out);
    static bool parseSize(const std::string& text, Size& out);
    static bool parseRect(const std::string& text, Rect& out);
};

}  // namespace engine
