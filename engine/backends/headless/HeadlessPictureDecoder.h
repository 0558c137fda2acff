#pragma once

#include "engine/backends/PictureDecoder.h"

namespace engine {

// Nothing is drawn headless, so a picture only needs what layout reads from
// it: a PNG or JPEG header that gives its size.
class HeadlessPictureDecoder : public PictureDecoder {
public:
    bool decodes(const unsigned char* data, std::size_t size, std::string& error) const override;
};

}  // namespace engine
