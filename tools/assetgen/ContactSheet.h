#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/AtlasWriter.h"

namespace assetgen {

class FontBook;

struct SheetEntries {
    std::string sheet;
    std::vector<AtlasEntry> frames;
};

// One PNG for review: every frame of every sheet, cut from the atlas that
// was written, over a checkerboard that shows its transparency, with its
// name under it, sheet by sheet.
class ContactSheet {
public:
    static bool write(const std::vector<SheetEntries>& sheets, const FontBook& fonts, const std::string& path,
                      std::string& error);

private:
    static void thumbnail(Canvas& page, cairo_surface_t* atlas, const AtlasEntry& entry, double x, double y);
    static void label(Canvas& page, const FontBook& fonts, const std::string& name, double x, double y);
};

}  // namespace assetgen
