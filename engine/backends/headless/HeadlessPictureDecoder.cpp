#include "engine/backends/headless/HeadlessPictureDecoder.h"

#include "engine/assets/ImageInfo.h"

namespace engine {

bool HeadlessPictureDecoder::decodes(const unsigned char* data, std::size_t size, std::string& error) const {
    if (!data) {
        error = "no picture data";
        return false;
    }
    Size ignored;
    return ImageInfo::readSizeFromMemory(data, size, ignored, error);
}

}  // namespace engine
