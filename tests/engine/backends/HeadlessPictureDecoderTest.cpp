#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/backends/PictureDecoder.h"
#include "engine/backends/headless/HeadlessPictureDecoder.h"
#include "tests/engine/backends/PictureSamples.h"

namespace engine {
namespace {

// Nothing is drawn headless, yet only a whole picture passes, as with SDL.
TEST(HeadlessPictureDecoder, TakesOnlyWholePictures) {
    const std::map<std::string, bool> takes = {
        {"png", true}, {"jpeg", true}, {"jpeg header only", false}, {"png cut after 40 bytes", false},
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

}  // namespace
}  // namespace engine
