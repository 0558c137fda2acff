#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/backends/web/StbFont.h"

namespace engine {

// The fonts of the content folder by file name, each read once; one that
// cannot be read is remembered as missing and reported once.
class StbFontCache {
public:
    // Null for a font that cannot be had.
    const StbFont* find(const std::string& fontFile);

private:
    std::map<std::string, std::unique_ptr<StbFont>> fonts_;
};

}  // namespace engine
