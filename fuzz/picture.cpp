// A downloaded picture is decoded by the headless check before the game
// builds anything from it; the decoder sees the bytes exactly as they came.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/ImageInfo.h"
#include "engine/backends/PictureDecoder.h"

namespace {

// A picture that claims millions of pixels takes the decoder seconds under
// the sanitizers while teaching it nothing new; the decoder's own cap on
// such claims is a plain comparison, tested apart.
constexpr float kMaxFuzzedSide = 512;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Size claimed;
    std::string error;
    if (engine::ImageInfo::readSizeFromMemory(data, size, claimed, error) &&
        (claimed.width > kMaxFuzzedSide || claimed.height > kMaxFuzzedSide)) {
        return 0;
    }
    engine::PictureDecoder::current().decodes(data, size, error);
    return 0;
}
