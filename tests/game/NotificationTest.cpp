/*
 * Checks the notices that open over the store: what each kind shows, how it keeps touches from the
 * store beneath, and how a rewarded video pays out. A test stores gold and bombs, opens the store,
 * taps a button that raises a notice and steps through its animation. payOut then takes the
 * platform's part by sending the reward message over the bridge. The results are read from the
 * saved gold, the store's label, the notice's texts and the recorded requests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/bridge/MessageBridge.h"
#include "src/controls/MButton.h"
#include "src/services/SavedKeys.h"
#include "tests/game/StoreTestBed.h"

namespace gametest {
namespace {

using engine::Vec2;

class Notices : public StoreTestBed {
protected:
    // The map is empty, so the amount of twenty coins is the game's own and does not come with the
    // message.
    static void payOut() { engine::MessageBridge::getInstance().invoke("getRewardFromAd", engine::ValueMap()); }

    // Each comparison adds 0 or 1. The count runs from the last clearRequests().
    int requestsNamed(const std::string& name) const {
        int count = 0;
        for (const std::string& request : platform.getRequestNames()) count += request == name;
        return count;
    }

    // Compares frame pointers, so the panel's sprite must use the very frame held by the cache.
    // Only direct children of the panel are searched.
    static bool showsGoldCoin(const GameNotification* notice) {
        const engine::SpriteFrame* coin =
            engine::SpriteFrameCache::getInstance().getSpriteFrameByName("power_up_gold.png");
        for (const engine::Node* child : notice->getPanel()->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            if (sprite && sprite->getSpriteFrame() == coin) return true;
        }
        return false;
    }
};

TEST_F(Notices, EachKindSaysItsOwnThingAndAnUnknownKindIsEmpty) {
    const struct {
        int type;
        std::vector<std::string> texts;
    } cases[] = {{NOTICE_NOT_ENOUGH_COINS, {"Not enough coins"}},
                 {NOTICE_OVER_MAX, {"Maximum reached"}},
                 {NOTICE_ALREADY_ENABLED, {"Already enabled"}},
                 {NOTICE_GET_MORE_GOLD, {"Watch an ad to get 20 free coins"}}};
    for (const auto& c : cases) {
        // The notice is never added to a parent here, so the RefPtr is what keeps it alive during
        // the pass.
        engine::RefPtr<GameNotification> notice(GameNotification::create(static_cast<typeNotification>(c.type)));
        ASSERT_NE(notice.get(), nullptr);
        EXPECT_EQ(notice->getTag(), NOTICE_TAG);
        EXPECT_EQ(notice->getLocalZOrder(), 1000);
        ASSERT_NE(notice->getPanel(), nullptr) << c.type;
        EXPECT_FLOAT_EQ(notice->getPanel()->getScale(), 0.1f) << "it pops in from a tenth";
        EXPECT_EQ(textsOf(notice.get()), c.texts);
        EXPECT_EQ(notice->getViewAdButton() != nullptr, c.type == NOTICE_GET_MORE_GOLD);
    }
    // A value that matches no kind still gives a notice with its tag, but one without a panel, so
    // getPanel() cannot be relied on for it.
    engine::RefPtr<GameNotification> unknown(GameNotification::create(static_cast<typeNotification>(4)));
    EXPECT_EQ(unknown->getTag(), NOTICE_TAG);
    EXPECT_TRUE(unknown->getChildren().empty());
}

TEST_F(Notices, ANoticeBlocksTheStoreUntilItsCancelButtonPopsItOut) {
    // Nine coins are too few for the selected power-up, so buying raises a refusal.
    SavedKeys::writeAndFlush(SavedKeys::GOLD_QUANTITY, 9);
    StorePopup* store = openStore();
    tap(buyButton());
    ASSERT_EQ(notices(store).size(), 1u);
    const GameNotification* refusal = notices(store)[0];
    // The two steps add up to kShowFrames: the notice must still count as appearing two frames
    // before the end.
    step(kShowFrames - 2);
    EXPECT_FALSE(refusal->isFinishedShow());
    step(2);
    EXPECT_TRUE(refusal->isFinishedShow());

    tap(buyButton());
    tap(tileOf(PU_KICK));
    tap(backButton());
    tap(getMoreGoldButton());
    // Long enough for the store to have closed, had the back button heard its tap.
    step(kHideFrames);
    ASSERT_TRUE(storeIsOpen()) << "the back button never heard the tap";
    EXPECT_EQ(notices(store).size(), 1u) << "nor did buy or get-more-gold";
    EXPECT_EQ(store->getSelectedPowerUp(), PU_BOMB) << "nor the tile";

    tap(refusalCancel());
    EXPECT_EQ(notices(store).size(), 1u) << "it pops out first";
    tap(refusalCancel());  // a second tap while it shrinks
    step(kHideFrames);
    EXPECT_TRUE(notices(store).empty());
    // The gold is still 9, so a tap that gets through is refused again, and the new notice proves
    // it was heard.
    tap(buyButton());
    EXPECT_EQ(notices(store).size(), 1u) << "the store hears taps again";
}

// A finger that was already on a button of the store when another one's
// release opened a notice is lifted while the notice is up: the store does
// not hear it.
TEST_F(Notices, AFingerLiftedAfterTheNoticeOpenedPressesNothingOfTheStore) {
    // Finger 0 presses the opener and finger 1 the second button. With 9 coins the purchase fails
    // for lack of gold; with 500 coins and 5 bombs it fails because the bombs are full.
    const struct {
        const char* name;
        Vec2 opener;
        Vec2 second;
        int gold;
        int bombs;
    } cases[] = {{"buy twice, short of gold", buyButton(), buyButton(), 9, 0},
                 {"buy twice, bombs full", buyButton(), buyButton(), 500, 5},
                 {"get more gold twice", getMoreGoldButton(), getMoreGoldButton(), 9, 0},
                 {"back", buyButton(), backButton(), 9, 0},
                 {"a tile", buyButton(), tileOf(PU_KICK), 9, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavedKeys::writeAndFlush(SavedKeys::GOLD_QUANTITY, c.gold);
        SavedKeys::writeAndFlush(SavedKeys::BOMB_QUANTITY, c.bombs);
        StorePopup* store = openStore();
        backend->touchDown(0, c.opener);
        // Both fingers go down before any notice exists, so the second button has already taken
        // its press when the first release opens the notice.
        backend->touchDown(1, c.second);
        step();
        backend->touchUp(0, c.opener);
        step();
        ASSERT_EQ(notices(store).size(), 1u);
        backend->touchUp(1, c.second);
        step(kHideFrames);
        ASSERT_TRUE(storeIsOpen());
        // Each check catches another leak: a second notice would come from buy or get-more-gold, a
        // changed selection from the tile, and less gold from a purchase.
        EXPECT_EQ(notices(store).size(), 1u);
        EXPECT_EQ(store->getSelectedPowerUp(), PU_BOMB);
        EXPECT_EQ(stored(SavedKeys::GOLD_QUANTITY), c.gold);
    }
}

TEST_F(Notices, APayoutOnANearlyFullPurseFillsItWithoutOverflowing) {
    // The purse holds 2147483642, so adding 20 would pass the largest 32-bit int by 15. The payout
    // has to stop at 2147483647.
    SavedKeys::writeAndFlush(SavedKeys::GOLD_QUANTITY, 2147483647 - 5);
    openStore();
    tap(getMoreGoldButton());
    step(kShowFrames);
    // The video must be asked for first, since a payout without a request pays nothing.
    tap(watchButton());
    payOut();
    step();
    EXPECT_EQ(stored(SavedKeys::GOLD_QUANTITY), 2147483647);
}

TEST_F(Notices, APayoutToTheGetMoreGoldNoticeCreditsTwentyAndLeavesTheStoreOpen) {
    SavedKeys::writeAndFlush(SavedKeys::GOLD_QUANTITY, 7);
    StorePopup* store = openStore();
    EXPECT_EQ(store->getGoldLabel()->getString(), "00007");
    tap(getMoreGoldButton());
    auto* offer = dynamic_cast<GameNotification*>(store->getChildByTag(NOTICE_TAG));
    ASSERT_NE(offer, nullptr);
    // Inside the store the offer has order 1, not the 1000 that create() gives it.
    EXPECT_EQ(offer->getLocalZOrder(), 1);
    step(kShowFrames);
    platform.clearRequests();
    tap(watchButton());
    EXPECT_EQ(requestsNamed("showRewardedVideoAd"), 1);

    payOut();
    step();
    EXPECT_EQ(stored(SavedKeys::GOLD_QUANTITY), 27);
    // On opening, the label is padded to five digits; after a payout it shows the plain number.
    EXPECT_EQ(store->getGoldLabel()->getString(), "27");
    EXPECT_TRUE(storeIsOpen());
    EXPECT_EQ(requestsNamed("loadRewardedVideoAd"), 1) << "the next video is prepared";
    EXPECT_EQ(offer->getMessageLabel()->getString(), "Coins received");
    EXPECT_EQ(textsOf(offer), (std::vector<std::string>{"Coins received", "20"}));
    EXPECT_TRUE(showsGoldCoin(offer));
    EXPECT_FALSE(offer->getViewAdButton()->isVisible());
    EXPECT_FALSE(offer->getViewAdButton()->isEnabled());
    tap(watchButton());
    EXPECT_EQ(requestsNamed("showRewardedVideoAd"), 1) << "no second video is offered";

    // No video was asked for since the first payout, which used up the only request, so the gold
    // stays at 7 + 20 = 27.
    payOut();
    step();
    EXPECT_EQ(stored(SavedKeys::GOLD_QUANTITY), 27) << "a payout nobody asked for pays nothing";
    EXPECT_EQ(textsOf(offer).size(), 2u);

    tap(offerCancel());
    step(kHideFrames);
    EXPECT_EQ(store->getChildByTag(NOTICE_TAG), nullptr);
    EXPECT_TRUE(storeIsOpen());
}

TEST_F(Notices, APayoutWhileOnlyARefusalIsOpenChangesNothing) {
    SavedKeys::writeAndFlush(SavedKeys::GOLD_QUANTITY, 50);
    // Five bombs are the cap, so the refusal is about the maximum and not about the 50 coins.
    SavedKeys::writeAndFlush(SavedKeys::BOMB_QUANTITY, 5);
    StorePopup* store = openStore();
    tap(buyButton());
    ASSERT_NE(store->getChildByTag(NOTICE_TAG), nullptr) << "the cap refusal sits on the popup itself";
    payOut();
    step();
    EXPECT_EQ(stored(SavedKeys::GOLD_QUANTITY), 50);
    // The padded form shows that the label was not rewritten either.
    EXPECT_EQ(store->getGoldLabel()->getString(), "00050");
    EXPECT_TRUE(storeIsOpen());
    EXPECT_EQ(textsOf(notices(store)[0]), std::vector<std::string>{"Maximum reached"});
}

}  // namespace
}  // namespace gametest
