#pragma once

#include <functional>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/core/Value.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "src/frontend/PopupType.h"
#include "src/level/GameOverType.h"
#include "src/player/PowerUpType.h"

class MButton;
class NButton;

// The game's modal popup, over a level or a menu: the pause menu, the three
// game-over popups, the exit question, the settings panel, the update notice
// and the store. It dims what lies behind it, pops its panel in, swallows
// every touch its own buttons do not take and pops out again when closed.
// While it is on screen it hears the rewarded-video answer of the platform.
class PopupGame : public engine::Node {
public:
    // The gameOverType of every popup that offers no continue.
    static constexpr GameOverType NO_GAME_OVER = static_cast<GameOverType>(0);
    // Where the pause and settings panels put their sound, music and
    // control choices.
    struct ControlsLayout;

    static PopupGame* create(typePopupGame type);

    void initBackGround();
    void initPauseGame();
    void initGameOverNoReward();
    void initGameOverLivesReward();
    void initGameOverTimeReward();
    void initExitGame();
    void initSettingGame();
    void initUpdateGame();

    void finishedShowPopup() { finishedShow = true; }
    bool isFinishedShow() const { return finishedShow; }
    // Pops the panel out, then removePopup().
    void hidePopupGame();
    // Resumes the level if one is being played, then takes the popup away.
    void removePopup();

    // Home, replay and exit-yes act once, and only after the show animation.
    void callbackHome();
    void callbackReplayGame();
    void callbackSoundGame();
    void callbackMusicGame();
    // In a level: switches its controls, which stores the choice.
    void callbackSettingControlMethod(int method);
    // In the menu: only stores the choice.
    void callbackPreSettingControlMethod(int method);
    void callbackViewRewardedVideo();
    void callbackExitGame();
    void callbackUpdateGame();
    // The rewarded video paid out.
    void getRewardFromAd(engine::Ref* node, const engine::ValueMap& value);
    void enterGameScene();

    typePopupGame getPopupType() const { return popupType; }
    engine::Node* getPopupPanel() const { return popupPanel; }
    GameOverType getGameOverType() const { return gameOverType; }
    MButton* getSoundButton() const { return soundButton; }
    MButton* getMusicButton() const { return musicButton; }
    MButton* getDpadButton() const { return dpadButton; }
    MButton* getJoystickButton() const { return joystickButton; }
    engine::Sprite* getDpadBox() const { return dpadBox; }
    engine::Sprite* getJoystickBox() const { return joystickBox; }
    engine::Sprite* getControlIndicator() const { return controlIndicator; }
    engine::Sprite* getMoreGameImage() const { return moreGameImage; }

    void onEnter() override;
    void onExit() override;

protected:
    PopupGame() = default;
    ~PopupGame() override;

private:
    engine::Sprite* addDimPicture(int localZOrder);
    void createPanel(const engine::Vec2& position, int localZOrder = 0);
    void placeMoreGameImage();
    engine::Sprite* addPanelPicture(const char* file, const engine::Size& size, int localZOrder, float globalZOrder);
    engine::TextLabel* addPanelText(const char* text, const char* font, float fontSize, const engine::Color3B& colour,
                                    const engine::Vec2& position, int localZOrder, float globalZOrder);
    MButton* addPanelButton(const char* frame, const engine::Vec2& position, float scaleNormal, float scaleTouch,
                            std::function<void()> action, int localZOrder, float globalZOrder);
    engine::Sprite* addControlBox(const engine::Vec2& position, float width, int localZOrder, float globalZOrder);
    void initGameOverReward(GameOverType type, const char* title, const char* rewardFrame);
    void initGameOverPanel(const engine::Size& pictureSize);
    void initMessagePanel(const char* picture, const engine::Size& pictureSize);
    // The pair every level popup has, served over a level's controls.
    void addHomeAndReplay(const engine::Vec2& home, const engine::Vec2& replay, float scaleNormal, float scaleTouch);
    void addControlSettings(const ControlsLayout& layout, std::function<void(int)> choose);
    void showControlSettings();
    void placeControlIndicator(int method);
    void runShowAnimation(float wait);
    bool isTouchOnMoreGameImage(const engine::Touch* touch) const;
    void continueLevelFromReward();
    void removeTouchListener();

    typePopupGame popupType = POPUP_PAUSE;
    engine::Node* popupPanel = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
    bool finishedShow = false;
    int touchPriority = -3000;
    // The buttons of most variants are served just before the popup's own
    // listener; the exit and update popups register theirs at touchPriority.
    int buttonPriority = touchPriority - 1;
    MButton* soundButton = nullptr;
    MButton* musicButton = nullptr;
    MButton* dpadButton = nullptr;
    MButton* joystickButton = nullptr;
    engine::Sprite* dpadBox = nullptr;
    engine::Sprite* joystickBox = nullptr;
    engine::Sprite* controlIndicator = nullptr;
    GameOverType gameOverType = NO_GAME_OVER;
    // The downloader owns it; the pause popup only borrows it as a child.
    engine::Sprite* moreGameImage = nullptr;

public:
    // The store (POPUP_STORE): its goods, purchases and summary.
    void initGameStore();
    NButton* creatPowerUpBtn(const std::string& iconFrame, PowerUpType type, int price);
    void initPowerUpItem();
    void initPowerUpSummary();
    void callbackPowerUpInformation(engine::Ref* sender, PowerUpType type);
    void callbackBuyPowerUpItem();
    void callbackGetMoreGold();
    void updateGoldLabel(const std::string& text);

    engine::TextLabel* getGoldLabel() const { return goldLabel; }
    engine::TextLabel* getInfoLabel() const { return infoLabel; }
    engine::TextLabel* getBombLabel() const { return bombLabel; }
    engine::TextLabel* getPowerLabel() const { return powerLabel; }
    engine::TextLabel* getSpeedLabel() const { return speedLabel; }
    engine::TextLabel* getLifeLabel() const { return lifeLabel; }
    engine::TextLabel* getTimeLabel() const { return timeLabel; }
    engine::Sprite* getArmorIcon() const { return armorIcon; }
    engine::Sprite* getKickIcon() const { return kickIcon; }
    engine::Sprite* getControlIcon() const { return controlIcon; }
    engine::Sprite* getSelectionFrame() const { return selectionFrame; }
    PowerUpType getSelectedPowerUp() const { return selectedPowerUp; }

private:
    // A finger already on a button of the store when another one's release
    // opened a notice still reaches that button; the store ignores it.
    bool isNoticeOpen() const;
    // The summary's value label of a counted good, or its icon of an
    // ability; null for the other kind.
    engine::TextLabel** summaryLabelOf(PowerUpType type);
    engine::Sprite** summaryIconOf(PowerUpType type);

    engine::TextLabel* goldLabel = nullptr;
    engine::TextLabel* bombLabel = nullptr;
    engine::TextLabel* powerLabel = nullptr;
    engine::TextLabel* speedLabel = nullptr;
    engine::TextLabel* lifeLabel = nullptr;
    engine::TextLabel* timeLabel = nullptr;
    engine::Sprite* armorIcon = nullptr;
    engine::Sprite* kickIcon = nullptr;
    engine::Sprite* controlIcon = nullptr;
    engine::TextLabel* infoLabel = nullptr;
    PowerUpType selectedPowerUp = PU_BOMB;
    engine::Sprite* selectionFrame = nullptr;
};
