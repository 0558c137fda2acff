#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>
#include <string>

#include "engine/backends/PictureDecoder.h"
#include "engine/backends/headless/HeadlessPictureDecoder.h"
#include "tests/engine/backends/PictureSamples.h"

namespace engine {
namespace {

// Nothing is drawn headless, yet only a whole picture passes, as with SDL.
TEST(HeadlessPictureDecoder, TakesOnlyWholePictures) {
    const std::map<std::string, bool> takes = {
        {"png", true}, {"jpeg", true}, {"progressive jpeg", true}, {"jpeg header only", false}, {"png cut after 40 bytes", false},
        {"png cut in its pixels", false}, {"jpeg cut in its pixels", false}, {"junk", false}, {"empty", false},
    };
    const PictureDecoder& decoder = PictureDecoder::current();
    ASSERT_NE(dynamic_cast<const HeadlessPictureDecoder*>(&decoder), nullptr) << "the default without a backend";
    for (const picturesamples::Sample& sample : picturesamples::all()) {
        if (std::string(sample.name) != "empty") {
            ASSERT_FALSE(sample.bytes.empty()) << sample.name << " fixture";
        }
        std::string error;
        EXPECT_EQ(decoder.decodes(sample.bytes.data(), sample.bytes.size(), error), takes.at(sample.name))
            << sample.name;
        EXPECT_EQ(error.empty(), takes.at(sample.name)) << sample.name << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(decoder.decodes(nullptr, 10, error));
}

// Inputs the fuzzer found that stb_image mishandles: JPEGs whose Huffman
// counts add up to more codes than a table holds (stb writes past the
// table's arrays; in the second the file ends inside the counts, which stb
// reads as zeros after two bytes), a JPEG whose scan uses an AC table it
// never defined (stb reads far past the table), a PNG whose chunk claims 2 GiB (stb allocates
// that much before looking for the bytes), and a PNG whose first data chunk is empty (stb copies
// it to a null pointer; here the file ends inside that chunk's checksum).
TEST(HeadlessPictureDecoder, RefusesWhatWouldMakeStbGoPastATableOrAllocateGigabytes) {
    const struct {
        const char* fixture;
        const char* says;
    } cases[] = {
        {"picture_huffman_overflow.jpg", "Huffman table"},
        {"picture_huffman_counts_cut.jpg", "Huffman table"},
        {"picture_undefined_table.jpg", "never defined"},
        {"picture_chunk_past_end.png", "chunk runs past the end"},
        {"picture_empty_first_data.png", "first PNG data chunk is empty"},
    };
    for (const auto& c : cases) {
        const std::vector<unsigned char> picture = picturesamples::readFixture(c.fixture);
        ASSERT_FALSE(picture.empty()) << c.fixture;
        std::string error;
        EXPECT_FALSE(PictureDecoder::current().decodes(picture.data(), picture.size(), error)) << c.fixture;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.fixture << ": " << error;
    }
}

// A header may claim any size; one past the cap is refused before the
// decoder allocates for it.
TEST(HeadlessPictureDecoder, RefusesAClaimOfMoreThan4096By4096PixelsUndecoded) {
    std::vector<unsigned char> png = picturesamples::readFixture("picture_6x3.png");
    ASSERT_GT(png.size(), 24u);
    const auto claim = [&png](std::uint32_t width, std::uint32_t height) {
        for (int byte = 0; byte < 4; ++byte) {
            png[16 + byte] = static_cast<unsigned char>(width >> (24 - 8 * byte));
            png[20 + byte] = static_cast<unsigned char>(height >> (24 - 8 * byte));
        }
    };
    std::string error;
    claim(4097, 4096);
    EXPECT_FALSE(PictureDecoder::current().decodes(png.data(), png.size(), error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
    claim(4096, 4096);
    EXPECT_FALSE(PictureDecoder::current().decodes(png.data(), png.size(), error));
    EXPECT_EQ(error.find("too large"), std::string::npos) << "at the cap it is decoded (and found broken): " << error;
}

}  // namespace
}  // namespace engine
