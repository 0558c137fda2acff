#include "engine/backends/headless/HeadlessPictureDecoder.h"

// Only the two formats the game's pictures come in, and nothing of stb's
// own file reading: the less of a decoder that untrusted bytes can reach,
// the better.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

#include <climits>

#include "engine/assets/ImageInfo.h"
#include "engine/backends/headless/StbImageGuard.h"

namespace engine {

namespace {

// The header is read first, so a picture that claims to be huge is refused
// before the decoder allocates for it; no picture the game shows comes
// near this.
constexpr double kMaxPixels = 4096.0 * 4096.0;

}  // namespace

bool HeadlessPictureDecoder::decodes(const unsigned char* data, std::size_t size, std::string& error) const {
    if (!data) {
        error = "no picture data";
        return false;
    }
    Size claimed;
    if (!ImageInfo::readSizeFromMemory(data, size, claimed, error)) return false;
    if (static_cast<double>(claimed.width) * claimed.height > kMaxPixels || size > INT_MAX) {
        error = "the picture is too large to decode";
        return false;
    }
    const std::string trap = StbImageGuard::trapIn(data, size);
    if (!trap.empty()) {
        error = "the picture does not decode: " + trap;
        return false;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 0);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        error = std::string("the picture does not decode: ") + (reason ? reason : "unknown reason");
        return false;
    }
    stbi_image_free(pixels);
    return true;
}

}  // namespace engine
