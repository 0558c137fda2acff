#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/backends/TextBlock.h"
#include "engine/backends/sdl/SdlFontCache.h"
#include "engine/backends/sdl/SdlTextMeasurer.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawCommand.h"
#include "src/frontend/GameNotification.h"
#include "src/frontend/PopupFactory.h"
#include "src/frontend/TableMenuScene.h"
#include "src/level/GameScene.h"
#include "tests/game/StoreTestBed.h"

namespace {

using engine::DrawCommand;
using engine::Rect;
using gametest::StoreTestBed;

constexpr int kShown = 60;  // every pop-in over
// Rounding of pixel-sized glyph boxes against design units.
constexpr float kSlack = 1;

bool inside(const Rect& inner, const Rect& outer) {
    return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack &&
           inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

// The texts measured and laid out as the SDL renderer draws them, from the
// generated fonts, each checked against the picture it is drawn on: the
// smallest picture drawn before it that holds its centre and is larger
// than it (a panel, a button, a frame).
class TextsFitTheirPanels : public StoreTestBed {
protected:
    void SetUp() override {
        StoreTestBed::SetUp();
        engine::Director::getInstance().setTextMeasurer(&measurer);
    }
    void TearDown() override {
        StoreTestBed::TearDown();
        engine::Director::getInstance().setTextMeasurer(nullptr);
    }

    // Every text of the last frame that leaves the picture it is drawn on.
    std::vector<std::string> overflowing(const std::string& screen) const {
        std::vector<std::string> faults;
        const std::vector<DrawCommand>& frame = backend->getRenderer().getLastFrame();
        for (std::size_t i = 0; i < frame.size(); ++i) {
            const DrawCommand& text = frame[i];
            if (text.kind != DrawCommand::Kind::Text || text.text.empty()) continue;
            const Rect box = text.transform.apply(engine::TextBlock::place(
                text.quad, measurer.measureText(text.text, text.font, text.fontSize), text.hAlignment,
                text.vAlignment));
            std::optional<Rect> holder;
            for (std::size_t j = 0; j < i; ++j) {
                if (frame[j].kind != DrawCommand::Kind::Picture) continue;
                const Rect rect = frame[j].getScreenRect();
                if (!rect.containsPoint(engine::Vec2(box.getMidX(), box.getMidY()))) continue;
                if (rect.size.width * rect.size.height <= box.size.width * box.size.height) continue;
                if (holder && holder->size.width * holder->size.height <= rect.size.width * rect.size.height) continue;
                holder = rect;
            }
            if (!holder || !inside(box, *holder)) faults.push_back(screen + ": \"" + text.text + "\"");
        }
        return faults;
    }

    engine::SdlFontCache fonts;
    engine::SdlTextMeasurer measurer{fonts};
};

TEST_F(TextsFitTheirPanels, PopupsNoticesStoreAndLevelSelect) {
    std::vector<std::string> faults;
    const auto collect = [&](const std::string& screen) {
        for (const std::string& fault : overflowing(screen)) faults.push_back(fault);
    };

    GameScene* level = buildFixture(gametest::levelFromDrawing(gametest::kTwoCrateRoom));
    ASSERT_NE(level, nullptr);
    step();
    collect("status bar");
    for (const typePopupGame type : {POPUP_PAUSE, POPUP_GAME_OVER, POPUP_GAME_OVER_LIVES, POPUP_GAME_OVER_TIME,
                                     POPUP_EXIT, POPUP_SETTING, POPUP_UPDATE}) {
        PopupGame* popup = PopupFactory::create(type, GameScene::sharedSession());
        level->addChild(popup);
        step(kShown);
        collect("popup " + std::to_string(type));
        popup->removeFromParent();
    }
    leaveLevel();

    StorePopup* store = openStore();
    step(kShown);
    for (const PowerUpType type : {PU_BOMB, PU_POWER, PU_SPEED, PU_LIFE, PU_TIME, PU_ARMOR, PU_KICK, PU_CONTROL}) {
        tap(tileOf(type));
        collect("store " + store->getInfoLabel()->getString());
    }
    for (const typeNotification type :
         {NOTICE_NOT_ENOUGH_COINS, NOTICE_OVER_MAX, NOTICE_ALREADY_ENABLED, NOTICE_GET_MORE_GOLD}) {
        GameNotification* notice = GameNotification::create(type);
        notice->setPosition(400, 240);
        scene->addChild(notice);
        step(kShown);
        collect("notice " + std::to_string(type));
        notice->removeFromParent();
    }

    engine::Director::getInstance().replaceScene(TableMenuScene::scene(GameScene::sharedSession()));
    step(kShown);
    collect("level select");

    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
