#pragma once

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "src/frontend/GameNotification.h"
#include "src/frontend/StorePopup.h"
#include "tests/game/LevelTestBed.h"

namespace gametest {

// The store opened over an empty screen, and the places on screen a player
// taps in it.
class StoreTestBed : public LevelTestBed {
protected:
    static constexpr int kShowFrames = 36;  // 0.5 s pop-in and 0.1 s wait
    static constexpr int kHideFrames = 13;  // 0.2 s pop-out and the removal

    static engine::Vec2 buyButton() { return {600, 123}; }
    static engine::Vec2 backButton() { return {50, 445}; }
    static engine::Vec2 getMoreGoldButton() { return {620, 445}; }
    // A notice's cancel button, on the refusals and on the offer.
    static engine::Vec2 refusalCancel() { return {575, 290}; }
    static engine::Vec2 offerCancel() { return {600, 330}; }
    static engine::Vec2 watchButton() { return {400, 220}; }

    StorePopup* openStore() {
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
        step();
        StorePopup* store = StorePopup::create();
        store->setPosition(0, 0);
        scene->addChild(store);
        step();
        return store;
    }

    bool storeIsOpen() const { return scene->getChildByTag(POPUP_TAG) != nullptr; }

    void tap(const engine::Vec2& point) {
        backend->touchDown(0, point);
        step();
        backend->touchUp(0, point);
        step();
    }

    static engine::Vec2 tileOf(PowerUpType type) {
        const struct {
            PowerUpType type;
            engine::Vec2 centre;
        } tiles[] = {{PU_BOMB, {60, 350}},  {PU_POWER, {150, 350}}, {PU_SPEED, {240, 350}},  {PU_LIFE, {330, 350}},
                     {PU_TIME, {60, 245}},  {PU_ARMOR, {150, 240}}, {PU_KICK, {240, 240}},   {PU_CONTROL, {330, 240}}};
        for (const auto& tile : tiles) {
            if (tile.type == type) return tile.centre;
        }
        return {};
    }

    // Every notice open over the store: its own children and the panel's.
    std::vector<GameNotification*> notices(const StorePopup* store) const {
        std::vector<GameNotification*> found;
        const engine::Node* parents[] = {store, store->getPanel()};
        for (const engine::Node* parent : parents) {
            for (engine::Node* child : parent->getChildren()) {
                if (auto* notice = dynamic_cast<GameNotification*>(child)) found.push_back(notice);
            }
        }
        return found;
    }

    // The texts of the labels on a notice's panel.
    static std::vector<std::string> textsOf(const GameNotification* notice) {
        std::vector<std::string> texts;
        for (const engine::Node* child : notice->getPanel()->getChildren()) {
            if (auto* label = dynamic_cast<const engine::TextLabel*>(child)) texts.push_back(label->getString());
        }
        return texts;
    }

    static int stored(const char* key) { return engine::KeyValueStore::getInstance().getIntegerForKey(key); }

    engine::Scene* scene = nullptr;
};

}  // namespace gametest
