#pragma once

#include "engine/backends/PictureDecoder.h"

namespace engine {

// Nothing is drawn headless, but a picture is still decoded whole, so that
// a run without a window refuses exactly what the drawing backend would
// (a header with nothing behind it, a file cut short).
class HeadlessPictureDecoder : public PictureDecoder {
public:
    bool decodes(const unsigned char* data, std::size_t size, std::string& error) const override;
};

}  // namespace engine
