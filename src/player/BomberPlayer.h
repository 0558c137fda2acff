#pragma once

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "src/board/Direction.h"

class Environment;

// The character the player steers: its picture and walk animations, its
// speed, the shield, the lives indicator over its head and the rectangles the
// rest of the game tests it with. The level scene moves it on the grid.
class BomberPlayer : public engine::Sprite {
public:
    // Nothing when the first picture "Player_Down_1.png" is not loaded.
    static BomberPlayer* create();
    void initEntity();
    void initRemainLivesIndicator();
    void initAnimationPlayer();
    void initShield();

    // Faces and animates a walk that way; it does not move the player.
    // Walking on the way it already faces continues the same animation.
    void runBomberPlayer(Direction direction);
    // Unless dead: the walk freezes on its frame and the player stands.
    void pauseBomberPlayer();
    void resumeBomberPlayer();
    void stopBomberPlayer();

    // The draw order of the row the player stands in, for it and its shield.
    void updateGlobalZOrder();
    // Step 1 walks 120 units a second, each step above it 10 more.
    void setBomberPlayerSpeedByStep(int step);
    void activateShield();
    void deactivateShield();
    void playerDying();
    void finishPlayerDying();
    // Back on its feet after a continue, facing nowhere.
    void playerRecover();
    // The tile square the player fills, narrowed by one unit on each side
    // across the way it travels; empty for Direction::None.
    engine::Rect getBomberPlayerRect(Direction direction) const;
    // Floors never block; any other tile does where the movement rectangle
    // meets it.
    bool isCollideWithTile(const Environment* tile, Direction direction) const;
    void setBomberPlayerSize(float scale);
    void setBomberPlayerSize(float scaleX, float scaleY);
    // A square of a third of a tile around the position: what blasts,
    // enemies and bullets are tested against.
    engine::Rect getSmallBomberPlayerRect() const;

    engine::Sprite* getShieldSprite() const { return shieldSprite; }
    const engine::Size& getPlayerSize() const { return playerSize; }

    virtual bool getPlayerDeadStatus() const { return playerDeadStatus; }
    virtual void setPlayerDeadStatus(bool dead) { playerDeadStatus = dead; }
    virtual bool getPlayerTemporaryDeathStatus() const { return playerTemporaryDeathStatus; }
    virtual void setPlayerTemporaryDeathStatus(bool hit) { playerTemporaryDeathStatus = hit; }
    virtual bool getPlayerRunningStatus() const { return playerRunningStatus; }
    virtual void setPlayerRunningStatus(bool running) { playerRunningStatus = running; }
    virtual bool getCanKickBomb() const { return canKickBomb; }
    virtual void setCanKickBomb(bool canKick) { canKickBomb = canKick; }
    virtual Direction getActualDirection() const { return actualDirection; }
    virtual void setActualDirection(Direction direction) { actualDirection = direction; }
    virtual float getBomberPlayerSpeed() const { return bomberPlayerSpeed; }
    virtual void setBomberPlayerSpeed(float speed) { bomberPlayerSpeed = speed; }
    virtual engine::Sprite* getRemainLiveIndicator() const { return remainLiveIndicator; }
    virtual engine::TextLabel* getRemainLiveLabel() const { return remainLiveLabel; }

protected:
    BomberPlayer() = default;

private:
    engine::Action* walkAnimationFor(Direction direction) const;

    bool playerDeadStatus = false;
    bool playerTemporaryDeathStatus = false;
    bool playerRunningStatus = false;
    bool canKickBomb = false;
    Direction actualDirection = Direction::None;
    float bomberPlayerSpeed = 120;
    engine::Sprite* remainLiveIndicator = nullptr;
    engine::TextLabel* remainLiveLabel = nullptr;
    engine::Sprite* shieldSprite = nullptr;
    engine::RefPtr<engine::Action> walkSideAnimation;
    engine::RefPtr<engine::Action> walkUpAnimation;
    engine::RefPtr<engine::Action> walkDownAnimation;
    engine::Size playerSize{40, 40};
};
