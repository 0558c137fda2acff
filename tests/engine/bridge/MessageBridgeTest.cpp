/*
 * Exercises both directions of the bridge between game and platform. Requests sent by the game go
 * straight to the installed platform part, while calls coming from the platform wait in the main
 * event queue until deliverAll runs them. Callbacks are picked at delivery, not at invoke, so a
 * group, a target or a whole bridge that has gone in between is not called. The main queue is
 * shared by the tests, so each one that invokes also delivers.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/bridge/MessageBridge.h"
#include "engine/bridge/RecordingPlatformPart.h"
#include "engine/core/EventQueue.h"
#include "engine/core/Ref.h"

using engine::MessageBridge;
using engine::Value;
using engine::ValueMap;

namespace {

// Adds nothing to Ref; it only gives callbacks a target whose life the test controls.
class Target : public engine::Ref {};

TEST(MessageBridge, RequestsReachThePlatformPartInOrder) {
    MessageBridge bridge;
    // Sent with no platform part installed: the request is dropped, not kept for later, so it is
    // missing from the names below.
    bridge.send("loadAdBannerNow", {});
    engine::RecordingPlatformPart platform;
    bridge.setPlatformPart(&platform);
    bridge.send("showAdFullScreenWithNoCallBack", {});
    bridge.send("submitHighScoreLeaderboard", ValueMap{{"key_levelGame", Value("0")}});
    ASSERT_EQ(platform.getRequestNames(),
              (std::vector<std::string>{"showAdFullScreenWithNoCallBack", "submitHighScoreLeaderboard"}));
    EXPECT_EQ(platform.getRequests()[1].params.at("key_levelGame"), Value("0"));
}

TEST(MessageBridge, CallbacksRunOnTheMainThreadAtDelivery) {
    MessageBridge bridge;
    std::vector<std::string> answers;
    std::thread::id ranOn;
    bridge.addCallback("callBackRequestGame", "RateGameSelectors", nullptr, [&](const ValueMap& value) {
        answers.push_back(value.at("callbackRate").asString());
        ranOn = std::this_thread::get_id();
    });
    // The invoke happens on a second thread, yet the callback must record the id of the thread
    // that calls deliverAll.
    std::thread platformThread(
        [&] { bridge.invoke("callBackRequestGame", ValueMap{{"callbackRate", Value("remind")}}); });
    platformThread.join();
    // A name without callbacks is ignored, both here and at delivery.
    bridge.invoke("unknownCallback", {});
    EXPECT_TRUE(answers.empty());
    engine::EventQueue::main().deliverAll();
    EXPECT_EQ(answers, std::vector<std::string>{"remind"});
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(MessageBridge, RemovingAGroupRemovesOnlyItsCallbacks) {
    MessageBridge bridge;
    std::vector<std::string> called;
    bridge.addCallback("getRewardFromAd", "callNativeFromPopupLayer", nullptr,
                       [&](const ValueMap&) { called.push_back("popup"); });
    bridge.addCallback("getRewardFromAd", "other", nullptr, [&](const ValueMap&) { called.push_back("other"); });
    bridge.invoke("getRewardFromAd", {});
    // The call is already queued when its group goes, and still only the other group answers.
    bridge.removeGroup("callNativeFromPopupLayer");
    engine::EventQueue::main().deliverAll();
    EXPECT_EQ(called, std::vector<std::string>{"other"});
    bridge.removeGroup("other");
    EXPECT_FALSE(bridge.hasCallback("getRewardFromAd"));
}

TEST(MessageBridge, CallbackWhoseTargetIsGoneIsNotCalled) {
    MessageBridge bridge;
    int calls = 0;
    auto* leaving = new Target;
    auto* staying = new Target;
    // Worth 100 against the other's 1, so the sum tells which of the two ran: 1 means only the
    // live target's, 101 would mean both.
    bridge.addCallback("getRewardFromAd", "popup", leaving, [&](const ValueMap&) { calls += 100; });
    bridge.addCallback("getRewardFromAd", "popup", staying, [&](const ValueMap&) { calls += 1; });
    bridge.invoke("getRewardFromAd", {});
    // A new Ref starts with one reference, so this release destroys the target while the call is
    // still queued.
    leaving->release();
    engine::EventQueue::main().deliverAll();
    EXPECT_EQ(calls, 1);
    staying->release();
    // Nobody removed the group; the callbacks count as gone because their targets are.
    EXPECT_FALSE(bridge.hasCallback("getRewardFromAd"));
}

TEST(MessageBridge, RemovingAGroupDuringDeliveryIsSafe) {
    MessageBridge bridge;
    std::vector<std::string> called;
    bridge.addCallback("callBackRequestGame", "RateGameSelectors", nullptr, [&](const ValueMap&) {
        called.push_back("first");
        // Removes the running callback and the one after it, so neither "second" nor the next
        // queued call finds anything to run.
        bridge.removeGroup("RateGameSelectors");
    });
    bridge.addCallback("callBackRequestGame", "RateGameSelectors", nullptr,
                       [&](const ValueMap&) { called.push_back("second"); });
    bridge.invoke("callBackRequestGame", {});
    bridge.invoke("callBackRequestGame", {});
    engine::EventQueue::main().deliverAll();
    EXPECT_EQ(called, std::vector<std::string>{"first"});
}

TEST(MessageBridge, DeliveryQueuedForADestroyedBridgeIsDropped) {
    int calls = 0;
    {
        MessageBridge bridge;
        bridge.addCallback("getRewardFromAd", "popup", nullptr, [&](const ValueMap&) { ++calls; });
        bridge.invoke("getRewardFromAd", {});
    }
    // The queue outlives the bridge, so the queued delivery must notice that its bridge is gone.
    engine::EventQueue::main().deliverAll();
    EXPECT_EQ(calls, 0);
}

}  // namespace
