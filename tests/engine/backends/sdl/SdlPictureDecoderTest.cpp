/*
 * Checks that the decoder in force while an SDL backend is open takes whole pictures only, and
 * that closing the backend brings the headless one back. PictureDecoder::current() is the shared
 * state: opening the backend switches it, so the samples have to be tried between opening and
 * reset.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/backends/PictureDecoder.h"
#include "engine/backends/headless/HeadlessPictureDecoder.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/backends/sdl/SdlPictureDecoder.h"
#include "engine/scene/Director.h"
#include "tests/engine/backends/PictureSamples.h"

namespace engine {
namespace {

// The whole picture must decode: a header that only promises one is refused.
TEST(SdlPictureDecoder, TakesOnlyWholePicturesWhileTheBackendRuns) {
    const std::map<std::string, bool> takes = {
        {"png", true}, {"jpeg", true}, {"progressive jpeg", true}, {"jpeg header only", false}, {"png cut after 40 bytes", false},
        {"png cut in its pixels", false}, {"jpeg cut in its pixels", false}, {"junk", false}, {"empty", false},
    };
    std::string error;
    std::unique_ptr<SdlBackend> backend = SdlBackend::openOffscreen(80, 48, Director::getInstance(), error);
    ASSERT_TRUE(backend) << error;
    const PictureDecoder& decoder = PictureDecoder::current();
    ASSERT_NE(dynamic_cast<const SdlPictureDecoder*>(&decoder), nullptr);
    for (const picturesamples::Sample& sample : picturesamples::all()) {
        std::string why;
        EXPECT_EQ(decoder.decodes(sample.bytes.data(), sample.bytes.size(), why), takes.at(sample.name))
            << sample.name;
        // The reason has to agree with the verdict, empty when taken and filled when refused. A
        // fresh string per sample keeps one refusal's text out of the next.
        EXPECT_EQ(why.empty(), takes.at(sample.name)) << sample.name << ": " << why;
    }
    backend.reset();
    // Asked for afresh, as the reference above dates from the open backend.
    EXPECT_NE(dynamic_cast<const HeadlessPictureDecoder*>(&PictureDecoder::current()), nullptr);
}

}  // namespace
}  // namespace engine
