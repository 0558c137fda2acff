/*
 * Shows a title and an optional detail line in the middle of the screen for a given time. Each
 * line is drawn as a shadow and a text label under one banner node, which pops in by scaling; a
 * timed action on the layer then removes the node with its labels.
 */
#include "src/level/LevelBanner.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/TextLabel.h"
#include "src/board/DrawOrder.h"
#include "src/board/GameFonts.h"

using namespace engine;

namespace {

constexpr float kTitleSize = 44;
constexpr float kDetailSize = 28;
constexpr float kDetailBelowTitle = 44;
// A dark copy just below and right of each line keeps it readable on any floor.
const Vec2 kShadowOffset(2, -2);
const Color3B kTextColour{255, 236, 120};
const Color3B kShadowColour{40, 20, 50};
constexpr float kPopInSeconds = 0.2f;

void addLine(Node& banner, const std::string& text, float fontSize, float y) {
    // GameScene passes an empty detail, which adds no labels.
    if (text.empty()) return;
    const struct {
        Vec2 offset;
        Color3B colour;
        float order;
    } kCopies[] = {{kShadowOffset, kShadowColour, DrawOrder::kBanner},
                   {Vec2(0, 0), kTextColour, DrawOrder::kBannerText}};
    for (const auto& copy : kCopies) {
        TextLabel* label = TextLabel::createWithTTF(text, GameFonts::kText, fontSize);
        if (!label) return;
        label->setColor(copy.colour);
        label->setPosition(copy.offset.x, y + copy.offset.y);
        label->setGlobalZOrder(copy.order);
        banner.addChild(label);
    }
}

}  // namespace

void LevelBanner::show(Node& layer, const std::string& title, const std::string& detail, float seconds) {
    Node* banner = Node::create();
    // Raised by half the line gap, 22 units, so the title sits 22 above the centre and the detail
    // 22 below it.
    banner->setPosition(Director::kDesignWidth / 2, Director::kDesignHeight / 2 + kDetailBelowTitle / 2);
    addLine(*banner, title, kTitleSize, 0);
    addLine(*banner, detail, kDetailSize, -kDetailBelowTitle);
    banner->setScale(0);
    layer.addChild(banner);
    // The pop-in is part of the `seconds` shown: of 2 seconds, about 1.8 are at full size.
    banner->runAction(ScaleTo::create(kPopInSeconds, 1));
    // The layer takes it away, so that no banner ends inside its own action.
    layer.runAction(Sequence::create({
        DelayTime::create(seconds),
        CallFunc::create([banner] { banner->removeFromParent(); }),
    }));
}
