// A level's two files as the builder reads them: its properties, then its
// fixed-tile layout, one NUL byte apart. Either may be damaged in any way;
// the rule checks must answer with violations, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/assets/PropertyList.h"
#include "src/levelrules/LayoutRules.h"
#include "src/levelrules/LevelRules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    const void* split = std::memchr(text, '\0', size);
    if (!split) return 0;
    const std::size_t valuesSize = static_cast<std::size_t>(static_cast<const char*>(split) - text);
    engine::ValueMap valuesMap;
    engine::ValueMap layoutMap;
    std::string error;
    if (!engine::PropertyList::readBuffer(text, valuesSize, valuesMap, error)) return 0;
    if (!engine::PropertyList::readBuffer(text + valuesSize + 1, size - valuesSize - 1, layoutMap, error)) return 0;
    const levelrules::LevelValues values = levelrules::LevelValues::fromValueMap(valuesMap);
    const levelrules::TileLayout layout = levelrules::TileLayout::fromValueMap(layoutMap);
    if (!levelrules::LayoutRules::check(layout).empty()) return 0;
    levelrules::LevelRules::check(values, layout);
    return 0;
}
