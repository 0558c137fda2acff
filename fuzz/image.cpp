// Picture headers come from content files and from downloads.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/ImageInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Size pictureSize;
    std::string error;
    engine::ImageInfo::readSizeFromMemory(data, size, pictureSize, error);
    return 0;
}
