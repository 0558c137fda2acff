#pragma once

#include "engine/backends/PictureDecoder.h"

namespace engine {

// The web backend's check of a downloaded picture: the bytes must decode
// with stb_image, as the pictures it draws do, within the desktop's limits.
class StbPictureDecoder : public PictureDecoder {
public:
    bool decodes(const unsigned char* data, std::size_t size, std::string& error) const override;
};

}  // namespace engine
