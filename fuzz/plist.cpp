// Property lists come from level and atlas files that may be damaged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ValueMap map;
    std::string error;
    engine::PropertyList::readBuffer(reinterpret_cast<const char*>(data), size, map, error);
    return 0;
}
