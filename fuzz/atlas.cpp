// A sprite-sheet atlas goes through the property-list reader, then the
// atlas parser; neither may crash on a damaged file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/AtlasReader.h"
#include "engine/assets/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ValueMap root;
    std::string error;
    if (!engine::PropertyList::readBuffer(reinterpret_cast<const char*>(data), size, root, error)) return 0;
    engine::Atlas atlas;
    engine::AtlasReader::parse(root, atlas, error);
    return 0;
}
