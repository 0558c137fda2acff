#pragma once

#include <map>
#include <memory>
#include <string>

#include "tools/assetgen/Painter.h"

namespace assetgen {

// Every painter by the name a look gives in its "painter" key.
class PainterSet {
public:
    PainterSet();

    // Draws one picture, or returns nothing with the reason in error.
    std::unique_ptr<Canvas> draw(const nlohmann::json& look, int width, int height, int index, int count,
                                 const nlohmann::json& creatures, const FontBook& fonts, std::string& error) const;

private:
    std::map<std::string, std::unique_ptr<Painter>> painters_;
};

}  // namespace assetgen
