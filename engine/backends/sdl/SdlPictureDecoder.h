#pragma once

#include "engine/backends/PictureDecoder.h"

namespace engine {

// Decodes the whole picture with SDL_image, as drawing it later will, so
// bytes that only start like a picture are turned away before they are kept.
class SdlPictureDecoder : public PictureDecoder {
public:
    bool decodes(const unsigned char* data, std::size_t size, std::string& error) const override;
};

}  // namespace engine
