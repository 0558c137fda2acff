#pragma once

#include <functional>

#include "engine/core/Value.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "src/frontend/ModalLayer.h"
#include "src/frontend/PopupType.h"

class LevelSession;
class MButton;

// What every modal popup of the game shares, over a level or a menu: the
// modal layer's dim picture, panel and gate, the ways out (hide, resume,
// home, replay), and the rewarded-video answer of the platform, which it
// hears while it is on screen. Each variant builds its panel in a class of
// its own.
class PopupGame : public ModalLayer {
public:
    // The popup's ways out act on the levels of `session` (PopupFactory::create sets it).
    void setSession(LevelSession& levelSession) {
        session = &levelSession;
        showSession(levelSession);
    }

    // Pops the panel out, then removePopup().
    void hidePopupGame();
    // Resumes the level if one is being played, then takes the popup away.
    void removePopup();

    // Home and replay act once, and only after the show animation.
    void callbackHome();
    void callbackReplayGame();
    void enterGameScene();

    typePopupGame getPopupType() const { return popupType; }

    void onEnter() override;
    void onExit() override;

protected:
    // Over a level the popup takes its place among the level's own global
    // draw orders: above the controls (99), below the more-games picture.
    static constexpr float kDimZ = 101;
    static constexpr float kPanelPictureZ = 102;
    static constexpr float kPanelButtonZ = 103;
    static constexpr float kIndicatorZ = 104;
    static constexpr float kNoGlobalZ = 0;
    // The menu's popups order their panels by local z-order instead.
    static constexpr int kBehindLocalZ = -1;
    static constexpr int kDefaultLocalZ = 0;
    static constexpr int kFrontLocalZ = 1;
    // How long a panel that has popped in waits before its buttons act.
    static constexpr float kShortShowWait = 0.1f;
    static constexpr float kLongShowWait = 0.2f;

    PopupGame() : ModalLayer(kTouchPriority) {}

    // The session whose levels the popup acts on; nothing for a popup made
    // on its own, which then acts on no level.
    LevelSession* getSession() const { return session; }
    // What a variant shows of the session it is handed after its build; nothing by default.
    virtual void showSession(const LevelSession&) {}

    // The variant, placed and tagged as every popup is, with its panel built.
    template <typename Variant>
    static Variant* built(Variant* popup, typePopupGame type) {
        PopupGame* base = popup;
        const bool initialised = base->initPopup(type);
        if (initialised) base->build();
        return createdIfInitialised(popup, initialised);
    }
    virtual void build() = 0;

    engine::Sprite* addDimLayer(int localZOrder);
    // The dim layer at the level's global draw order.
    void addDimLayerOverLevel();
    engine::Sprite* addPanelPicture(const char* file, const engine::Size& size, int localZOrder, float globalZOrder);
    engine::TextLabel* addPanelText(const char* text, const char* font, float fontSize, const engine::Size& box,
                                    const engine::Color3B& colour,
                                    const engine::Vec2& position, int localZOrder, float globalZOrder);
    MButton* addPanelButton(const char* frame, const engine::Vec2& position, float scaleNormal, float scaleTouch,
                            const std::function<void()>& action, int localZOrder, float globalZOrder);
    // The pair every level popup has, served over a level's controls.
    void addHomeAndReplay(const engine::Vec2& home, const engine::Vec2& replay, float scaleNormal, float scaleTouch);
    // A message over the menu whose buttons share the popup's own priority.
    void initMessagePanel(const char* picture, const engine::Size& pictureSize);

    int getButtonPriority() const { return buttonPriority; }

    // The rewarded video paid out; a variant that offered nothing ignores it.
    virtual void rewardPaid() {}

private:
    static constexpr int kTouchPriority = -3000;

    bool initPopup(typePopupGame type);
    void getRewardFromAd(const engine::ValueMap& value);

    typePopupGame popupType = POPUP_PAUSE;
    // The buttons of most variants are served just before the popup's own
    // listener; the exit and update popups register theirs at its priority.
    int buttonPriority = kTouchPriority - 1;
    LevelSession* session = nullptr;
};
