/*
 * Turns a parsed property list into an Atlas. Metadata is read first because each frame's bounds
 * are checked against the texture size it gives. The find helpers look up one key, check its kind
 * and write an error naming the place; texts in brace form go on to the public parse functions,
 * which scan them with BraceText. The first failure ends the whole read and is passed up as false.
 */
#include "engine/assets/AtlasReader.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

constexpr int kSupportedFormat = 2;

// Walks the brace-and-comma text of points, sizes and rects.
class BraceText {
public:
    // Keeps a pointer into `text` and makes no copy, so the string must outlive the scanner; its
    // terminating zero is what ends a scan.
    explicit BraceText(const std::string& text) : at_(text.c_str()) {}

    bool expect(char wanted) {
        skipSpaces();
        if (*at_ != wanted) return false;
        ++at_;
        return true;
    }

    // Reads one number and moves past it; on failure `out` is untouched. The first character is
    // checked because strtod by itself would also take words such as "nan" and "inf".
    bool number(float& out) {
        skipSpaces();
        const char first = *at_;
        if (!std::isdigit(static_cast<unsigned char>(first)) && first != '-' && first != '+' && first != '.') {
            return false;
        }
        char* end = nullptr;
        const double value = std::strtod(at_, &end);
        // A sign gets past the first check, so "-inf" is caught here, as is a lone "-", from which
        // strtod reads nothing. 1e39 is a finite double but lies above the largest float, about
        // 3.4e38, so it is refused before the cast.
        if (end == at_ || !std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
            return false;
        }
        at_ = end;
        out = static_cast<float>(value);
        return true;
    }

    // May leave `first` set when a later part fails, so the callers scan into a local and copy it
    // out at the end.
    bool pair(float& first, float& second) {
        return expect('{') && number(first) && expect(',') && number(second) && expect('}');
    }

    bool atEnd() {
        skipSpaces();
        return *at_ == '\0';
    }

private:
    void skipSpaces() {
        while (std::isspace(static_cast<unsigned char>(*at_))) ++at_;
    }

    const char* at_;
};

bool findString(const ValueMap& map, const std::string& key, const std::string& where, std::string& out,
                std::string& error) {
    auto found = map.find(key);
    if (found == map.end()) {
        error = where + ": missing \"" + key + "\"";
        return false;
    }
    if (found->second.getType() != Value::Type::String) {
        error = where + ": \"" + key + "\" is not a string";
        return false;
    }
    out = found->second.asString();
    return true;
}

// Hands back a pointer to the dictionary held in `map`, not a copy, so it is good only while that
// map lives unchanged. A missing key and a value of another kind give the same error.
bool findMap(const ValueMap& map, const std::string& key, const std::string& where, const ValueMap*& out,
             std::string& error) {
    auto found = map.find(key);
    if (found == map.end() || found->second.getType() != Value::Type::Map) {
        error = where + ": missing dictionary \"" + key + "\"";
        return false;
    }
    out = &found->second.asValueMap();
    return true;
}

// A string entry in one of the brace forms, read by `parseText`.
template <typename T>
bool findParsed(const ValueMap& map, const std::string& key, const std::string& where, const char* kind,
                bool (*parseText)(const std::string&, T&), T& out, std::string& error) {
    std::string text;
    if (!findString(map, key, where, text, error)) return false;
    if (parseText(text, out)) return true;
    error = where + ": \"" + key + "\" is not a " + kind + ": \"" + text + "\"";
    return false;
}

bool findBool(const ValueMap& map, const std::string& key, const std::string& where, bool& out,
              std::string& error) {
    auto found = map.find(key);
    if (found == map.end() || found->second.getType() != Value::Type::Bool) {
        error = where + ": missing <true/> or <false/> \"" + key + "\"";
        return false;
    }
    out = found->second.asBool();
    return true;
}

bool readMetadata(const ValueMap& root, Atlas& atlas, std::string& error) {
    const ValueMap* metadata = nullptr;
    if (!findMap(root, "metadata", "atlas", metadata, error)) return false;
    auto format = metadata->find("format");
    if (format == metadata->end() || format->second.getType() != Value::Type::Integer ||
        format->second.asInt() != kSupportedFormat) {
        error = "atlas metadata: \"format\" must be the integer " + std::to_string(kSupportedFormat);
        return false;
    }
    if (!findString(*metadata, "textureFileName", "atlas metadata", atlas.textureFileName, error)) return false;
    if (atlas.textureFileName.empty()) {
        error = "atlas metadata: empty \"textureFileName\"";
        return false;
    }
    if (!findParsed(*metadata, "size", "atlas metadata", "size", &AtlasReader::parseSize, atlas.textureSize, error)) return false;
    // parseSize lets zero through, so the texture needs this check of its own.
    if (atlas.textureSize.width <= 0 || atlas.textureSize.height <= 0) {
        error = "atlas metadata: empty texture \"size\"";
        return false;
    }
    return true;
}

// The pixels a frame covers in the texture must lie inside it.
bool fitsTexture(const AtlasFrame& frame, const Size& texture) {
    // A rotated 30 by 50 frame at (100, 0) covers 50 by 30 pixels and reaches x = 150, so a
    // texture 140 wide refuses it, though unrotated it would end at 130 and fit. Touching the far
    // edge exactly is allowed.
    const Rect& rect = frame.rect;
    const float coveredWidth = frame.rotated ? rect.size.height : rect.size.width;
    const float coveredHeight = frame.rotated ? rect.size.width : rect.size.height;
    return rect.origin.x >= 0 && rect.origin.y >= 0 && rect.size.width > 0 && rect.size.height > 0 &&
           rect.origin.x + coveredWidth <= texture.width && rect.origin.y + coveredHeight <= texture.height;
}

bool readFrame(const std::string& name, const Value& value, const Size& texture, AtlasFrame& frame,
               std::string& error) {
    const std::string where = "atlas frame \"" + name + "\"";
    if (value.getType() != Value::Type::Map) {
        error = where + " is not a dictionary";
        return false;
    }
    const ValueMap& map = value.asValueMap();
    frame.name = name;
    // The chain stops at the first entry that fails, so `error` names that one.
    if (!findParsed(map, "frame", where, "rect", &AtlasReader::parseRect, frame.rect, error) ||
        !findParsed(map, "offset", where, "point", &AtlasReader::parsePoint, frame.offset, error) ||
        !findBool(map, "rotated", where, frame.rotated, error) ||
        !findParsed(map, "sourceColorRect", where, "rect", &AtlasReader::parseRect, frame.sourceColorRect, error) ||
        !findParsed(map, "sourceSize", where, "size", &AtlasReader::parseSize, frame.sourceSize, error)) {
        return false;
    }
    if (!fitsTexture(frame, texture)) {
        error = where + " lies outside its texture";
        return false;
    }
    return true;
}

}  // namespace

bool AtlasReader::parse(const ValueMap& root, Atlas& out, std::string& error) {
    // Filled locally and moved out only on success, so a failed parse leaves the caller's atlas as
    // it was.
    Atlas atlas;
    if (!readMetadata(root, atlas, error)) return false;
    const ValueMap* frames = nullptr;
    if (!findMap(root, "frames", "atlas", frames, error)) return false;
    atlas.frames.reserve(frames->size());
    for (const auto& [name, value] : *frames) {
        AtlasFrame frame;
        if (!readFrame(name, value, atlas.textureSize, frame, error)) return false;
        atlas.frames.push_back(std::move(frame));
    }
    out = std::move(atlas);
    return true;
}

bool AtlasReader::parsePoint(const std::string& text, Vec2& out) {
    BraceText scan(text);
    Vec2 point;
    // Text after the closing brace is refused: "{1,2}x" scans as a pair but fails atEnd. Negative
    // values pass here, unlike in parseSize, since a point may lie either side of zero.
    if (!scan.pair(point.x, point.y) || !scan.atEnd()) return false;
    out = point;
    return true;
}

bool AtlasReader::parseSize(const std::string& text, Size& out) {
    BraceText scan(text);
    Size size;
    if (!scan.pair(size.width, size.height) || !scan.atEnd()) return false;
    if (size.width < 0 || size.height < 0) return false;
    out = size;
    return true;
}

bool AtlasReader::parseRect(const std::string& text, Rect& out) {
    BraceText scan(text);
    Rect rect;
    // "{{2,4},{30,50}}" is read as a brace, the pair 2 and 4, a comma, the pair 30 and 50 and a
    // last brace, which gives origin (2, 4) and size 30 by 50.
    if (!scan.expect('{') || !scan.pair(rect.origin.x, rect.origin.y) || !scan.expect(',') ||
        !scan.pair(rect.size.width, rect.size.height) || !scan.expect('}') || !scan.atEnd()) {
        return false;
    }
    // A negative origin is let through here; for a frame's place in the texture fitsTexture
    // refuses it later.
    if (rect.size.width < 0 || rect.size.height < 0) return false;
    out = rect;
    return true;
}

}  // namespace engine
