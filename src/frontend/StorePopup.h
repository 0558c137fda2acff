#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "src/frontend/PopupGame.h"
#include "src/player/PowerUpType.h"

class NButton;

// The store over the level select: a tile per good with its price, the
// chosen good's description, the buy and get-more-gold buttons, the gold
// and a summary of what the player owns. A refused purchase or the gold
// offer opens a notice over it.
class StorePopup : public PopupGame {
public:
    static StorePopup* create();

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

protected:
    StorePopup() = default;

    void build() override;
    // The get-more-gold notice pays out, if one is open.
    void rewardPaid() override;

private:
    NButton* createPowerUpTile(const std::string& iconFrame, PowerUpType type, int price);
    void initPowerUpItem();
    void initPowerUpSummary();
    void callbackPowerUpInformation(engine::Ref* sender, PowerUpType type);
    void callbackBuyPowerUpItem();
    void callbackGetMoreGold();
    void updateGoldLabel(const std::string& text);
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
