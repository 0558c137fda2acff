#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/assetgen/AtlasPacker.h"
#include "tools/assetgen/Canvas.h"

namespace assetgen {

struct DrawnFrame {
    std::string name;
    std::unique_ptr<Canvas> picture;
};

// Where one frame ended up, for the contact sheet.
struct AtlasEntry {
    std::string frame;
    std::string texture;  // path of the atlas PNG on disk
    PixelRect rect;
};

// Packs drawn frames into one texture and writes it beside the property-list
// atlas that names them: "X.plist" gets the texture "X.png" in its folder.
class AtlasWriter {
public:
    static bool write(const std::string& plistPath, const std::vector<DrawnFrame>& frames,
                      std::vector<AtlasEntry>& entries, std::string& error);

    static std::string plistText(const std::string& textureName, const std::vector<DrawnFrame>& frames,
                                 const std::vector<PixelRect>& placed, const PixelSize& atlas);
};

}  // namespace assetgen
