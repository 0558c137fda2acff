#pragma once

#include <map>
#include <string>

#include "tools/levelgen/LayoutDrawing.h"

namespace levelgen {

// Every layout drawing of a folder ("NAME.txt"), by name.
class LayoutCatalog {
public:
    static bool readFolder(const std::string& folder, LayoutCatalog& out, std::string& error);

    void add(const LayoutDrawing& drawing) { drawings_[drawing.name()] = drawing; }
    const LayoutDrawing* find(const std::string& name) const;
    const std::map<std::string, LayoutDrawing>& drawings() const { return drawings_; }

private:
    std::map<std::string, LayoutDrawing> drawings_;
};

}  // namespace levelgen
