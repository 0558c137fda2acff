#include "src/frontend/PopupGame.h"

#include <cstdio>
#include <string>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"
#include "src/board/GameFonts.h"
#include "src/controls/MButton.h"
#include "src/controls/NButton.h"
#include "src/frontend/GameAssetLoader.h"
#include "src/frontend/GameNotification.h"
#include "src/frontend/PanelAnimation.h"
#include "src/frontend/PopupScene.h"
#include "src/frontend/TableMenuScene.h"
#include "src/level/GameScene.h"
#include "src/services/CallBackNativeAd.h"
#include "src/services/DownloadLinkImageGame.h"
#include "src/services/SavedKeys.h"

using namespace engine;

namespace {

constexpr int kPopupZOrder = 1000;
const Vec2 kScreenCentre(400, 240);
constexpr unsigned char kDimOpacity = 200;
// Over a level the popup takes its place among the level's own global draw
// orders: above the controls (99), below the more-games picture.
constexpr float kDimZ = 101;
constexpr float kPanelPictureZ = 102;
constexpr float kPanelButtonZ = 103;
constexpr float kIndicatorZ = 104;
constexpr float kNoGlobalZ = 0;
// The menu's popups order their panels by local z-order instead.
constexpr int kBehindLocalZ = -1;
constexpr int kDefaultLocalZ = 0;
constexpr int kFrontLocalZ = 1;

// The more-games picture sits above the pause panel, which moves down for it.
constexpr float kMoreGameWidth = 175;
const Vec2 kMoreGamePosition(400, 390);
constexpr int kMoreGameLocalZ = 100;
constexpr float kMoreGameZ = 200;
const Vec2 kPausePanelUnderPicture(400, 152);
constexpr const char* kUpdateButtonFrame = "btn_bg.png";

// How long a panel that has popped in waits before its buttons act.
constexpr float kShortShowWait = 0.1f;
constexpr float kLongShowWait = 0.2f;
constexpr float kToLevelSelectFade = 0.5f;
constexpr float kToLevelFade = 0.5f;

const char* const kRewardCallbackName = "getRewardFromAd";
const char* const kRewardCallbackGroup = "callNativeFromPopupLayer";

constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kBlack{0, 0, 0};

// The two picture buttons of a setting that is either on or off.
struct Toggle {
    const char* onFrame;
    const char* offFrame;
    const char* muteKey;
};
const Toggle kSoundToggle{"pause_sound.png", "pause_sound_off.png", SavedKeys::SOUND_EFFECT_MUTE};
const Toggle kMusicToggle{"pause_music.png", "pause_music_off.png", SavedKeys::BACKGROUND_MUSIC_MUTE};

// The stored control methods the indicator can mark.
constexpr int kDpadMethod = 0;
constexpr int kJoystickMethod = 1;

void showToggle(MButton* button, const Toggle& toggle, float volume) {
    if (!button) return;
    const char* frame = volume == 0 ? toggle.offFrame : toggle.onFrame;
    button->setFileImageTouch(frame, frame);
}

// A silent setting comes back at full volume; any other is silenced.
float flippedVolume(float volume) { return volume == 0 ? 1.0f : 0.0f; }

void storeMute(const Toggle& toggle, float volume) { SavedKeys::writeAndFlush(toggle.muteKey, volume == 0 ? 1 : 0); }

// The exit question (the back key) and the update notice (a quick remote
// answer) may come while the loading screen runs, before the sheet with
// their buttons is in; they would stand there without them.
void loadSheetsLacking(const char* buttonFrame) {
    if (!SpriteFrameCache::getInstance().getSpriteFrameByName(buttonFrame)) GameAssetLoader::loadEverything();
}

}  // namespace

struct PopupGame::ControlsLayout {
    Vec2 sound;
    Vec2 music;
    Vec2 dpad;
    Vec2 joystick;
    Vec2 dpadBox;
    Vec2 joystickBox;
    float scaleNormal;
    float scaleTouch;
    float boxWidth;
    float buttonZ;
    float indicatorZ;
};

namespace {

const PopupGame::ControlsLayout kPauseControls{
    Vec2(-111, 70), Vec2(-37, 70), Vec2(37, 70), Vec2(111, 70), Vec2(37, 30), Vec2(111, 30),
    0.3f, 0.4f, 20, kPanelButtonZ, kIndicatorZ,
};
const PopupGame::ControlsLayout kSettingControls{
    Vec2(-70, 60), Vec2(70, 60), Vec2(-70, -60), Vec2(70, -60), Vec2(-70, -120), Vec2(70, -120),
    0.5f, 0.6f, 30, kNoGlobalZ, kNoGlobalZ,
};

}  // namespace

PopupGame* PopupGame::create(typePopupGame type) {
    auto* popup = new PopupGame();
    const bool initialised = popup->init();
    if (!initialised) return createdIfInitialised(popup, false);
    popup->popupType = type;
    popup->setAnchorPoint(Vec2(0, 0));
    popup->setPosition(0, 0);
    popup->setLocalZOrder(kPopupZOrder);
    popup->setTag(POPUP_TAG);
    switch (type) {
    case POPUP_PAUSE: popup->initPauseGame(); break;
    case POPUP_STORE: popup->initGameStore(); break;
    case POPUP_GAME_OVER: popup->initGameOverNoReward(); break;
    case POPUP_GAME_OVER_LIVES: popup->initGameOverLivesReward(); break;
    case POPUP_GAME_OVER_TIME: popup->initGameOverTimeReward(); break;
    case POPUP_EXIT: popup->initExitGame(); break;
    case POPUP_SETTING: popup->initSettingGame(); break;
    case POPUP_UPDATE: popup->initUpdateGame(); break;
    default: break;
    }
    return createdIfInitialised(popup, true);
}

PopupGame::~PopupGame() { removeTouchListener(); }

// ---- building blocks of the panels ----

Sprite* PopupGame::addDimPicture(int localZOrder) {
    Sprite* dim = Sprite::create("Images/PopupGameBg.jpg");
    if (!dim) return nullptr;
    dim->setPosition(kScreenCentre);
    dim->setOpacity(kDimOpacity);
    addChild(dim, localZOrder);
    return dim;
}

void PopupGame::initBackGround() {
    if (Sprite* dim = addDimPicture(kDefaultLocalZ)) dim->setGlobalZOrder(kDimZ);
}

void PopupGame::createPanel(const Vec2& position, int localZOrder) {
    popupPanel = Node::create();
    popupPanel->setAnchorPoint(Vec2(0.5f, 0.5f));
    popupPanel->setPosition(position);
    addChild(popupPanel, localZOrder);
}

Sprite* PopupGame::addPanelPicture(const char* file, const Size& size, int localZOrder, float globalZOrder) {
    Sprite* picture = Sprite::create(file);
    if (!picture) return nullptr;
    picture->setAnchorPoint(Vec2(0.5f, 0.5f));
    picture->setScale(size.width / picture->getContentSize().width, size.height / picture->getContentSize().height);
    picture->setGlobalZOrder(globalZOrder);
    popupPanel->addChild(picture, localZOrder);
    return picture;
}

TextLabel* PopupGame::addPanelText(const char* text, const char* font, float fontSize, const Color3B& colour,
                                   const Vec2& position, int localZOrder, float globalZOrder) {
    TextLabel* label = TextLabel::createWithTTF(text, font, fontSize);
    if (!label) return nullptr;
    label->setColor(colour);
    label->setPosition(position);
    label->setGlobalZOrder(globalZOrder);
    popupPanel->addChild(label, localZOrder);
    return label;
}

MButton* PopupGame::addPanelButton(const char* frame, const Vec2& position, float scaleNormal, float scaleTouch,
                                   std::function<void()> action, int localZOrder, float globalZOrder) {
    MButton* button = MButton::createButtonWithFrameName(
        frame, frame, [action](Ref*) { action(); }, scaleNormal, scaleTouch, buttonPriority);
    if (!button) return nullptr;
    button->setPosition(position);
    button->setButtonGlobalZOrder(globalZOrder);
    popupPanel->addChild(button, localZOrder);
    return button;
}

Sprite* PopupGame::addControlBox(const Vec2& position, float width, int localZOrder, float globalZOrder) {
    Sprite* box = Sprite::createWithSpriteFrameName("selectedBox.png");
    if (!box) return nullptr;
    box->setScale(width / box->getContentSize().width);
    box->setPosition(position);
    box->setGlobalZOrder(globalZOrder);
    popupPanel->addChild(box, localZOrder);
    return box;
}

void PopupGame::runShowAnimation(float wait) {
    PanelAnimation::popIn(popupPanel, wait, [this] { finishedShowPopup(); });
}

// ---- the variants ----

void PopupGame::initPauseGame() {
    initBackGround();
    createPanel(kScreenCentre);
    placeMoreGameImage();
    addPanelPicture("Images/pauseBg.png", Size(380, 250), kDefaultLocalZ, kPanelPictureZ);
    addHomeAndReplay(Vec2(-120, -50), Vec2(0, -50), 0.6f, 0.7f);
    // Resuming closes the popup at once, with no animation.
    addPanelButton("resume_play.png", Vec2(120, -50), 0.6f, 0.7f, [this] { removePopup(); }, kDefaultLocalZ,
                   kPanelButtonZ);
    addControlSettings(kPauseControls, [this](int method) { callbackSettingControlMethod(method); });
    runShowAnimation(kShortShowWait);
    showControlSettings();
}

void PopupGame::placeMoreGameImage() {
    moreGameImage = DownloadLinkImageGame::getInstance()->getImageGame();
    if (!moreGameImage) return;
    moreGameImage->removeFromParent();
    moreGameImage->setScale(kMoreGameWidth / moreGameImage->getContentSize().width);
    moreGameImage->setPosition(kMoreGamePosition);
    moreGameImage->setGlobalZOrder(kMoreGameZ);
    addChild(moreGameImage, kMoreGameLocalZ);
    popupPanel->setPosition(kPausePanelUnderPicture);
}

void PopupGame::initGameOverNoReward() {
    initGameOverPanel(Size(300, 180));
    addPanelText("Game Over", GameFonts::kText, 30, kRed, Vec2(0, 60), kDefaultLocalZ, kPanelPictureZ);
    addHomeAndReplay(Vec2(-70, -10), Vec2(70, -10), 0.6f, 0.7f);
    runShowAnimation(kShortShowWait);
}

void PopupGame::initGameOverLivesReward() { initGameOverReward(OVER_LIVES, "Out of Lives", "btn_livesRewarded.png"); }

void PopupGame::initGameOverTimeReward() { initGameOverReward(OVER_TIME, "Out of Time", "btn_timeRewarded.png"); }

void PopupGame::initGameOverReward(GameOverType type, const char* title, const char* rewardFrame) {
    gameOverType = type;
    initGameOverPanel(Size(300, 300));
    addPanelText(title, GameFonts::kText, 30, kRed, Vec2(0, 110), kDefaultLocalZ, kPanelPictureZ);
    addPanelText("Continue with (free) ?", GameFonts::kText, 20, kWhite, Vec2(0, 80), kDefaultLocalZ,
                 kPanelPictureZ);
    addPanelButton(rewardFrame, Vec2(0, 10), 0.5f, 0.55f, [this] { callbackViewRewardedVideo(); }, kDefaultLocalZ,
                   kPanelButtonZ);
    addHomeAndReplay(Vec2(-70, -80), Vec2(70, -80), 0.5f, 0.55f);
    runShowAnimation(kShortShowWait);
}

void PopupGame::initGameOverPanel(const Size& pictureSize) {
    initBackGround();
    createPanel(kScreenCentre);
    addPanelPicture("Images/gameOverBg.png", pictureSize, kDefaultLocalZ, kPanelPictureZ);
}

void PopupGame::addHomeAndReplay(const Vec2& home, const Vec2& replay, float scaleNormal, float scaleTouch) {
    addPanelButton("menu_table.png", home, scaleNormal, scaleTouch, [this] { callbackHome(); }, kDefaultLocalZ,
                   kPanelButtonZ);
    addPanelButton("replay.png", replay, scaleNormal, scaleTouch, [this] { callbackReplayGame(); }, kDefaultLocalZ,
                   kPanelButtonZ);
}

void PopupGame::initExitGame() {
    loadSheetsLacking("btn_yes.png");
    initMessagePanel("Images/exitBg.png", Size(440, 200));
    addPanelText("Do you really want to exit ?", GameFonts::kQuestion, 30, kBlack, Vec2(0, 20), kFrontLocalZ,
                 kNoGlobalZ);
    addPanelButton("btn_no.png", Vec2(-120, -40), 0.3f, 0.35f, [this] { hidePopupGame(); }, kFrontLocalZ,
                   kNoGlobalZ);
    addPanelButton("btn_yes.png", Vec2(120, -40), 0.3f, 0.35f, [this] { callbackExitGame(); }, kFrontLocalZ,
                   kNoGlobalZ);
    runShowAnimation(kLongShowWait);
}

// The exit question and the update notice: a message over the menu whose
// buttons share the popup's own priority.
void PopupGame::initMessagePanel(const char* picture, const Size& pictureSize) {
    buttonPriority = touchPriority;
    addDimPicture(kBehindLocalZ);
    createPanel(kScreenCentre);
    addPanelPicture(picture, pictureSize, kBehindLocalZ, kNoGlobalZ);
}

void PopupGame::initSettingGame() {
    addDimPicture(kDefaultLocalZ);
    createPanel(kScreenCentre, kFrontLocalZ);
    addPanelPicture("Images/settingBg.png", Size(320, 380), kBehindLocalZ, kNoGlobalZ);
    addPanelButton("btn_cancel .png", Vec2(140, 170), 0.25f, 0.3f, [this] { hidePopupGame(); }, kDefaultLocalZ,
                   kNoGlobalZ);
    addControlSettings(kSettingControls, [this](int method) { callbackPreSettingControlMethod(method); });
    runShowAnimation(kShortShowWait);
    showControlSettings();
}

void PopupGame::initUpdateGame() {
    initMessagePanel("Images/NoticeBg.png", Size(400, 180));
    addPanelText("New version, please update !", GameFonts::kText, 28, kRed, Vec2(0, 60), kFrontLocalZ, kNoGlobalZ);
    loadSheetsLacking(kUpdateButtonFrame);
    MButton* update = addPanelButton(kUpdateButtonFrame, Vec2(0, -15), 0.5f, 0.55f, [this] { callbackUpdateGame(); },
                                     kFrontLocalZ, kNoGlobalZ);
    TextLabel* label = TextLabel::createWithTTF("Update", GameFonts::kText, 28);
    if (update && label) {
        label->setColor(kBlack);
        update->setLabel(label, 3, 3);
    }
    runShowAnimation(kLongShowWait);
}

// ---- sound, music and controls ----

void PopupGame::addControlSettings(const ControlsLayout& layout, std::function<void(int)> choose) {
    const float normal = layout.scaleNormal;
    const float touch = layout.scaleTouch;
    soundButton = addPanelButton(kSoundToggle.onFrame, layout.sound, normal, touch, [this] { callbackSoundGame(); },
                                 kDefaultLocalZ, layout.buttonZ);
    musicButton = addPanelButton(kMusicToggle.onFrame, layout.music, normal, touch, [this] { callbackMusicGame(); },
                                 kDefaultLocalZ, layout.buttonZ);
    dpadButton = addPanelButton("dpadControl.png", layout.dpad, normal, touch, [choose] { choose(kDpadMethod); },
                                kDefaultLocalZ, layout.buttonZ);
    dpadBox = addControlBox(layout.dpadBox, layout.boxWidth, kDefaultLocalZ, layout.buttonZ);
    joystickButton = addPanelButton("joystickControl.png", layout.joystick, normal, touch,
                                    [choose] { choose(kJoystickMethod); }, kDefaultLocalZ, layout.buttonZ);
    joystickBox = addControlBox(layout.joystickBox, layout.boxWidth, kDefaultLocalZ, layout.buttonZ);
    controlIndicator = Sprite::createWithSpriteFrameName("selectIndicator.png");
    if (!controlIndicator) return;
    controlIndicator->setScale(layout.boxWidth / controlIndicator->getContentSize().width);
    controlIndicator->setGlobalZOrder(layout.indicatorZ);
    popupPanel->addChild(controlIndicator);
}

void PopupGame::showControlSettings() {
    showToggle(soundButton, kSoundToggle, AudioEngine::getInstance().getEffectsVolume());
    showToggle(musicButton, kMusicToggle, AudioEngine::getInstance().getBackgroundMusicVolume());
    placeControlIndicator(KeyValueStore::getInstance().getIntegerForKey(SavedKeys::CONTROL_METHOD));
}

void PopupGame::placeControlIndicator(int method) {
    if (!controlIndicator) return;
    if (method == kJoystickMethod && joystickBox) controlIndicator->setPosition(joystickBox->getPosition());
    if (method == kDpadMethod && dpadBox) controlIndicator->setPosition(dpadBox->getPosition());
}

void PopupGame::callbackSoundGame() {
    AudioEngine& audio = AudioEngine::getInstance();
    const float volume = flippedVolume(audio.getEffectsVolume());
    audio.setEffectsVolume(volume);
    showToggle(soundButton, kSoundToggle, volume);
    storeMute(kSoundToggle, volume);
}

void PopupGame::callbackMusicGame() {
    AudioEngine& audio = AudioEngine::getInstance();
    const float volume = flippedVolume(audio.getBackgroundMusicVolume());
    audio.setBackgroundMusicVolume(volume);
    showToggle(musicButton, kMusicToggle, volume);
    storeMute(kMusicToggle, volume);
}

void PopupGame::callbackSettingControlMethod(int method) {
    GameScene::getInstance()->setControlMethod(method);
    placeControlIndicator(method);
}

void PopupGame::callbackPreSettingControlMethod(int method) {
    SavedKeys::writeAndFlush(SavedKeys::CONTROL_METHOD, method);
    placeControlIndicator(method);
}

// ---- leaving the popup ----

void PopupGame::hidePopupGame() {
    if (!popupPanel) {
        removePopup();
        return;
    }
    PanelAnimation::popOut(popupPanel, [this] { removePopup(); });
}

void PopupGame::removePopup() {
    if (GameScene::isGamePlaying()) GameScene::getInstance()->handleUnpauseGame();
    removeFromParent();
}

void PopupGame::callbackHome() {
    if (!finishedShow) return;
    finishedShow = false;
    GameScene::clearInstance();
    Director::getInstance().replaceSceneWithFade(kToLevelSelectFade, TableMenuScene::scene());
}

void PopupGame::callbackReplayGame() {
    if (!finishedShow) return;
    finishedShow = false;
    // At once: the level scene must be gone before the next one is built.
    Director::getInstance().replaceScene(PopupScene::scene(POPUP_SCENE_ENTER_GAME));
}

void PopupGame::enterGameScene() {
    Director::getInstance().replaceSceneWithFade(kToLevelFade, PopupScene::buildLevelScene());
}

void PopupGame::callbackExitGame() {
    if (!finishedShow) return;
    CallBackNativeAd::getInstance()->exitGame();
}

void PopupGame::callbackUpdateGame() { CallBackNativeAd::getInstance()->moreGame(); }

// ---- the rewarded video ----

void PopupGame::callbackViewRewardedVideo() { CallBackNativeAd::getInstance()->showRewardedVideoAd(); }

void PopupGame::getRewardFromAd(Ref*, const ValueMap&) {
    // Continuing takes the popup away, which may be the last hold on it.
    RefPtr<PopupGame> hold(this);
    if (auto* notice = dynamic_cast<GameNotification*>(getChildByTag(NOTICE_TAG))) {
        notice->getCoinsFromReward();
    } else {
        continueLevelFromReward();
    }
    CallBackNativeAd::getInstance()->loadRewardedVideoAd();
}

void PopupGame::continueLevelFromReward() {
    // A payout that reaches a popup which offered no continue, or a level
    // that is not waiting for one (a late answer, say), grants nothing.
    if (gameOverType == NO_GAME_OVER) return;
    if (!GameScene::hasInstance() || GameScene::isGamePlaying()) return;
    if (getParent() != GameScene::getInstance()) return;
    const GameOverType reason = gameOverType;
    removeFromParent();
    GameScene::getInstance()->continueFromReward(reason);
}

// ---- on screen ----

void PopupGame::onEnter() {
    Node::onEnter();
    touchListener = EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    // Claims every touch, so nothing under the popup can be pressed.
    touchListener->onTouchBegan = [this](Touch* touch) {
        if (isTouchOnMoreGameImage(touch)) CallBackNativeAd::getInstance()->moreGame();
        return true;
    };
    Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(touchListener.get(), touchPriority);
    MessageBridge::getInstance().addCallback(kRewardCallbackName, kRewardCallbackGroup, this,
                                             [this](const ValueMap& value) { getRewardFromAd(this, value); });
}

bool PopupGame::isTouchOnMoreGameImage(const Touch* touch) const {
    if (!moreGameImage) return false;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    const Size size(moreGameImage->getContentSize().width * moreGameImage->getScaleX(),
                    moreGameImage->getContentSize().height * moreGameImage->getScaleY());
    const Vec2 centre = moreGameImage->getPosition();
    return Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height).containsPoint(point);
}

void PopupGame::onExit() {
    MessageBridge::getInstance().removeGroup(kRewardCallbackGroup);
    removeTouchListener();
    Node::onExit();
}

void PopupGame::removeTouchListener() {
    if (!touchListener) return;
    Director::getInstance().getEventDispatcher().removeEventListener(touchListener.get());
    touchListener.reset();
}

// ---- the store ----

namespace {

// The store always stands on the first area's picture, behind its panel.
constexpr int kStoreBackgroundArea = 1;
constexpr int kStoreBackgroundLocalZ = -2;
constexpr const char* kTileFrame = "puBg.png";
// From this much gold on, five digits no longer fit the frame at full size.
constexpr int kLargeGold = 100000;
constexpr float kGoldFontSize = 25;
constexpr float kLargeGoldFontSize = 20;

// One good of the store, in the order of its tiles and of its summary.
// Counted goods show a number in the summary; abilities show their icon,
// greyed (`notBoughtFrame`) until bought. The stored value of a good never
// counts below the base of its key.
struct StoreGood {
    PowerUpType type;
    const char* iconFrame;
    int price;
    const char* key;
    int cap;
    int step;
    const char* notBoughtFrame;
    Vec2 tileCentre;
    Vec2 summaryCentre;
    const char* description;
};

const StoreGood kStoreGoods[] = {
    {PU_BOMB, "power_up_bomb.png", 10, SavedKeys::BOMB_QUANTITY, 5, 1, nullptr, {-340, 110}, {-340, -115},
     "Increase number\nof bomb,\nmax is 5 bombs"},
    {PU_POWER, "power_up_power.png", 10, SavedKeys::POWER_QUANTITY, 5, 1, nullptr, {-250, 110}, {-245, -115},
     "Increase the length\nof bomb explossion,\nmax is 5 units"},
    {PU_SPEED, "power_up_speed.png", 20, SavedKeys::SPEED_QUANTITY, 5, 1, nullptr, {-160, 110}, {-150, -115},
     "Increase the speed\nof player,\nmax is 5 units"},
    {PU_LIFE, "power_up_life.png", 30, SavedKeys::LIFE_QUANTITY, 5, 1, nullptr, {-70, 110}, {-55, -115},
     "Increase the number\nof lives,\nmax is 5 units"},
    // The time tile sits 5 units higher than the rest of its row.
    {PU_TIME, "power_up_time.png", 30, SavedKeys::TIME_QUANTITY, 360, 30, nullptr, {-340, 5}, {-340, -165},
     "Increase time\nin 30 seconds\nmax is 6 minutes"},
    {PU_ARMOR, "power_up_armor.png", 20, SavedKeys::ARMOR_ENABLE, 1, 1, "pu_armor_label.png", {-250, 0}, {-245, -165},
     "Enable the protection\nof player,\nin predefined time"},
    {PU_KICK, "power_up_kick.png", 30, SavedKeys::KICK_BOMB_ENABLE, 1, 1, "pu_kick_label.png", {-160, 0}, {-150, -165},
     "Enable the 'kick bomb'\nability of player"},
    {PU_CONTROL, "power_up_control.png", 35, SavedKeys::CONTROL_BOMB_ENABLE, 1, 1, "pu_control_label.png", {-70, 0},
     {-55, -165}, "Enable the 'control\nbomb explossion'\nability of player"},
};

const StoreGood& storeGoodOf(PowerUpType type) {
    for (const StoreGood& good : kStoreGoods) {
        if (good.type == type) return good;
    }
    return kStoreGoods[0];
}

std::string formatted(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string summaryText(PowerUpType type, int value) {
    if (type != PU_TIME) return std::to_string(value);
    char text[32];
    std::snprintf(text, sizeof text, "%i:%02i", value / 60, value % 60);
    return text;
}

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

Sprite* frameShownWide(const char* frameName, float width) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frameName);
    if (!sprite) return nullptr;
    sprite->setScale(width / sprite->getContentSize().width);
    return sprite;
}

TextLabel* storeText(const std::string& text, float fontSize, const Color3B& colour, const Vec2& anchor) {
    TextLabel* label = TextLabel::createWithTTF(text, GameFonts::kText, fontSize);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    return label;
}

void addAt(Node* parent, Node* child, const Vec2& position, int localZOrder = 0) {
    if (!child) return;
    child->setPosition(position);
    parent->addChild(child, localZOrder);
}

// A refusal keeps the notice's own z-order, over everything of the store.
void showNotice(Node* parent, typeNotification type, const Vec2& position) {
    GameNotification* notice = GameNotification::create(type);
    notice->setPosition(position);
    parent->addChild(notice);
}

}  // namespace

void PopupGame::initGameStore() {
    addAt(this, Sprite::create("Images/BgArea" + std::to_string(kStoreBackgroundArea) + ".jpg"), kScreenCentre,
          kStoreBackgroundLocalZ);
    createPanel(kScreenCentre);
    addAt(popupPanel,
          MButton::createButtonWithFrameName("btn_back.png", "btn_back.png",
                                             [this](Ref*) { if (!isNoticeOpen()) hidePopupGame(); }, 0.3f, 0.4f,
                                             buttonPriority),
          Vec2(-350, 205));
    if (Sprite* goldFrame = frameShownAt("GoldLabelFrame.png", Size(160, 45))) {
        goldFrame->setAnchorPoint(Vec2(1.0f, 0.5f));
        addAt(popupPanel, goldFrame, Vec2(390, 205));
    }
    addAt(popupPanel,
          MButton::createButtonWithFrameName("btn_getMoreGold.png", "btn_getMoreGold.png",
                                             [this](Ref*) { callbackGetMoreGold(); }, 0.3f, 0.4f,
                                             buttonPriority),
          Vec2(220, 205));
    const int gold = KeyValueStore::getInstance().getIntegerForKey(SavedKeys::GOLD_QUANTITY);
    goldLabel = storeText(formatted("%05i", gold), gold < kLargeGold ? kGoldFontSize : kLargeGoldFontSize,
                          kWhite, Vec2(1.0f, 0.5f));
    addAt(popupPanel, goldLabel, Vec2(385, 202), 1);
    addAt(popupPanel, frameShownAt("StoreContainerBg.png", Size(790, 390)), Vec2(0, -20), -1);
    addAt(popupPanel, frameShownAt("MeassageBg.png", Size(340, 340)), Vec2(200, -12));
    // Dark, as the summary's labels are: white would vanish on the light message box.
    infoLabel = storeText(storeGoodOf(PU_BOMB).description, 30, kBlack, Vec2(0, 0.5f));
    addAt(popupPanel, infoLabel, Vec2(60, 60), 1);
    // Only the release buys; a press on its own does nothing.
    addAt(popupPanel,
          NButton::createButtonWithFrameName("btn_buy.png", "btn_buy.png", [this](Ref*) { callbackBuyPowerUpItem(); },
                                             nullptr, 0.4f, 0.3f, 0.45f, 0.35f, buttonPriority),
          Vec2(200, -117), 1);
    initPowerUpItem();
    initPowerUpSummary();
}

NButton* PopupGame::creatPowerUpBtn(const std::string& iconFrame, PowerUpType type, int price) {
    const Size tileFrame = untrimmedSize(kTileFrame);
    const float sx = 75 / tileFrame.width;
    const float sy = 100 / tileFrame.height;
    NButton* tile = NButton::createButtonWithFrameName(
        kTileFrame, kTileFrame, [this, type](Ref* sender) { callbackPowerUpInformation(sender, type); }, nullptr, sx,
        sy, sx + 0.02f, sy + 0.02f, buttonPriority);
    if (!tile) return nullptr;
    const Size original = tile->getOriginalSize();
    if (Sprite* icon = Sprite::createWithSpriteFrameName(iconFrame)) {
        const Size iconSize = icon->getContentSize();
        tile->setMoreImage(icon, Vec2(original.width / 2, original.height / 2 + 20), (60 / sx) / iconSize.width,
                           (60 / sy) / iconSize.height);
    }
    Sprite* tag = Sprite::createWithSpriteFrameName("PuPriceBg.png");
    if (!tag) return tile;
    tag->setAnchorPoint(Vec2(0.5f, 0));
    const Size tagSize = tag->getContentSize();
    addAt(tag, storeText(formatted("%i", price), 75, kWhite, Vec2(0.5f, 0.5f)),
          Vec2(tagSize.width / 2, tagSize.height / 2 - 5));
    tile->setMoreImage(tag, Vec2(original.width / 2, 15), (40 / sx) / tagSize.width, (25 / sy) / tagSize.height);
    return tile;
}

void PopupGame::initPowerUpItem() {
    for (const StoreGood& good : kStoreGoods) {
        addAt(popupPanel, creatPowerUpBtn(good.iconFrame, good.type, good.price), good.tileCentre, 1);
    }
    const Size tileFrame = untrimmedSize(kTileFrame);
    selectionFrame = Sprite::createWithSpriteFrameName("puSelected.png");
    if (selectionFrame) {
        selectionFrame->setScale(78 / tileFrame.width, 102 / tileFrame.height);
        addAt(popupPanel, selectionFrame, storeGoodOf(PU_BOMB).tileCentre, 2);
    }
    selectedPowerUp = PU_BOMB;
}

void PopupGame::initPowerUpSummary() {
    addAt(popupPanel, frameShownAt("PowerUpSummaryBg.png", Size(370, 100)), Vec2(-190, -140));
    addAt(popupPanel, storeText("Powerups", 20, kBlack, Vec2(0, 0)), Vec2(-375, -90));
    for (const StoreGood& good : kStoreGoods) {
        const bool notBought = good.notBoughtFrame && !SavedKeys::readFlag(good.key);
        Sprite* icon = frameShownWide(notBought ? good.notBoughtFrame : good.iconFrame, 40);
        addAt(popupPanel, icon, good.summaryCentre, 1);
        if (Sprite** slot = summaryIconOf(good.type)) *slot = icon;
        TextLabel** label = summaryLabelOf(good.type);
        if (!label) continue;
        *label = storeText(summaryText(good.type, SavedKeys::readAtLeastBase(good.key)), 20, kBlack, Vec2(0, 0.5f));
        addAt(popupPanel, *label, good.summaryCentre + Vec2(23, -8), 1);
    }
}

void PopupGame::callbackPowerUpInformation(Ref* sender, PowerUpType type) {
    if (isNoticeOpen()) return;
    if (selectionFrame) selectionFrame->setPosition(static_cast<Node*>(sender)->getPosition());
    selectedPowerUp = type;
    infoLabel->setString(storeGoodOf(type).description);
}

void PopupGame::callbackBuyPowerUpItem() {
    if (isNoticeOpen()) return;
    KeyValueStore& store = KeyValueStore::getInstance();
    const int gold = store.getIntegerForKey(SavedKeys::GOLD_QUANTITY);
    const StoreGood& good = storeGoodOf(selectedPowerUp);
    const int value = SavedKeys::readAtLeastBase(good.key);
    // The cap is told before the gold: a full good is refused as full even
    // to a player who could not pay for it.
    if (value >= good.cap) {
        showNotice(this, good.notBoughtFrame ? NOTICE_ALREADY_ENABLED : NOTICE_OVER_MAX, Vec2(0, 0));
        return;
    }
    if (gold - good.price < 0) {
        // On the panel, whose centre is the screen's, at the screen origin.
        showNotice(popupPanel, NOTICE_NOT_ENOUGH_COINS, Vec2(-400, -240));
        return;
    }
    updateGoldLabel(formatted("%i", gold - good.price));
    store.setIntegerForKey(SavedKeys::GOLD_QUANTITY, gold - good.price);
    const int bought = value + good.step;
    if (TextLabel** label = summaryLabelOf(good.type)) (*label)->setString(summaryText(good.type, bought));
    if (Sprite** icon = summaryIconOf(good.type)) {
        if (*icon) (*icon)->setSpriteFrame(good.iconFrame);
    }
    store.setIntegerForKey(good.key, bought);
    store.flush();
}

void PopupGame::callbackGetMoreGold() {
    if (isNoticeOpen()) return;
    GameNotification* notice = GameNotification::create(NOTICE_GET_MORE_GOLD);
    notice->setOnGoldReceived([this](int gold) { updateGoldLabel(std::to_string(gold)); });
    notice->setPosition(0, 0);
    addChild(notice, 1);
}

void PopupGame::updateGoldLabel(const std::string& text) { goldLabel->setString(text); }

// The refusal for short gold sits on the panel, every other notice on the popup.
bool PopupGame::isNoticeOpen() const {
    return getChildByTag(NOTICE_TAG) || (popupPanel && popupPanel->getChildByTag(NOTICE_TAG));
}

TextLabel** PopupGame::summaryLabelOf(PowerUpType type) {
    switch (type) {
        case PU_BOMB: return &bombLabel;
        case PU_POWER: return &powerLabel;
        case PU_SPEED: return &speedLabel;
        case PU_LIFE: return &lifeLabel;
        case PU_TIME: return &timeLabel;
        default: return nullptr;
    }
}

Sprite** PopupGame::summaryIconOf(PowerUpType type) {
    switch (type) {
        case PU_ARMOR: return &armorIcon;
        case PU_KICK: return &kickIcon;
        case PU_CONTROL: return &controlIcon;
        default: return nullptr;
    }
}
