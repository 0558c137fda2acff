#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageInfo.h"

using engine::ImageInfo;
using engine::Size;

namespace {

const std::string kAssets = BLASTMAZE_TEST_DATA_DIR "/engine/assets/";

TEST(ImageInfo, ReadsPngAndJpegSizesFromTheirHeaders) {
    Size size;
    std::string error;
    ASSERT_TRUE(ImageInfo::readSize(kAssets + "picture_6x3.png", size, error)) << error;
    EXPECT_EQ(size, Size(6, 3));
    ASSERT_TRUE(ImageInfo::readSize(kAssets + "picture_7x5.jpg", size, error)) << error;
    EXPECT_EQ(size, Size(7, 5));
}

// Every prefix of a real file and a few forged headers must fail cleanly.
TEST(ImageInfo, CutAndForgedPicturesAreErrors) {
    // Where the size fields end in each fixture: the PNG's IHDR, the JPEG's
    // frame header after its JFIF and table segments.
    const struct {
        const char* name;
        std::size_t sizeEnd;
    } pictures[] = {{"picture_6x3.png", 24}, {"picture_7x5.jpg", 167}};
    for (const auto& [name, sizeEnd] : pictures) {
        std::string contents, error;
        ASSERT_TRUE(engine::FileUtils::readFile(kAssets + name, contents, error)) << error;
        const auto* bytes = reinterpret_cast<const unsigned char*>(contents.data());
        for (std::size_t length = 0; length < sizeEnd; ++length) {
            Size size;
            EXPECT_FALSE(ImageInfo::readSizeFromMemory(bytes, length, size, error)) << name << " cut at " << length;
        }
    }
    const std::vector<std::vector<unsigned char>> forged = {
        {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0},
        // PNG whose IHDR says 0 x 3.
        {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 0, 0, 0, 0, 3},
        // JPEG whose scan starts before any frame header.
        {0xff, 0xd8, 0xff, 0xda, 0, 2, 0xff, 0xd9},
        // JPEG segment with a length running past the end.
        {0xff, 0xd8, 0xff, 0xe0, 0xff, 0xff, 0},
    };
    for (const auto& bytes : forged) {
        Size size;
        std::string error;
        EXPECT_FALSE(ImageInfo::readSizeFromMemory(bytes.data(), bytes.size(), size, error));
        EXPECT_FALSE(error.empty());
    }
    Size size;
    std::string error;
    EXPECT_FALSE(ImageInfo::readSize(kAssets + "absent.png", size, error));
    EXPECT_NE(error.find("absent.png"), std::string::npos);
}

}  // namespace
