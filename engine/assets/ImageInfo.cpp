/*
 * Tells PNG from JPEG by the leading bytes, whatever the file is called, and takes width and
 * height from the header. A PNG has them at fixed offsets; a JPEG is walked segment by segment up
 * to its frame header. Lengths are checked before bytes are read, so data cut off too early ends
 * in an error message.
 */
#include "engine/assets/ImageInfo.h"

#include <cstdint>
#include <cstring>

#include "engine/assets/FileUtils.h"

namespace engine {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, then the IHDR chunk's length, type, width and height.
constexpr std::size_t kPngHeaderBytes = 8 + 4 + 4 + 4 + 4;
constexpr std::uint32_t kPngIhdrLength = 13;
constexpr std::uint32_t kPngMaxDimension = 0x7fffffff;

constexpr unsigned char kJpegMarker = 0xff;
constexpr unsigned char kJpegStartOfImage = 0xd8;
constexpr unsigned char kJpegEndOfImage = 0xd9;
constexpr unsigned char kJpegStartOfScan = 0xda;

// The casts come before the shifts because a byte promotes to signed int, where 0x80 << 24 would
// not fit. Bytes 00 00 01 2c give 300.
std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

std::uint32_t bigEndian16(const unsigned char* p) { return (std::uint32_t(p[0]) << 8) | p[1]; }

bool isPng(const unsigned char* data, std::size_t size) {
    return size >= sizeof(kPngSignature) && std::memcmp(data, kPngSignature, sizeof(kPngSignature)) == 0;
}

bool isJpeg(const unsigned char* data, std::size_t size) {
    return size >= 2 && data[0] == kJpegMarker && data[1] == kJpegStartOfImage;
}

bool readPngSize(const unsigned char* data, std::size_t size, Size& out, std::string& error) {
    // The chunk length sits at 8, its type at 12, the width at 16 and the height at 20, so 24
    // bytes must be there. The size test comes first and guards the other reads.
    if (size < kPngHeaderBytes || bigEndian32(data + 8) != kPngIhdrLength || std::memcmp(data + 12, "IHDR", 4) != 0) {
        error = "PNG without an IHDR header";
        return false;
    }
    const std::uint32_t width = bigEndian32(data + 16);
    const std::uint32_t height = bigEndian32(data + 20);
    if (width == 0 || height == 0 || width > kPngMaxDimension || height > kPngMaxDimension) {
        error = "PNG with an impossible size";
        return false;
    }
    out = Size(float(width), float(height));
    return true;
}

// Start-of-frame markers carry the size: every C0-CF except the Huffman
// table (C4), the arithmetic conditioning (CC) and JPG extension (C8) ones.
bool isStartOfFrame(unsigned char marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Markers that stand alone, with no length after them.
bool isStandaloneMarker(unsigned char marker) {
    return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7);
}

bool readJpegSize(const unsigned char* data, std::size_t size, Size& out, std::string& error) {
    // Starts after the two start-of-image bytes. Each round moves `at` to the segment's length
    // field: with a marker at 2 and a length of 16, `at` is 4 there and the next marker is
    // expected at 20.
    std::size_t at = 2;
    while (at < size) {
        if (data[at] != kJpegMarker) {
            error = "JPEG segment without a marker";
            return false;
        }
        while (at < size && data[at] == kJpegMarker) ++at;
        if (at >= size) break;
        const unsigned char marker = data[at++];
        if (isStandaloneMarker(marker)) continue;
        // Compressed data follows a start of scan, so there are no more segments to step over in
        // this way.
        if (marker == kJpegEndOfImage || marker == kJpegStartOfScan) break;
        if (at + 2 > size) break;
        const std::size_t length = bigEndian16(data + at);
        // The length counts its own two bytes; a value of 0 would leave `at` where it is.
        if (length < 2 || at + length > size) break;
        if (isStartOfFrame(marker)) {
            // Two bytes of length, one of precision, two of height and two of width make seven.
            // Height comes before width.
            if (length < 7) break;
            const std::uint32_t height = bigEndian16(data + at + 3);
            const std::uint32_t width = bigEndian16(data + at + 5);
            if (width == 0 || height == 0) {
                error = "JPEG with an empty size";
                return false;
            }
            out = Size(float(width), float(height));
            return true;
        }
        at += length;
    }
    error = "JPEG without a frame header";
    return false;
}

}  // namespace

bool ImageInfo::readSizeFromMemory(const unsigned char* data, std::size_t size, Size& out, std::string& error) {
    if (isPng(data, size)) return readPngSize(data, size, out, error);
    if (isJpeg(data, size)) return readJpegSize(data, size, out, error);
    error = "neither a PNG nor a JPEG picture";
    return false;
}

bool ImageInfo::readSize(const std::string& path, Size& out, std::string& error) {
    std::string contents;
    if (!FileUtils::readFile(path, contents, error)) return false;
    // The parsers compare and shift unsigned bytes; plain char may be signed, and 0xff would then
    // read as -1.
    const auto* bytes = reinterpret_cast<const unsigned char*>(contents.data());
    if (!readSizeFromMemory(bytes, contents.size(), out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace engine
