#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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
// The relative luminance of an sRGB colour, as contrast ratios count it.
double luminance(unsigned char r, unsigned char g, unsigned char b) {
    const auto linear = [](unsigned char channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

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
                                     POPUP_EXIT, POPUP_SETTING, POPUP_UPDATE, POPUP_HOW_TO}) {
        PopupGame* popup = PopupFactory::create(type, session);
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

    engine::Director::getInstance().replaceScene(TableMenuScene::scene(session));
    step(kShown);
    collect("level select");

    EXPECT_EQ(faults, std::vector<std::string>{});
}

// Small text needs 4.5:1 against what lies under it: the title is checked
// against the panel picture's pixels across its letters' middle band (the
// line box's top and bottom hold no ink and may touch the panel's rim).
TEST_F(TextsFitTheirPanels, GameOverTitlesStandOutFromTheirPanel) {
    SDL_Surface* panel = IMG_Load((root + "/Images/gameOverBg.png").c_str());
    ASSERT_NE(panel, nullptr) << IMG_GetError();
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(panel, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(panel);
    ASSERT_NE(pixels, nullptr);
    GameScene* level = buildFixture(gametest::levelFromDrawing(gametest::kTwoCrateRoom));
    ASSERT_NE(level, nullptr);
    const struct {
        typePopupGame type;
        const char* title;
    } cases[] = {{POPUP_GAME_OVER, "Game Over"}, {POPUP_GAME_OVER_LIVES, "Out of Lives"},
                 {POPUP_GAME_OVER_TIME, "Out of Time"}};
    for (const auto& c : cases) {
        PopupGame* popup = PopupFactory::create(c.type, session);
        level->addChild(popup);
        step(kShown);
        const DrawCommand* title = nullptr;
        const DrawCommand* picture = nullptr;
        for (const DrawCommand& command : backend->getRenderer().getLastFrame()) {
            if (command.kind == DrawCommand::Kind::Text && command.text == c.title) title = &command;
            if (command.kind == DrawCommand::Kind::Picture && command.texture == "Images/gameOverBg.png") {
                picture = &command;
            }
        }
        ASSERT_NE(title, nullptr) << c.title;
        ASSERT_NE(picture, nullptr) << c.title;
        const Rect box = title->transform.apply(engine::TextBlock::place(
            title->quad, measurer.measureText(title->text, title->font, title->fontSize), title->hAlignment,
            title->vAlignment));
        const Rect onScreen = picture->getScreenRect();
        const double text = luminance(title->color.r, title->color.g, title->color.b);
        double lowest = 100;
        for (int i = 0; i <= 4; ++i) {
            for (int j = 0; j <= 2; ++j) {
                const float x = box.getMinX() + box.size.width * i / 4;
                const float y = box.getMinY() + box.size.height * (0.3f + 0.2f * j);
                const int u = std::clamp(static_cast<int>((x - onScreen.getMinX()) / onScreen.size.width * pixels->w),
                                         0, pixels->w - 1);
                const int v = std::clamp(static_cast<int>((onScreen.getMaxY() - y) / onScreen.size.height * pixels->h),
                                         0, pixels->h - 1);
                const auto* p = static_cast<const unsigned char*>(pixels->pixels) + v * pixels->pitch + u * 4;
                lowest = std::min(lowest, contrast(text, luminance(p[0], p[1], p[2])));
            }
        }
        EXPECT_GE(lowest, 4.5) << c.title;
        popup->removeFromParent();
    }
    SDL_FreeSurface(pixels);
}

// The clock's digits stand clear of the stopwatch the bar's art draws (at
// 0.866 of its width plus 0.12 of its height, 0.34 of its height across from
// its centre) and of the bar's rounded end, for every time a level can show:
// up to six minutes bought and three time items of half a minute.
TEST_F(TextsFitTheirPanels, ClockSitsBetweenItsStopwatchAndTheBarsEnd) {
    GameScene* level = buildFixture(gametest::levelFromDrawing(gametest::kTwoCrateRoom));
    ASSERT_NE(level, nullptr);
    engine::TextLabel* clock = level->getHud().getTimeLabel();
    const engine::Size bar = level->getHud().getHudBar()->getContentSize();
    const float room = 0.1f * bar.height;
    const float stopwatchEnd = 0.866f * bar.width + (0.12f + 0.34f) * bar.height;
    // Where the rounded end, a half circle, leaves less than the line's height.
    const float barEnd = bar.width - 0.2f * bar.height;
    std::vector<std::string> faults;
    for (int seconds = 0; seconds <= 6 * 60 + 3 * 30; ++seconds) {
        char text[8];
        std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
        clock->setString(text);
        const Rect box = clock->getNodeToParentTransform().apply(engine::TextBlock::place(
            Rect(engine::Vec2(), clock->getContentSize()),
            measurer.measureText(clock->getShownString(), clock->getFontFile(), clock->getShownFontSize()),
            clock->getHorizontalAlignment(), clock->getVerticalAlignment()));
        if (box.getMinX() < stopwatchEnd + room || box.getMaxX() > barEnd - room) {
            faults.push_back(std::string(text) + " spans " + std::to_string(box.getMinX()) + " to " +
                             std::to_string(box.getMaxX()));
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << "room from " << stopwatchEnd + room << " to " << barEnd - room;
}

}  // namespace
