/*
 * Builds the level select screen and leads from it into the next scene. initScene makes one button
 * per level, locks those past the stored high level, hands them to a paged grid, and then moves
 * the grid to the current level. That order matters: lockLevels and createLevelGrid read the
 * filled levelButtons, and showCurrentLevel needs levelGrid. Requests for another scene, to a
 * level or to the menu, first go through claimSceneChange. The question about rating the game
 * leaves over the message bridge, and its answer comes back to a static function that needs no
 * living scene.
 */
#include "src/frontend/TableMenuScene.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/TextLabel.h"
#include "engine/store/KeyValueStore.h"
#include "src/board/GameFonts.h"
#include "src/controls/MButton.h"
#include "src/frontend/PopupGame.h"
#include "src/frontend/PopupFactory.h"
#include "src/level/LevelSession.h"
#include "src/services/CallBackNativeAd.h"
#include "src/services/SavedKeys.h"

using namespace engine;

namespace {

constexpr int kBackgroundZ = -1;
constexpr int kGridZ = 1;
constexpr int kButtonZ = 1;
constexpr int kStoreZ = 2;
constexpr float kFadeSeconds = 0.5f;
constexpr float kBannerDelay = 0.1f;

constexpr float kLevelButtonWidth = 57;
// Taken of the frame's own width, before the button is scaled. Since the number shrinks with its
// button, it ends up about 0.28 * 57 = 16 units high on screen whatever the size of the picture.
constexpr float kLevelNumberShare = 0.28f;
constexpr Color3B kNumberColour{255, 255, 255};
constexpr Color3B kPressedNumberColour{255, 0, 0};

// Ten columns by five rows make 50 places a page, which must stay equal to kLevelsPerArea:
// otherwise levels would slide onto the page, and the picture, of another area.
constexpr int kGridColumns = 10;
constexpr int kGridRows = 5;
const Vec2 kFirstItemOffset(112, 120);
const Vec2 kItemSpacing(64, 60);
constexpr float kAreaPictureWidth = 800;
constexpr float kAreaPictureHeight = 320;
constexpr float kFooterDotSize = 10;
constexpr float kFooterDotSpacing = 15;
constexpr float kFooterY = 60;
constexpr int kIndicatorFrames = 6;
// The rows are 60 apart and the buttons 57 tall, so a 24-tall arrow above
// its button would cover the button above it, or the panel's border over
// the first row: it sits low, its tip on its own button's top, and ends
// clear of the row above.
constexpr float kIndicatorRise = 6;

constexpr int kButtonPriority = -1001;
constexpr float kButtonScale = 0.3f;
constexpr float kButtonPressedScale = 0.35f;

constexpr int kGameOversBeforeRating = 6;
constexpr const char* kRatingGroup = "RateGameSelectors";

// Joins the three parts, so that "LevelSelect_", 2 and ".png" give "LevelSelect_2.png". A result
// longer than 255 characters is cut off by snprintf.
std::string numbered(const char* prefix, int number, const char* suffix) {
    char text[256];
    std::snprintf(text, sizeof text, "%s%i%s", prefix, number, suffix);
    return text;
}

// Levels count from 1, hence the subtraction before dividing: level 50 gives 49 / 50 + 1 = 1, and
// level 51 gives 50 / 50 + 1 = 2.
int areaOf(int level) { return (level - 1) / TableMenuScene::kLevelsPerArea + 1; }

// The level number, centred on the picture.
Sprite* numberedPicture(const std::string& frame, int level, float fontSize, const Color3B& colour) {
    Sprite* picture = Sprite::createWithSpriteFrameName(frame);
    if (!picture) return nullptr;
    TextLabel* number = TextLabel::createWithTTF(numbered("", level, ""), GameFonts::kText, fontSize);
    // Without its label the picture is still returned, so a missing font costs the number but not
    // the button. A null result means that the frame itself is missing.
    if (!number) return picture;
    const Size size = picture->getContentSize();
    number->setPosition(size.width / 2, size.height / 2);
    number->setColor(colour);
    picture->addChild(number);
    return picture;
}

}  // namespace

Scene* TableMenuScene::scene(LevelSession& session) {
    Scene* scene = Scene::create();
    // If the layer cannot be built, the caller still gets a scene, but an empty one.
    if (TableMenuScene* layer = create(session)) scene->addChild(layer);
    return scene;
}

TableMenuScene* TableMenuScene::create(LevelSession& session) {
    auto* layer = new TableMenuScene(session);
    return createdIfInitialised(layer, layer->init() && layer->initScene());
}

bool TableMenuScene::initScene() {
    AudioEngine::getInstance().playBackgroundMusic("Audio/bg_music_menu_table.mp3", true);
    if (Sprite* background = Sprite::create("Images/PopupGameBg.jpg")) {
        background->setPosition(400, 240);
        addChild(background, kBackgroundZ);
    }
    // Level n is stored at index n - 1. lockLevels and the order of the grid both rely on this.
    for (int level = 1; level <= kLevelCount; ++level) {
        MenuItem* button = createLevelButton(level);
        if (!button) {
            Log::error("the level select cannot draw the button of level " + std::to_string(level));
            // One missing button fails the whole layer. Leaving it out would move the later levels
            // one index, and one place in the grid, forward.
            return false;
        }
        levelButtons.emplace_back(button);
    }
    lockLevels();
    createLevelGrid();
    showCurrentLevel();
    addButtons();
    handleRequestRateGame();
    scheduleOnce([this](float dt) { showAdBanner(dt); }, kBannerDelay, "showAdBanner");
    return true;
}

// Makes the three looks of a button from its area's frames and the shared lock picture, and
// returns null if one of them is missing. The size of the normal frame sets both the font size and
// the scale: a frame 114 wide gives a font of 31.92 and a scale of 0.5.
MenuItem* TableMenuScene::createLevelButton(int level) {
    const int area = areaOf(level);
    const std::string normalFrame = numbered("LevelUnlocked_", area, ".png");
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(normalFrame);
    // Checked before the frame's size is read on the next line.
    if (!frame) return nullptr;
    const float frameWidth = frame->getOriginalSize().width;
    const float fontSize = kLevelNumberShare * frameWidth;
    Sprite* normal = numberedPicture(normalFrame, level, fontSize, kNumberColour);
    Sprite* selected = numberedPicture(numbered("LevelSelect_", area, ".png"), level, fontSize, kPressedNumberColour);
    Sprite* locked = Sprite::createWithSpriteFrameName("LevelLock.png");
    if (!normal || !selected || !locked) return nullptr;
    // The level is captured by value, so each button keeps its own number after the loop in
    // initScene has moved on.
    MenuItem* button = MenuItem::create(normal, selected, locked, [this, level](Ref*) { callbackGameScene(level); });
    if (button) button->setScale(kLevelButtonWidth / frameWidth);
    return button;
}

void TableMenuScene::lockLevels() {
    // Level 1 is always open, even under a stored value below it.
    const int highLevel = KeyValueStore::getInstance().getIntegerForKey(SavedKeys::GAME_HIGH_LEVEL);
    const int playable = std::max(highLevel, 1);
    // The first locked index equals the number of open levels. With a stored high level of 3,
    // indices 0 to 2 stay open and levels 4 to 250 are disabled; at 250 or above the loop does not
    // run.
    for (int index = playable; index < kLevelCount; ++index) levelButtons[index]->setEnabled(false);
}

std::vector<Sprite*> TableMenuScene::createAreaPictures() const {
    std::vector<Sprite*> pictures;
    for (int area = 1; area <= kAreaCount; ++area) {
        // Kept even when unreadable, so every other picture stays on its own area's page.
        Sprite* picture = Sprite::create(numbered("Area/Area_", area, ".png"));
        if (picture) {
            const Size size = picture->getContentSize();
            // Width and height are scaled separately, so a picture of other proportions is
            // stretched to fill the 800 by 320 area: one of 400 by 320 gets the scales 2 and 1.
            picture->setScale(kAreaPictureWidth / size.width, kAreaPictureHeight / size.height);
        }
        pictures.push_back(picture);
    }
    return pictures;
}

void TableMenuScene::createLevelGrid() {
    std::vector<MenuItem*> items;
    // The grid is given plain pointers, while levelButtons goes on holding the counted references.
    for (const RefPtr<MenuItem>& button : levelButtons) items.push_back(button.get());
    levelGrid = SlidingMenuGrid::menuWithArray(items, kGridColumns, kGridRows, kFirstItemOffset, kItemSpacing);
    levelGrid->setPosition(0, 0);
    levelGrid->setPageCountAndLayout(kAreaCount, createAreaPictures());
    levelGrid->setHorizontalFooter("item_on.png", "item_off.png", kFooterDotSize, kFooterDotSpacing, kFooterY);
    addChild(levelGrid, kGridZ);
}

int TableMenuScene::storedCurrentLevel() {
    const int stored = KeyValueStore::getInstance().getIntegerForKey(SavedKeys::GAME_CURRENT_LEVEL);
    // A stored 0 becomes 1 and a stored 300 becomes 250, so callers can use the result as a level
    // without checking its range.
    return std::clamp(stored, 1, kLevelCount);
}

void TableMenuScene::showCurrentLevel() {
    const int level = storedCurrentLevel();
    // Division rounded up, which gives the same pages as areaOf, counted from 1: level 50 gives 99
    // / 50 = 1, and level 51 gives 100 / 50 = 2.
    levelGrid->gotoPage((level + kLevelsPerArea - 1) / kLevelsPerArea, false);
    levelGrid->initCurrentLevelIndicator("currentLevelIndicator1.png", "currentLevelIndicator", kIndicatorFrames,
                                         level, kIndicatorRise);
}

void TableMenuScene::addButtons() {
    struct ButtonPlace {
        const char* frame;
        Vec2 centre;
        void (TableMenuScene::*action)();
    };
    static const ButtonPlace buttons[] = {
        {"btn_back.png", Vec2(50, 440), &TableMenuScene::callbackBackToMenu},
        {"btn_store.png", Vec2(650, 440), &TableMenuScene::callbackToStore},
        {"button_playnow.png", Vec2(735, 440), &TableMenuScene::callbackPlayNow},
    };
    for (const ButtonPlace& place : buttons) {
        auto action = place.action;
        // The same frame serves for both states, so a press shows by the growth from 0.3 to 0.35
        // alone.
        MButton* button = MButton::createButtonWithFrameName(
            place.frame, place.frame, [this, action](Ref*) { (this->*action)(); }, kButtonScale, kButtonPressedScale,
            kButtonPriority);
        // A button that cannot be made is skipped and the others still appear, unlike a level
        // button, whose absence stops the scene.
        if (!button) continue;
        button->setPosition(place.centre);
        addChild(button, kButtonZ);
    }
}

bool TableMenuScene::claimSceneChange() {
    // The store is modal, but a finger already on a button when it opened
    // still lifts onto that button.
    if (sceneChangeClaimed || getChildByTag(POPUP_TAG)) return false;
    // Nothing in this class clears the flag again: once a change is granted the layer is on its
    // way out, and later requests are refused.
    sceneChangeClaimed = true;
    return true;
}

void TableMenuScene::callbackGameScene(int level) {
    // The claim comes before chooseLevel, so a refused tap leaves the session's chosen level as it
    // was.
    if (!claimSceneChange()) return;
    session.chooseLevel(level);
    Director::getInstance().replaceSceneWithFade(kFadeSeconds, session.getRoutes().level());
}

void TableMenuScene::callbackPlayNow() { callbackGameScene(storedCurrentLevel()); }

void TableMenuScene::callbackBackToMenu() {
    if (!claimSceneChange()) return;
    Director::getInstance().replaceSceneWithFade(kFadeSeconds, session.getRoutes().menu());
}

void TableMenuScene::callbackToStore() {
    // Keeps a second store from opening over the first. The store lies on top of this scene and
    // does not replace it, so no scene change is claimed.
    if (getChildByTag(POPUP_TAG)) return;
    PopupGame* store = PopupFactory::create(POPUP_STORE, session);
    if (!store) return;
    store->setPosition(0, 0);
    addChild(store, kStoreZ);
}

void TableMenuScene::showAdBanner(float) { CallBackNativeAd().loadAdBannerNow(); }

bool TableMenuScene::handleRequestRateGame() {
    KeyValueStore& store = KeyValueStore::getInstance();
    // Asks only while the key is not 1 and at least six game overs are counted: a counter of 5
    // returns false, a counter of 6 goes on to ask.
    if (store.getIntegerForKey(SavedKeys::IS_ENABLE_SHOW_RATE_GAME) == 1 ||
        store.getIntegerForKey(SavedKeys::GAME_OVER_COUNTER) < kGameOversBeforeRating) {
        return false;
    }
    // Bound to no screen: the answer touches only the store.
    MessageBridge::getInstance().addCallback("callBackRequestGame", kRatingGroup, nullptr,
                                             [](const ValueMap& value) { callBackRequestGame(nullptr, value); });
    // Sent after the callback is registered, so that even an immediate answer finds its receiver.
    MessageBridge::getInstance().send("requestRateGame", ValueMap());
    return true;
}

void TableMenuScene::callBackRequestGame(Ref*, const ValueMap& value) {
    const auto entry = value.find("callbackRate");
    const std::string answer = entry == value.end() ? "" : entry->second.asString();
    if (answer == "remind") {
        // "remind" starts the count again, and the question stays away until the counter is back
        // at six.
        SavedKeys::writeAndFlush(SavedKeys::GAME_OVER_COUNTER, 0);
    } else if (answer == "cancel" || answer == "rate") {
        // "cancel" and "rate" both store the 1 that handleRequestRateGame checks first, which ends
        // the asking for good.
        SavedKeys::writeAndFlush(SavedKeys::IS_ENABLE_SHOW_RATE_GAME, 1);
    }
    // Done whatever the answer was, even one that changes no key, because the next request
    // registers a callback of its own.
    MessageBridge::getInstance().removeGroup(kRatingGroup);
}
