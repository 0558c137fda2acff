#include "engine/backends/headless/StbImageGuard.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

constexpr unsigned char kMarker = 0xff;
constexpr unsigned char kStartOfImage = 0xd8;
constexpr unsigned char kEndOfImage = 0xd9;
constexpr unsigned char kHuffmanTables = 0xc4;
constexpr std::size_t kMaxHuffmanCodes = 256;
constexpr unsigned char kProgressiveFrame = 0xc2;
constexpr unsigned char kStartOfScan = 0xda;
constexpr std::size_t kHuffmanCounts = 16;
constexpr unsigned char kHuffmanSlots = 4;

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char kPngData[] = {'I', 'D', 'A', 'T'};
// Length and type before each chunk's data, its checksum after.
constexpr std::size_t kPngChunkHeader = 8;
constexpr std::size_t kPngChunkFrame = 12;

std::size_t bigEndian32(const unsigned char* bytes) {
    return static_cast<std::size_t>(bytes[0]) << 24 | static_cast<std::size_t>(bytes[1]) << 16 |
           static_cast<std::size_t>(bytes[2]) << 8 | bytes[3];
}

// stb_image grows its buffer to what a PNG chunk claims before it looks for
// the bytes, so a few hundred bytes claiming 2 GiB of picture data made it
// allocate 2 GiB: every chunk must fit in what came. And it copies an empty
// first data chunk into a buffer it has not made yet (a null pointer). Both
// found by fuzzing.
std::string pngChunkProblem(const unsigned char* data, std::size_t size) {
    if (size < sizeof kPngSignature || !std::equal(std::begin(kPngSignature), std::end(kPngSignature), data)) {
        return "";
    }
    bool dataSeen = false;
    // A chunk's checksum may be cut off: stb reads past the end as zeros
    // and never looks at it.
    for (std::size_t at = sizeof kPngSignature; at + kPngChunkHeader <= size;) {
        const std::size_t length = bigEndian32(data + at);
        if (length > size - at - kPngChunkHeader) return "a PNG chunk runs past the end of the file";
        if (std::equal(std::begin(kPngData), std::end(kPngData), data + at + 4)) {
            if (length == 0 && !dataSeen) return "the first PNG data chunk is empty";
            dataSeen = dataSeen || length > 0;
        }
        at += kPngChunkFrame + length;
    }
    return "";
}

bool standsAlone(unsigned char marker) {
    return marker == 0x00 || marker == 0x01 || marker == kStartOfImage || (marker >= 0xd0 && marker <= 0xd7);
}

// What stb_image trusts in a JPEG's tables and should not (each found by
// fuzzing): a Huffman table of more than 256 codes makes it write past the
// table's arrays, and a scan that names a table never defined makes it
// read far past them, through tables left as malloc gave them. The whole
// file is walked, the way stb reads it: tables may come between the scans
// of a progressive JPEG, table after table while a segment lasts, and a
// byte past the end reads as 0. Empty when nothing is wrong.
std::string jpegTableProblem(const unsigned char* data, std::size_t size) {
    if (size < 2 || data[0] != kMarker || data[1] != kStartOfImage) return "";
    bool defined[2][kHuffmanSlots] = {};
    bool progressive = false;
    std::size_t at = 2;
    while (at + 1 < size) {
        const unsigned char marker = data[at + 1];
        if (data[at] != kMarker || marker == kMarker || standsAlone(marker)) {
            // Coded picture data, a fill byte, or a marker without a segment.
            at += data[at] == kMarker && marker != kMarker ? 2 : 1;
            continue;
        }
        if (marker == kEndOfImage || at + 3 >= size) return "";
        const std::size_t end = at + 2 + (static_cast<std::size_t>(data[at + 2]) << 8 | data[at + 3]);
        if (marker == kProgressiveFrame) progressive = true;
        for (std::size_t table = at + 4; marker == kHuffmanTables && table < end && table < size;) {
            std::size_t codes = 0;
            for (std::size_t count = table + 1; count <= table + kHuffmanCounts && count < size; ++count) {
                codes += data[count];
            }
            if (codes > kMaxHuffmanCodes) return "a Huffman table holds more than 256 codes";
            const unsigned char kind = data[table] >> 4;
            const unsigned char slot = data[table] & 0x0f;
            if (kind < 2 && slot < kHuffmanSlots) defined[kind][slot] = true;
            table += 1 + kHuffmanCounts + codes;
        }
        if (marker == kStartOfScan && at + 4 < size) {
            const std::size_t components = data[at + 4];
            const std::size_t spectralStart = at + 5 + 2 * components;
            if (spectralStart + 2 >= size) return "";
            // A progressive scan of the DC terms uses only DC tables (none
            // when it refines), one of the AC terms only AC tables.
            const bool firstCoefficient = data[spectralStart] == 0;
            const bool usesDc = !progressive || (firstCoefficient && (data[spectralStart + 2] >> 4) == 0);
            const bool usesAc = !progressive || !firstCoefficient;
            for (std::size_t component = 0; component < components; ++component) {
                const unsigned char dc = data[at + 6 + 2 * component] >> 4;
                const unsigned char ac = data[at + 6 + 2 * component] & 0x0f;
                if ((usesDc && dc < kHuffmanSlots && !defined[0][dc]) ||
                    (usesAc && ac < kHuffmanSlots && !defined[1][ac])) {
                    return "a scan uses a Huffman table that was never defined";
                }
            }
        }
        at = end;
    }
    return "";
}

}  // namespace

std::string StbImageGuard::trapIn(const unsigned char* data, std::size_t size) {
    const std::string png = pngChunkProblem(data, size);
    return png.empty() ? jpegTableProblem(data, size) : png;
}

}  // namespace engine
