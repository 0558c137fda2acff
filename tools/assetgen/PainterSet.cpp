/*
 * Turns the painter name in a look into a finished canvas. The constructor fills the map, and
 * draw, which is const, looks the name up, makes a fresh canvas and hands it to the painter with a
 * PaintJob. Failures inside travel as exceptions as far as draw, which turns them into error text
 * and a null result.
 */
#include "tools/assetgen/PainterSet.h"

#include <stdexcept>

#include "tools/assetgen/AppIconPainter.h"
#include "tools/assetgen/BackdropPainter.h"
#include "tools/assetgen/BlastPainter.h"
#include "tools/assetgen/ButtonPainter.h"
#include "tools/assetgen/CreaturePainter.h"
#include "tools/assetgen/EffectPainter.h"
#include "tools/assetgen/IconPainter.h"
#include "tools/assetgen/Look.h"
#include "tools/assetgen/PanelPainter.h"
#include "tools/assetgen/PropPainter.h"
#include "tools/assetgen/TilePainter.h"
#include "tools/assetgen/WebIconPainter.h"

namespace assetgen {

PainterSet::PainterSet() {
    // A name missing from this list makes draw fail, so a new painter needs its include above and
    // an entry here.
    painters_["creature"] = std::make_unique<CreaturePainter>();
    painters_["effect"] = std::make_unique<EffectPainter>();
    painters_["tile"] = std::make_unique<TilePainter>();
    painters_["blast"] = std::make_unique<BlastPainter>();
    painters_["icon"] = std::make_unique<IconPainter>();
    painters_["button"] = std::make_unique<ButtonPainter>();
    painters_["panel"] = std::make_unique<PanelPainter>();
    painters_["prop"] = std::make_unique<PropPainter>();
    painters_["backdrop"] = std::make_unique<BackdropPainter>();
    painters_["appicon"] = std::make_unique<AppIconPainter>();
    painters_["webicon"] = std::make_unique<WebIconPainter>();
}

std::unique_ptr<Canvas> PainterSet::draw(const nlohmann::json& look, int width, int height, int index, int count,
                                         const nlohmann::json& creatures, const FontBook& fonts,
                                         std::string& error) const {
    // Success leaves error untouched, so callers must test the returned pointer and not the text.
    try {
        const std::string name = Look::text(look, "painter", "");
        const auto found = painters_.find(name);
        if (found == painters_.end()) throw std::invalid_argument("no painter called \"" + name + "\"");
        auto canvas = std::make_unique<Canvas>(width, height);
        // The job holds references to look, creatures and fonts, so a painter must not keep it
        // after paint returns. If paint throws, the half-drawn canvas is freed on the way out.
        found->second->paint(*canvas, PaintJob{look, index, count, creatures, fonts});
        return canvas;
    } catch (const std::exception& problem) {
        error = problem.what();
        return nullptr;
    }
}

}  // namespace assetgen
