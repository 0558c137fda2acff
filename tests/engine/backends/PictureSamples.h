#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Byte strings a picture decoder is asked about: the small fixture
// pictures (one a progressive JPEG, whose tables come between its scans), a JPEG cut right after its size (a header that promises a
// picture with no picture behind it), pictures cut short, and plain junk.
namespace picturesamples {

struct Sample {
    const char* name;
    std::vector<unsigned char> bytes;
};

inline std::vector<unsigned char> readFixture(const char* name) {
    std::ifstream file(std::string(BLASTMAZE_TEST_DATA_DIR) + "/engine/assets/" + name, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Up to the end of the start-of-frame segment, which holds the size.
inline std::vector<unsigned char> jpegHeaderOnly() {
    std::vector<unsigned char> jpeg = readFixture("picture_7x5.jpg");
    for (std::size_t at = 2; at + 3 < jpeg.size(); ++at) {
        if (jpeg[at] != 0xff || jpeg[at + 1] != 0xc0) continue;
        const std::size_t length = static_cast<std::size_t>(jpeg[at + 2]) << 8 | jpeg[at + 3];
        jpeg.resize(at + 2 + length);
        return jpeg;
    }
    return {};
}

// The first `bytes` bytes of a fixture, as a download cut off would leave it.
inline std::vector<unsigned char> cutShort(const char* name, std::size_t bytes) {
    std::vector<unsigned char> picture = readFixture(name);
    picture.resize(std::min(bytes, picture.size()));
    return picture;
}

inline std::vector<Sample> all() {
    const std::string junk = "this is not a picture at all";
    return {
        {"png", readFixture("picture_6x3.png")},
        {"jpeg", readFixture("picture_7x5.jpg")},
        {"progressive jpeg", readFixture("picture_6x3_progressive.jpg")},
        {"jpeg header only", jpegHeaderOnly()},
        {"png cut after 40 bytes", cutShort("picture_6x3.png", 40)},
        {"png cut in its pixels", cutShort("picture_6x3.png", readFixture("picture_6x3.png").size() / 2)},
        {"jpeg cut in its pixels", cutShort("picture_7x5.jpg", readFixture("picture_7x5.jpg").size() * 2 / 3)},
        {"junk", std::vector<unsigned char>(junk.begin(), junk.end())},
        {"empty", {}},
    };
}

}  // namespace picturesamples
