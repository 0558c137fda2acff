/*
 * Sells power-ups for gold and keeps the shown amounts in step with the stored ones. One table,
 * kStoreGoods, drives the tiles, the summary, the descriptions and the purchase rules. A tap on a
 * tile moves the selection frame and sets selectedPowerUp; the buy button reads that choice,
 * checks the cap and then the gold, and writes the labels and the store together. Notices open as
 * children of the popup or its panel, and while one is there the store's buttons do nothing.
 */
#include "src/frontend/StorePopup.h"

#include <cstdio>
#include <string>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/store/KeyValueStore.h"
#include "src/board/GameFonts.h"
#include "src/controls/MButton.h"
#include "src/controls/NButton.h"
#include "src/frontend/GameNotification.h"
#include "src/level/AreaPictures.h"
#include "src/services/SavedKeys.h"

using namespace engine;

namespace {

constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kBlack{0, 0, 0};

// The store always stands on the first area's picture, behind its panel.
constexpr int kStoreBackgroundArea = 1;
constexpr int kStoreBackgroundLocalZ = -2;
constexpr const char* kTileFrame = "puBg.png";
// From this much gold on, five digits no longer fit the frame at full size.
constexpr int kLargeGold = 100000;
constexpr float kGoldFontSize = 25;
constexpr float kLargeGoldFontSize = 20;
// The count stays clear of the get-more-gold button over the frame's left end
// and of the frame's right rim.
const Size kGoldBox(95, 38);
// The description's room on the message box, from its left edge at x 60 to
// a margin inside the box's right rim.
const Size kInfoBox(270, 200);

// One good of the store, in the order of its tiles and of its summary.
// Counted goods show a number in the summary; abilities show their icon,
// greyed (`notBoughtFrame`) until bought. The stored value of a good never
// counts below the base of its key.
struct StoreGood {
    // Links a row to its tile's callback and to its slot in summaryLabelOf() or summaryIconOf(),
    // so a type may stand in one row only.
    PowerUpType type;
    int price;
    const char* iconFrame;
    const char* key;
    // A purchase is refused once the stored value has reached this. Abilities have a cap of 1, so
    // they sell once.
    int cap;
    // What one purchase adds to the stored value: 1 for most goods, 30 seconds for the time. Cap
    // minus base should be a multiple of it, as the cap is checked before the step is added.
    int step;
    // Null marks a counted good. Besides choosing the summary icon, it decides whether a refusal
    // at the cap says "already enabled" or "over max".
    const char* notBoughtFrame;
    Vec2 tileCentre;
    Vec2 summaryCentre;
    const char* description;
};

// The bomb's row comes first and is also what storeGoodOf() falls back to. A new row needs a case
// in summaryLabelOf() or summaryIconOf() as well, or its purchase will not show in the summary.
const StoreGood kStoreGoods[] = {
    {PU_BOMB, 10, "power_up_bomb.png", SavedKeys::BOMB_QUANTITY, 5, 1, nullptr, {-340, 110}, {-340, -115},
     "Increases the number of bombs, up to 5 bombs"},
    {PU_POWER, 10, "power_up_power.png", SavedKeys::POWER_QUANTITY, 5, 1, nullptr, {-250, 110}, {-245, -115},
     "Increases the length of bomb explosions, up to 5 units"},
    {PU_SPEED, 20, "power_up_speed.png", SavedKeys::SPEED_QUANTITY, 5, 1, nullptr, {-160, 110}, {-150, -115},
     "Increases the speed of the player, up to 5 units"},
    {PU_LIFE, 30, "power_up_life.png", SavedKeys::LIFE_QUANTITY, 5, 1, nullptr, {-70, 110}, {-55, -115},
     "Increases the number of lives, up to 5 lives"},
    // The time tile sits 5 units higher than the rest of its row.
    {PU_TIME, 30, "power_up_time.png", SavedKeys::TIME_QUANTITY, 360, 30, nullptr, {-340, 5}, {-340, -165},
     "Adds 30 seconds to the clock, up to 6 minutes"},
    {PU_ARMOR, 20, "power_up_armor.png", SavedKeys::ARMOR_ENABLE, 1, 1, "pu_armor_label.png", {-250, 0}, {-245, -165},
     "Protects the player for a set time"},
    {PU_KICK, 30, "power_up_kick.png", SavedKeys::KICK_BOMB_ENABLE, 1, 1, "pu_kick_label.png", {-160, 0}, {-150, -165},
     "Gives the player the 'kick bomb' ability"},
    {PU_CONTROL, 35, "power_up_control.png", SavedKeys::CONTROL_BOMB_ENABLE, 1, 1, "pu_control_label.png", {-70, 0},
     {-55, -165}, "Gives the player the 'control bomb explosion' ability"},
};

const StoreGood& storeGoodOf(PowerUpType type) {
    for (const StoreGood& good : kStoreGoods) {
        if (good.type == type) return good;
    }
    return kStoreGoods[0];
}

// The format must hold exactly one int conversion; text past 31 characters is cut off.
std::string formatted(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The time is stored in seconds and shown as minutes and seconds: 90 gives "1:30" and 360 gives
// "6:00". Other goods show the plain number.
std::string summaryText(PowerUpType type, int value) {
    if (type != PU_TIME) return std::to_string(value);
    char text[32];
    std::snprintf(text, sizeof text, "%i:%02i", value / 60, value % 60);
    return text;
}

// Falls back to 1 by 1 for a missing frame, because the callers divide by the result.
Size untrimmedSize(const char* frameName) {
    const SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    return frame ? frame->getOriginalSize() : Size(1, 1);
}

// A sprite-sheet picture stretched to show `size` units; null when the
// sheet lacks the frame.
Sprite* frameShownAt(const char* frameName, const Size& size) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frameName);
    if (!sprite) return nullptr;
    sprite->setScale(size.width / sprite->getContentSize().width, size.height / sprite->getContentSize().height);
    return sprite;
}

// One factor for both axes keeps the proportions: an icon 80 wide shown at 40 is halved in height
// too.
Sprite* frameShownWide(const char* frameName, float width) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frameName);
    if (!sprite) return nullptr;
    sprite->setScale(width / sprite->getContentSize().width);
    return sprite;
}

TextLabel* storeText(const std::string& text, float fontSize, const Color3B& colour, const Vec2& anchor,
                     const Size& box = Size(), TextHAlignment alignment = TextHAlignment::Left) {
    TextLabel* label = TextLabel::createWithTTF(text, GameFonts::kText, fontSize, box, alignment,
                                                TextVAlignment::Center);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    return label;
}

// Takes a null child quietly, so the results of the picture and tile helpers can be passed
// straight in without a check.
void addAt(Node* parent, Node* child, const Vec2& position, int localZOrder = 0) {
    if (!child) return;
    child->setPosition(position);
    parent->addChild(child, localZOrder);
}

// A refusal keeps the notice's own z-order, over everything of the store.
void showNotice(Node* parent, typeNotification type, const Vec2& position) {
    // The parent must be the popup or its panel: isNoticeOpen() looks for the notice's tag in
    // those two places, and a notice elsewhere would not block the buttons.
    GameNotification* notice = GameNotification::create(type);
    notice->setPosition(position);
    parent->addChild(notice);
}

}  // namespace

StorePopup* StorePopup::create() { return built(new StorePopup(), POPUP_STORE); }

void StorePopup::build() {
    // Hangs on the popup itself rather than on the panel, so it is not part of what pops out when
    // the store closes.
    addAt(this, Sprite::create(AreaPictures::backgroundOf(kStoreBackgroundArea)), kScreenCentre,
          kStoreBackgroundLocalZ);
    createPanel(kScreenCentre);
    Node* panel = getPanel();
    addAt(panel,
          MButton::createButtonWithFrameName("btn_back.png", "btn_back.png",
                                             [this](Ref*) { if (!isNoticeOpen()) hidePopupGame(); }, 0.3f, 0.4f,
                                             getButtonPriority()),
          Vec2(-350, 205));
    if (Sprite* goldFrame = frameShownAt("GoldLabelFrame.png", Size(160, 45))) {
        // Anchored by its right edge, the frame covers x 230 to 390. The gold label, also
        // right-anchored, ends at 378 and its box of 95 starts at 283, which leaves 12 units to
        // the rim.
        goldFrame->setAnchorPoint(Vec2(1.0f, 0.5f));
        addAt(panel, goldFrame, Vec2(390, 205));
    }
    addAt(panel,
          MButton::createButtonWithFrameName("btn_getMoreGold.png", "btn_getMoreGold.png",
                                             [this](Ref*) { callbackGetMoreGold(); }, 0.3f, 0.4f,
                                             getButtonPriority()),
          Vec2(220, 205));
    // Padded to five digits, so 420 reads "00420". From 100000 on there are six digits and the
    // smaller font is used.
    const int gold = KeyValueStore::getInstance().getIntegerForKey(SavedKeys::GOLD_QUANTITY);
    goldLabel = storeText(formatted("%05i", gold), gold < kLargeGold ? kGoldFontSize : kLargeGoldFontSize,
                          kWhite, Vec2(1.0f, 0.5f), kGoldBox, TextHAlignment::Right);
    addAt(panel, goldLabel, Vec2(378, 205), 1);
    addAt(panel, frameShownAt("StoreContainerBg.png", Size(790, 390)), Vec2(0, -20), -1);
    addAt(panel, frameShownAt("MeassageBg.png", Size(340, 340)), Vec2(200, -12));
    // Dark, as the summary's labels are: white would vanish on the light message box.
    infoLabel = storeText(storeGoodOf(PU_BOMB).description, 30, kBlack, Vec2(0, 0.5f), kInfoBox);
    // The message box is 340 wide around x 200, so it covers 30 to 370; the text runs from 60 to
    // 330 within it. It starts with the bomb's description to match the first selection.
    addAt(panel, infoLabel, Vec2(60, 60), 1);
    // Only the release buys; a press on its own does nothing.
    addAt(panel,
          NButton::createButtonWithFrameName("btn_buy.png", "btn_buy.png", [this](Ref*) { callbackBuyPowerUpItem(); },
                                             nullptr, 0.4f, 0.3f, 0.45f, 0.35f, getButtonPriority()),
          Vec2(200, -117), 1);
    initPowerUpItem();
    initPowerUpSummary();
}

NButton* StorePopup::createPowerUpTile(const std::string& iconFrame, PowerUpType type, int price) {
    // The tile is sized by its untrimmed frame so that it shows 75 by 100 units: a frame of 150 by
    // 200 gives a scale of 0.5 on both axes.
    const Size tileFrame = untrimmedSize(kTileFrame);
    const float sx = 75 / tileFrame.width;
    const float sy = 100 / tileFrame.height;
    NButton* tile = NButton::createButtonWithFrameName(
        kTileFrame, kTileFrame, [this, type](Ref* sender) { callbackPowerUpInformation(sender, type); }, nullptr, sx,
        sy, sx + 0.02f, sy + 0.02f, getButtonPriority());
    if (!tile) return nullptr;
    const Size original = tile->getOriginalSize();
    if (Sprite* icon = Sprite::createWithSpriteFrameName(iconFrame)) {
        // The tile's scale also applies to the images put on it, so it is divided out here. With
        // sx at 0.5, an icon 120 wide gets 60 / 0.5 / 120 = 1 and shows 60 units wide.
        const Size iconSize = icon->getContentSize();
        tile->setMoreImage(icon, Vec2(original.width / 2, original.height / 2 + 20), (60 / sx) / iconSize.width,
                           (60 / sy) / iconSize.height);
    }
    Sprite* tag = Sprite::createWithSpriteFrameName("PuPriceBg.png");
    if (!tag) return tile;
    tag->setAnchorPoint(Vec2(0.5f, 0));
    const Size tagSize = tag->getContentSize();
    // The price is a child of the tag and shrinks with it, hence the large font size.
    addAt(tag, storeText(formatted("%i", price), 75, kWhite, Vec2(0.5f, 0.5f)),
          Vec2(tagSize.width / 2, tagSize.height / 2 - 5));
    tile->setMoreImage(tag, Vec2(original.width / 2, 15), (40 / sx) / tagSize.width, (25 / sy) / tagSize.height);
    return tile;
}

void StorePopup::initPowerUpItem() {
    Node* panel = getPanel();
    for (const StoreGood& good : kStoreGoods) {
        addAt(panel, createPowerUpTile(good.iconFrame, good.type, good.price), good.tileCentre, 1);
    }
    const Size tileFrame = untrimmedSize(kTileFrame);
    selectionFrame = Sprite::createWithSpriteFrameName("puSelected.png");
    if (selectionFrame) {
        selectionFrame->setScale(78 / tileFrame.width, 102 / tileFrame.height);
        // A sibling of the tiles, one local z above them, so that a tile's position can be copied
        // to it as it is.
        addAt(panel, selectionFrame, storeGoodOf(PU_BOMB).tileCentre, 2);
    }
    // Has to name the same good as the frame's first place and the description set in build(),
    // since the buy button goes by this value alone.
    selectedPowerUp = PU_BOMB;
}

void StorePopup::initPowerUpSummary() {
    Node* panel = getPanel();
    addAt(panel, frameShownAt("PowerUpSummaryBg.png", Size(370, 100)), Vec2(-190, -140));
    addAt(panel, storeText("Powerups", 20, kBlack, Vec2(0, 0)), Vec2(-375, -90));
    for (const StoreGood& good : kStoreGoods) {
        // Applies to abilities only; a counted good has no grey frame and shows its normal icon
        // even at its base value.
        const bool notBought = good.notBoughtFrame && !SavedKeys::readFlag(good.key);
        Sprite* icon = frameShownWide(notBought ? good.notBoughtFrame : good.iconFrame, 40);
        addAt(panel, icon, good.summaryCentre, 1);
        // The icon of an ability and the label of a counted good are kept in members, so that a
        // purchase can change them later without rebuilding the summary.
        if (Sprite** slot = summaryIconOf(good.type)) *slot = icon;
        TextLabel** label = summaryLabelOf(good.type);
        if (!label) continue;
        *label = storeText(summaryText(good.type, SavedKeys::readAtLeastBase(good.key)), 20, kBlack, Vec2(0, 0.5f));
        // The value stands to the right of its icon and a little lower: the bomb's icon at (-340,
        // -115) puts its label at (-317, -123).
        addAt(panel, *label, good.summaryCentre + Vec2(23, -8), 1);
    }
}

void StorePopup::callbackPowerUpInformation(Ref* sender, PowerUpType type) {
    if (isNoticeOpen()) return;
    // The sender is the tile that was tapped, and the frame shares its parent, so no conversion of
    // coordinates is needed.
    if (selectionFrame) selectionFrame->setPosition(static_cast<Node*>(sender)->getPosition());
    selectedPowerUp = type;
    infoLabel->setString(storeGoodOf(type).description);
}

void StorePopup::callbackBuyPowerUpItem() {
    if (isNoticeOpen()) return;
    KeyValueStore& store = KeyValueStore::getInstance();
    const int gold = store.getIntegerForKey(SavedKeys::GOLD_QUANTITY);
    const StoreGood& good = storeGoodOf(selectedPowerUp);
    // Counts from the key's base even if less is stored, so the first purchase lands one step
    // above the base. With 330 seconds the time still sells and reaches 360; the next try is
    // refused.
    const int value = SavedKeys::readAtLeastBase(good.key);
    // The cap is told before the gold: a full good is refused as full even
    // to a player who could not pay for it.
    if (value >= good.cap) {
        showNotice(this, good.notBoughtFrame ? NOTICE_ALREADY_ENABLED : NOTICE_OVER_MAX, Vec2(0, 0));
        return;
    }
    // Gold equal to the price is enough: 10 gold buys a bomb and leaves 0.
    if (gold - good.price < 0) {
        // On the panel, whose centre is the screen's, at the screen origin.
        showNotice(getPanel(), NOTICE_NOT_ENOUGH_COINS, Vec2(-400, -240));
        return;
    }
    updateGoldLabel(formatted("%i", gold - good.price));
    store.setIntegerForKey(SavedKeys::GOLD_QUANTITY, gold - good.price);
    const int bought = value + good.step;
    if (TextLabel** label = summaryLabelOf(good.type)) (*label)->setString(summaryText(good.type, bought));
    // Turns a greyed ability icon into the bought one; for counted goods the slot is null and the
    // icon stays.
    if (Sprite** icon = summaryIconOf(good.type)) {
        if (*icon) (*icon)->setSpriteFrame(good.iconFrame);
    }
    // The lower gold and the higher good are both set before the one flush, so neither is flushed
    // without the other.
    store.setIntegerForKey(good.key, bought);
    store.flush();
}

void StorePopup::callbackGetMoreGold() {
    if (isNoticeOpen()) return;
    GameNotification* notice = GameNotification::create(NOTICE_GET_MORE_GOLD);
    // The number is put on the label as it comes, not added to the gold already shown.
    notice->setOnGoldReceived([this](int gold) { updateGoldLabel(std::to_string(gold)); });
    notice->setPosition(0, 0);
    addChild(notice, 1);
}

void StorePopup::updateGoldLabel(const std::string& text) { goldLabel->setString(text); }

void StorePopup::rewardPaid() {
    // Looks on the popup, where the get-more-gold notice is placed. With no notice there the cast
    // gives null and the reward changes nothing in the store.
    if (auto* notice = dynamic_cast<GameNotification*>(getChildByTag(NOTICE_TAG))) notice->getCoinsFromReward();
}

// The refusal for short gold sits on the panel, every other notice on the popup.
bool StorePopup::isNoticeOpen() const {
    const Node* panel = getPanel();
    return getChildByTag(NOTICE_TAG) || (panel && panel->getChildByTag(NOTICE_TAG));
}

// Gives the address of the member, not its value, so that initPowerUpSummary() can fill the slot
// and a purchase can find it again.
TextLabel** StorePopup::summaryLabelOf(PowerUpType type) {
    switch (type) {
        case PU_BOMB: return &bombLabel;
        case PU_POWER: return &powerLabel;
        case PU_SPEED: return &speedLabel;
        case PU_LIFE: return &lifeLabel;
        case PU_TIME: return &timeLabel;
        default: return nullptr;
    }
}

// Holds the abilities, the other half of the goods: a type with a slot here has none in
// summaryLabelOf().
Sprite** StorePopup::summaryIconOf(PowerUpType type) {
    switch (type) {
        case PU_ARMOR: return &armorIcon;
        case PU_KICK: return &kickIcon;
        case PU_CONTROL: return &controlIcon;
        default: return nullptr;
    }
}
