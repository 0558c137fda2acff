#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/scene/PictureLoader.h"

namespace {

using engine::PictureLoader;

// A decode that waits until let through, says which thread ran it, and
// whose result frees `freed` when destroyed, finished or not.
struct GatedDecode {
    explicit GatedDecode(std::shared_future<void> opening) : gate(std::move(opening)) {}

    std::shared_future<void> gate;
    std::promise<void> started;
    std::thread::id decodedOn;
    std::shared_ptr<int> freed = std::make_shared<int>(0);
    int finished = 0;

    PictureLoader::Decode decode() {
        return [this] {
            started.set_value();
            gate.wait();
            decodedOn = std::this_thread::get_id();
            auto token = std::shared_ptr<void>(nullptr, [counter = freed](void*) { ++*counter; });
            return PictureLoader::Finish([this, token] { ++finished; });
        };
    }
};

class PictureLoaderTest : public ::testing::Test {
protected:
    std::promise<void> open;
    std::shared_future<void> gate = open.get_future().share();
};

TEST_F(PictureLoaderTest, DecodesOffTheCallingThreadAndFinishesOnIt) {
    GatedDecode picture{gate};
    PictureLoader loader(1);
    loader.request("a.png", picture.decode());
    loader.request("a.png", [] { return PictureLoader::Finish([] { FAIL() << "asked twice, decoded twice"; }); });
    picture.started.get_future().wait();
    EXPECT_TRUE(loader.isPending("a.png"));
    loader.finishDecoded();
    EXPECT_EQ(picture.finished, 0) << "finishing never waits for a decode under way";
    open.set_value();
    loader.finishNow("a.png");
    EXPECT_EQ(picture.finished, 1);
    EXPECT_NE(picture.decodedOn, std::this_thread::get_id());
    EXPECT_FALSE(loader.isPending("a.png"));
    loader.finishNow("a.png");
    EXPECT_EQ(picture.finished, 1) << "a finished picture is not finished again";
}

// The loader's one thread is kept busy, so that the next picture waits in
// the queue: finishing it now decodes it on the calling thread.
TEST_F(PictureLoaderTest, APictureNeededNowIsDecodedOnTheSpotIfNoThreadHasStartedIt) {
    // Made before the loader, so that they outlive its thread.
    GatedDecode busy{gate};
    GatedDecode needed{std::async(std::launch::deferred, [] {}).share()};
    PictureLoader loader(1);
    loader.request("busy.png", busy.decode());
    busy.started.get_future().wait();
    loader.request("needed.png", needed.decode());
    loader.finishNow("needed.png");
    EXPECT_EQ(needed.finished, 1);
    EXPECT_EQ(needed.decodedOn, std::this_thread::get_id());
    open.set_value();
}

// A request let go, under way or waiting, and what the loader still holds
// when destroyed, are never finished, and their results are freed.
TEST_F(PictureLoaderTest, ResultsLetGoAreFreedWithoutFinishing) {
    std::vector<std::unique_ptr<GatedDecode>> pictures;
    for (int i = 0; i < 3; ++i) pictures.push_back(std::make_unique<GatedDecode>(gate));
    {
        PictureLoader loader(1);
        loader.request("under-way.png", pictures[0]->decode());
        pictures[0]->started.get_future().wait();
        loader.request("queued.png", pictures[1]->decode());
        loader.cancel("under-way.png");
        loader.cancel("queued.png");
        EXPECT_EQ(loader.pendingNames(), std::set<std::string>{});
        loader.request("left.png", pictures[2]->decode());
        open.set_value();
        pictures[2]->started.get_future().wait();
    }
    for (const auto& picture : pictures) EXPECT_EQ(picture->finished, 0);
    EXPECT_EQ(*pictures[0]->freed, 1);
    EXPECT_EQ(*pictures[2]->freed, 1);
}

}  // namespace
