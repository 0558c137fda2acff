/*
 * Opens the store over saved values, buys through simulated taps, and checks both what is saved
 * and what is shown. Tests write gold and goods through SavedKeys before openStore, because the
 * popup takes its labels and icons from the saved values as it opens. A tap on a tile chooses a
 * good and a tap on the buy button tries to purchase it. The outcome is either a lower gold
 * balance with a raised value, or a notice and no change. Screen positions are derived from the
 * panel's centre at (400, 240).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "src/controls/NButton.h"
#include "src/services/SavedKeys.h"
#include "tests/game/StoreTestBed.h"

namespace gametest {
namespace {

using engine::Vec2;

// Returns the cache's own object, so that tests can compare frames by pointer.
engine::SpriteFrame* frameNamed(const char* name) {
    return engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
}

// Where a node's content box lands on screen.
engine::Rect onScreen(const engine::Node* node) {
    // Maps two opposite corners through the node and its parents, so the result includes their
    // scales and offsets. Two corners are enough only while nothing is rotated.
    const Vec2 low = node->convertToWorldSpace(Vec2(0, 0));
    const engine::Size size = node->getContentSize();
    const Vec2 high = node->convertToWorldSpace(Vec2(size.width, size.height));
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// A fatal check in a helper leaves only the helper, so after a null node the calling test carries
// on. The text in what tells which element of a loop failed.
void expectBox(const engine::Node* node, const Vec2& centre, float width, float height, const std::string& what) {
    ASSERT_NE(node, nullptr) << what;
    const engine::Rect box = onScreen(node);
    EXPECT_NEAR(box.getMidX(), centre.x, 0.01f) << what;
    EXPECT_NEAR(box.getMidY(), centre.y, 0.01f) << what;
    EXPECT_NEAR(box.size.width, width, 0.01f) << what;
    EXPECT_NEAR(box.size.height, height, 0.01f) << what;
}

class Store : public StoreTestBed {};

TEST_F(Store, TheGoldShowsFiveDigitsInAFontThatShrinksFromAHundredThousand) {
    const struct {
        int gold;
        const char* shown;
        float fontSize;
    } cases[] = {
        {0, "00000", 25}, {7, "00007", 25}, {99999, "99999", 25}, {100000, "100000", 20}, {1234567, "1234567", 20},
    };
    for (const auto& c : cases) {
        // The gold is saved before the store opens, and each case opens a new one, so every label
        // is built from its own value.
        SavedKeys::writeAndFlush(SavedKeys::GOLD_QUANTITY, c.gold);
        const StorePopup* store = openStore();
        ASSERT_NE(store->getGoldLabel(), nullptr);
        EXPECT_EQ(store->getGoldLabel()->getString(), c.shown) << c.gold;
        EXPECT_EQ(store->getGoldLabel()->getFontSize(), c.fontSize) << c.gold;
        EXPECT_EQ(store->getGoldLabel()->getFontFile(), "fonts/HoboStd.ttf");
    }
}

TEST_F(Store, EightTilesOfSeventyFiveByAHundredWithTheirIconsAndPricesAndBombsChosen) {
    const StorePopup* store = openStore();
    // The rows follow the order of the tiles among the panel's children, because the loop below
    // matches them by index.
    const struct {
        PowerUpType type;
        const char* icon;
        const char* price;
    } tiles[] = {{PU_BOMB, "power_up_bomb.png", "10"},   {PU_POWER, "power_up_power.png", "10"},
                 {PU_SPEED, "power_up_speed.png", "20"}, {PU_LIFE, "power_up_life.png", "30"},
                 {PU_TIME, "power_up_time.png", "30"},   {PU_ARMOR, "power_up_armor.png", "20"},
                 {PU_KICK, "power_up_kick.png", "30"},   {PU_CONTROL, "power_up_control.png", "35"}};
    std::vector<const NButton*> found;
    for (const engine::Node* child : store->getPanel()->getChildren()) {
        const auto* button = dynamic_cast<const NButton*>(child);
        // The panel has other children too, so tiles are recognised by the background picture they
        // share.
        if (button && button->getButtonSprite()->getSpriteFrame() == frameNamed("puBg.png")) found.push_back(button);
    }
    // This has to stop the test, since a ninth tile would make the loop read beyond the table.
    ASSERT_EQ(found.size(), 8u);
    for (size_t i = 0; i < found.size(); ++i) {
        const NButton* tile = found[i];
        const std::string what = tiles[i].icon;
        expectBox(tile->getButtonSprite(), tileOf(tiles[i].type), 75, 100, what);
        // The order of the children matters: the icon comes first, the price tag second.
        const auto& extras = tile->getButtonSprite()->getChildren();
        ASSERT_EQ(extras.size(), 2u) << what;
        const auto* icon = dynamic_cast<const engine::Sprite*>(extras[0]);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getSpriteFrame(), frameNamed(tiles[i].icon)) << what;
        // 20 units above the tile's centre in the picture's own space, which the
        // tile shows at half size.
        expectBox(icon, tileOf(tiles[i].type) + Vec2(0, 10), 60, 60, what);
        const engine::Node* tag = extras[1];
        const engine::Rect tagBox = onScreen(tag);
        EXPECT_NEAR(tagBox.size.width, 40, 0.01f) << what;
        EXPECT_NEAR(tagBox.size.height, 25, 0.01f) << what;
        EXPECT_NEAR(tagBox.getMidX(), tileOf(tiles[i].type).x, 0.01f) << what;
        ASSERT_EQ(tag->getChildren().size(), 1u);
        const auto* price = dynamic_cast<const engine::TextLabel*>(tag->getChildren().front());
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->getString(), tiles[i].price) << what;
    }
    EXPECT_EQ(store->getSelectedPowerUp(), PU_BOMB);
    // The frame is 3 wider and 2 higher than the 75 by 100 tile, so a thin edge shows around it.
    expectBox(store->getSelectionFrame(), tileOf(PU_BOMB), 78, 102, "selection");
    EXPECT_EQ(store->getInfoLabel()->getString(), "Increases the number of bombs, up to 5 bombs");
}

TEST_F(Store, TheSummaryShowsWhatTheNextLevelStartsWith) {
    // One row: the number stored under every purchase key, then the texts and icons that the
    // summary should show for it. Counts have a floor, so 0, -3 and 1 all read as 1 bomb, 2 lives
    // and 4:00. Flags have none: any value but 0 counts as owned, even -3.
    const struct {
        int stored;  // every counted key; each flag is this value too
        std::vector<std::string> counts;
        const char* armor;
        const char* kick;
        const char* control;
    } cases[] = {
        {0, {"1", "1", "1", "2", "4:00"}, "pu_armor_label.png", "pu_kick_label.png", "pu_control_label.png"},
        {-3, {"1", "1", "1", "2", "4:00"}, "power_up_armor.png", "power_up_kick.png", "power_up_control.png"},
        {1, {"1", "1", "1", "2", "4:00"}, "power_up_armor.png", "power_up_kick.png", "power_up_control.png"},
    };
    for (const auto& c : cases) {
        for (const char* key : SavedKeys::PURCHASE_KEYS) SavedKeys::writeAndFlush(key, c.stored);
        const StorePopup* store = openStore();
        const std::vector<std::string> counts = {
            store->getBombLabel()->getString(), store->getPowerLabel()->getString(),
            store->getSpeedLabel()->getString(), store->getLifeLabel()->getString(),
            store->getTimeLabel()->getString()};
        EXPECT_EQ(counts, c.counts) << c.stored;
        EXPECT_EQ(store->getArmorIcon()->getSpriteFrame(), frameNamed(c.armor)) << c.stored;
        EXPECT_EQ(store->getKickIcon()->getSpriteFrame(), frameNamed(c.kick)) << c.stored;
        EXPECT_EQ(store->getControlIcon()->getSpriteFrame(), frameNamed(c.control)) << c.stored;
    }

    SavedKeys::writeAndFlush(SavedKeys::BOMB_QUANTITY, 4);
    SavedKeys::writeAndFlush(SavedKeys::LIFE_QUANTITY, 5);
    // Time is stored in seconds: 330 is 5 minutes and 30 seconds, shown as 5:30.
    SavedKeys::writeAndFlush(SavedKeys::TIME_QUANTITY, 330);
    const StorePopup* store = openStore();
    EXPECT_EQ(store->getBombLabel()->getString(), "4");
    EXPECT_EQ(store->getLifeLabel()->getString(), "5");
    EXPECT_EQ(store->getTimeLabel()->getString(), "5:30");
    expectBox(store->getArmorIcon(), Vec2(400 - 245, 240 - 165), 40, 40, "armor icon");
    // The label is checked by its left edge, at 400 - 340 + 23 = 83, because its width changes
    // with the text.
    const engine::Rect bombText = onScreen(store->getBombLabel());
    EXPECT_NEAR(bombText.origin.x, 400 - 340 + 23, 0.01f);
    EXPECT_NEAR(bombText.getMidY(), 240 - 115 - 8, 0.01f);
}

// Counted goods bought until their cap, then refused as full. Bombs are
// bought without touching a tile: the store opens with them chosen.
TEST_F(Store, CountedGoodsRiseByTheirStepUpToTheCapThenOverMaxQuantity) {
    // One row per counted good. The member pointer picks the summary label to read, while values
    // and shown list the stored number and its text after each purchase in turn.
    const struct {
        PowerUpType type;
        const char* key;
        int price;
        engine::TextLabel* (StorePopup::*summary)() const;
        std::vector<int> values;
        std::vector<std::string> shown;
    } cases[] = {
        {PU_BOMB, SavedKeys::BOMB_QUANTITY, 10, &StorePopup::getBombLabel, {2, 3, 4, 5}, {"2", "3", "4", "5"}},
        {PU_TIME, SavedKeys::TIME_QUANTITY, 30, &StorePopup::getTimeLabel, {270, 300, 330, 360},
         {"4:30", "5:00", "5:30", "6:00"}},
        {PU_LIFE, SavedKeys::LIFE_QUANTITY, 30, &StorePopup::getLifeLabel, {3, 4, 5}, {"3", "4", "5"}},
        {PU_POWER, SavedKeys::POWER_QUANTITY, 10, &StorePopup::getPowerLabel, {2, 3, 4, 5}, {"2", "3", "4", "5"}},
        {PU_SPEED, SavedKeys::SPEED_QUANTITY, 20, &StorePopup::getSpeedLabel, {2, 3, 4, 5}, {"2", "3", "4", "5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A stored 0 counts as the starting amount, so the first purchase adds to that and not to
        // 0: bombs go from 1 to 2, lives from 2 to 3, time from 240 to 270.
        SavedKeys::writeAndFlush(c.key, 0);
        // No good can use this up: the dearest run is time, at 4 x 30 = 120. The refusal at the
        // end is therefore due to the cap and not to the gold.
        SavedKeys::writeAndFlush(SavedKeys::GOLD_QUANTITY, 500);
        StorePopup* store = openStore();
        if (c.type != PU_BOMB) tap(tileOf(c.type));
        EXPECT_EQ(store->getSelectedPowerUp(), c.type);
        int gold = 500;
        for (size_t i = 0; i < c.values.size(); ++i) {
            tap(buyButton());
            gold -= c.price;
            EXPECT_EQ(stored(c.key), c.values[i]);
            EXPECT_EQ((store->*c.summary)()->getString(), c.shown[i]);
            EXPECT_EQ(stored(SavedKeys::GOLD_QUANTITY), gold);
            EXPECT_EQ(store->getGoldLabel()->getString(), std::to_string(gold)) << "no leading zeros after a sale";
        }
        // No notice may be open yet, so that the one found below surely comes from the extra tap.
        ASSERT_TRUE(notices(store).empty());

        tap(buyButton());
        const std::vector<GameNotification*> open = notices(store);
        ASSERT_EQ(open.size(), 1u);
        // This notice hangs on the store itself, unlike the one for too little gold, which is a
        // child of the panel.
        EXPECT_EQ(open[0]->getParent(), store);
        EXPECT_EQ(textsOf(open[0]), std::vector<std::string>{"Maximum reached"});
        EXPECT_EQ(stored(c.key), c.values.back());
        EXPECT_EQ(stored(SavedKeys::GOLD_QUANTITY), gold);
    }
}

TEST_F(Store, AnAbilityIsBoughtOnceThenAlreadyEnabled) {
    // One row per ability: its tile, its key, its price, the summary icon to read, and the picture
    // that icon changes to once the ability is owned.
    const struct {
        PowerUpType type;
        const char* key;
        int price;
        engine::Sprite* (StorePopup::*icon)() const;
        const char* bought;
    } cases[] = {{PU_ARMOR, SavedKeys::ARMOR_ENABLE, 20, &StorePopup::getArmorIcon, "power_up_armor.png"},
                 {PU_KICK, SavedKeys::KICK_BOMB_ENABLE, 30, &StorePopup::getKickIcon, "power_up_kick.png"},
                 {PU_CONTROL, SavedKeys::CONTROL_BOMB_ENABLE, 35, &StorePopup::getControlIcon, "power_up_control.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        SavedKeys::writeAndFlush(c.key, 0);
        // The gold covers every price twice. After the dearest ability 100 - 35 = 65 is left, so
        // the second attempt fails because the ability is owned, not for lack of gold.
        SavedKeys::writeAndFlush(SavedKeys::GOLD_QUANTITY, 100);
        StorePopup* store = openStore();
        tap(tileOf(c.type));
        tap(buyButton());
        EXPECT_EQ(stored(c.key), 1);
        EXPECT_EQ(stored(SavedKeys::GOLD_QUANTITY), 100 - c.price);
        EXPECT_EQ((store->*c.icon)()->getSpriteFrame(), frameNamed(c.bought));

        tap(buyButton());
        const std::vector<GameNotification*> open = notices(store);
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(textsOf(open[0]), std::vector<std::string>{"Already enabled"});
        EXPECT_EQ(stored(SavedKeys::GOLD_QUANTITY), 100 - c.price);
    }
}

TEST_F(Store, ShortGoldIsRefusedOnThePanelAndExactGoldLeavesNothing) {
    // Bombs cost 10 and are already chosen on opening, so 9 is one coin short without touching a
    // tile.
    SavedKeys::writeAndFlush(SavedKeys::GOLD_QUANTITY, 9);
    StorePopup* store = openStore();
    tap(buyButton());
    std::vector<GameNotification*> open = notices(store);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->getParent(), store->getPanel());
    EXPECT_EQ(open[0]->getPosition(), Vec2(-400, -240)) << "the screen's origin, seen from the panel";
    EXPECT_EQ(textsOf(open[0]), std::vector<std::string>{"Not enough coins"});
    EXPECT_EQ(stored(SavedKeys::GOLD_QUANTITY), 9);
    // The summary shows 1 bomb while 0 stays saved: the floor is applied only for display and is
    // not written back.
    EXPECT_EQ(stored(SavedKeys::BOMB_QUANTITY), 0);
    EXPECT_EQ(store->getGoldLabel()->getString(), "00009");
    EXPECT_EQ(store->getBombLabel()->getString(), "1");

    // Exactly the price must be enough, so the balance may reach 0 but a purchase is not refused
    // there.
    SavedKeys::writeAndFlush(SavedKeys::GOLD_QUANTITY, 10);
    store = openStore();
    tap(buyButton());
    EXPECT_TRUE(notices(store).empty());
    EXPECT_EQ(stored(SavedKeys::GOLD_QUANTITY), 0);
    EXPECT_EQ(stored(SavedKeys::BOMB_QUANTITY), 2);
    // A sale writes the plain number, whereas opening the store pads it to five digits; the same
    // balance would read 00000 after reopening.
    EXPECT_EQ(store->getGoldLabel()->getString(), "0");
}

TEST_F(Store, AFullGoodIsRefusedAsFullEvenWithoutTheGold) {
    // Both reasons to refuse apply here, no gold and a good at its cap of 5. The notice shows that
    // the cap is tested before the gold.
    SavedKeys::writeAndFlush(SavedKeys::GOLD_QUANTITY, 0);
    SavedKeys::writeAndFlush(SavedKeys::POWER_QUANTITY, 5);
    StorePopup* store = openStore();
    tap(tileOf(PU_POWER));
    tap(buyButton());
    const std::vector<GameNotification*> open = notices(store);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(textsOf(open[0]), std::vector<std::string>{"Maximum reached"});
}

TEST_F(Store, TheBlastGoodsDescribeTheExplosionSpeltRight) {
    const struct {
        PowerUpType type;
        const char* description;
    } cases[] = {{PU_POWER, "Increases the length of bomb explosions, up to 5 units"},
                 {PU_CONTROL, "Gives the player the 'control bomb explosion' ability"}};
    // One store serves both rows, since choosing a tile replaces the description and buys nothing.
    StorePopup* store = openStore();
    for (const auto& c : cases) {
        tap(tileOf(c.type));
        EXPECT_EQ(store->getInfoLabel()->getString(), c.description) << c.type;
    }
}

TEST_F(Store, ATileReleasedChoosesItsGoodAndOnlyTheReleaseOfBuyBuys) {
    // Enough for a life at 30, so when nothing is sold below, the gold cannot be the reason.
    SavedKeys::writeAndFlush(SavedKeys::GOLD_QUANTITY, 100);
    StorePopup* store = openStore();
    tap(tileOf(PU_KICK));
    EXPECT_EQ(store->getSelectedPowerUp(), PU_KICK);
    // The frame's position is relative to the panel's centre, so (-160, 0) is (240, 240) on
    // screen.
    EXPECT_EQ(store->getSelectionFrame()->getPosition(), Vec2(-160, 0));
    EXPECT_EQ(store->getInfoLabel()->getString(), "Gives the player the 'kick bomb' ability");

    backend->touchDown(0, tileOf(PU_LIFE));
    step();
    EXPECT_EQ(store->getSelectedPowerUp(), PU_KICK) << "a tile chooses on release";
    backend->touchUp(0, tileOf(PU_LIFE));
    step();
    EXPECT_EQ(store->getSelectedPowerUp(), PU_LIFE);
    EXPECT_EQ(store->getSelectionFrame()->getPosition(), Vec2(-70, 110));

    backend->touchDown(0, buyButton());
    step();
    EXPECT_EQ(stored(SavedKeys::LIFE_QUANTITY), 0) << "pressing buy alone buys nothing";
    // The finger goes up far from the buy button, which cancels the press, so neither lives nor
    // gold change.
    backend->touchUp(0, Vec2(5, 5));
    step();
    EXPECT_EQ(stored(SavedKeys::LIFE_QUANTITY), 0) << "nor does sliding off it";
    EXPECT_EQ(stored(SavedKeys::GOLD_QUANTITY), 100);
}

TEST_F(Store, TheStoreShowsAtOnceAndItsBackButtonPopsItOut) {
    openStore();
    auto* store = dynamic_cast<PopupGame*>(scene->getChildByTag(POPUP_TAG));
    ASSERT_NE(store, nullptr);
    EXPECT_FLOAT_EQ(store->getPanel()->getScale(), 1.0f) << "no pop-in";
    // The flag stays false for the store even after the frames a pop-in takes, so it cannot be
    // used to tell that the store is ready.
    step(kShowFrames);
    EXPECT_FALSE(store->isFinishedShow());
    tap(backButton());
    // Closing is not immediate: the store is still in the scene right after the tap and leaves it
    // only once the hiding frames have run.
    EXPECT_TRUE(storeIsOpen());
    step(kHideFrames);
    EXPECT_FALSE(storeIsOpen());
}

}  // namespace
}  // namespace gametest
