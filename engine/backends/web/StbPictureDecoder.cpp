/*
 * Checks a picture by decoding it in full and throwing the pixels away.
 */
#include "engine/backends/web/StbPictureDecoder.h"

#include <stb_image.h>

#include <climits>

namespace engine {

bool StbPictureDecoder::decodes(const unsigned char* data, std::size_t size, std::string& error) const {
    // stb_image takes the length as an int, so a size above INT_MAX would not survive the cast
    // below.
    if (!data || size == 0 || size > static_cast<std::size_t>(INT_MAX)) {
        error = "no picture data, or too much of it";
        return false;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4);
    if (!pixels) {
        error = std::string("the picture does not decode: ") + stbi_failure_reason();
        return false;
    }
    stbi_image_free(pixels);
    return true;
}

}  // namespace engine
