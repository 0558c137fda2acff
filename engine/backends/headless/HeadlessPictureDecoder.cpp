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

#include <algorithm>
#include <climits>
#include <iterator>

#include "engine/assets/ImageInfo.h"

namespace engine {

namespace {

// The header is read first, so a picture that claims to be huge is refused
// before the decoder allocates for it; no picture the game shows comes
// near this.
constexpr double kMaxPixels = 4096.0 * 4096.0;

constexpr unsigned char kMarker = 0xff;
constexpr unsigned char kStartOfImage = 0xd8;
constexpr unsigned char kEndOfImage = 0xd9;
constexpr unsigned char kHuffmanTables = 0xc4;
constexpr std::size_t kMaxHuffmanCodes = 256;
constexpr std::size_t kHuffmanCounts = 16;

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Length, type and checksum around each chunk's data.
constexpr std::size_t kPngChunkFrame = 12;

std::size_t bigEndian32(const unsigned char* bytes) {
    return static_cast<std::size_t>(bytes[0]) << 24 | static_cast<std::size_t>(bytes[1]) << 16 |
           static_cast<std::size_t>(bytes[2]) << 8 | bytes[3];
}

// stb_image grows its buffer to what a PNG chunk claims before it looks for
// the bytes, so a few hundred bytes claiming 2 GiB of picture data made it
// allocate 2 GiB (found by fuzzing). Every chunk must fit in what came.
bool pngChunksFit(const unsigned char* data, std::size_t size) {
    if (size < sizeof kPngSignature || !std::equal(std::begin(kPngSignature), std::end(kPngSignature), data)) {
        return true;
    }
    for (std::size_t at = sizeof kPngSignature; at + kPngChunkFrame <= size;) {
        const std::size_t length = bigEndian32(data + at);
        if (length > size - at - kPngChunkFrame) return false;
        at += kPngChunkFrame + length;
    }
    return true;
}

bool standsAlone(unsigned char marker) {
    return marker == 0x00 || marker == 0x01 || marker == kStartOfImage || (marker >= 0xd0 && marker <= 0xd7);
}

// stb_image trusts a JPEG's Huffman table to hold at most 256 codes and
// writes past its arrays when the sixteen counts add up to more (found by
// fuzzing). The tables are looked at here first, wherever they stand (a
// progressive JPEG brings new ones between its scans), the way stb reads
// them: table after table while the segment lasts.
bool huffmanTablesFit(const unsigned char* data, std::size_t size) {
    if (size < 2 || data[0] != kMarker || data[1] != kStartOfImage) return true;
    std::size_t at = 2;
    while (at + 1 < size) {
        const unsigned char marker = data[at + 1];
        if (data[at] != kMarker || marker == kMarker || standsAlone(marker)) {
            // Coded picture data, a fill byte, or a marker without a segment.
            at += data[at] == kMarker && marker != kMarker ? 2 : 1;
            continue;
        }
        if (marker == kEndOfImage || at + 3 >= size) return true;
        const std::size_t end = at + 2 + (static_cast<std::size_t>(data[at + 2]) << 8 | data[at + 3]);
        for (std::size_t table = at + 4; marker == kHuffmanTables && table < end && table < size;) {
            // stb reads a byte past the end as 0, and goes on.
            std::size_t codes = 0;
            for (std::size_t count = table + 1; count <= table + kHuffmanCounts && count < size; ++count) {
                codes += data[count];
            }
            if (codes > kMaxHuffmanCodes) return false;
            table += 1 + kHuffmanCounts + codes;
        }
        at = end;
    }
    return true;
}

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
    if (!pngChunksFit(data, size)) {
        error = "the picture does not decode: a PNG chunk runs past the end of the file";
        return false;
    }
    if (!huffmanTablesFit(data, size)) {
        error = "the picture does not decode: a JPEG Huffman table holds more than 256 codes";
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
