/*
 * Checks how a tree of scene nodes is flattened into draw commands: which nodes get one, in what
 * order, and with what geometry and style. The tests build small trees from a few shared sprite
 * frames, let DrawList walk them, and compare the resulting commands with numbers worked out by
 * hand. Where a view matters it is set before the build, while overlays are added after it, since
 * they go behind the sorted commands. Two static queries, for node order and for the pictures
 * used, take the tree directly and need no built list. Positions count y upwards, but texels on
 * the sheet count it downwards.
 */
#include <gtest/gtest.h>

#include "DirectorFixture.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"

#include <map>
#include <string>

namespace {

using engine::DrawCommand;
using engine::DrawList;
using engine::Node;
using engine::Rect;
using engine::Sprite;
using engine::SpriteFrame;
using engine::Vec2;

using DrawListTest = enginetest::DirectorFixture;

// Untrimmed and unturned, so the quad equals the full 32 x 16 content and the expected rects
// follow from position, anchor and scale alone.
SpriteFrame* wholeFrame() { return SpriteFrame::create("sheet.png", {0, 0, 32, 16}, false, {}, {32, 16}); }
// 10 x 20 picture stored turned at (32, 0), trimmed from 20 x 40.
SpriteFrame* trimmedRotatedFrame() { return SpriteFrame::create("sheet.png", {32, 0, 10, 20}, true, {3, -2}, {20, 40}); }

Sprite* sprite(float globalZ = 0) {
    Sprite* s = Sprite::createWithSpriteFrame(wholeFrame());
    s->setGlobalZOrder(globalZ);
    return s;
}

// Nodes are compared by address, so two sprites showing the same frame still count as different
// entries.
std::vector<const Node*> drawnNodes(const DrawList& list) {
    std::vector<const Node*> nodes;
    for (std::size_t i = 0; i < list.size(); ++i) nodes.push_back(list[i].node);
    return nodes;
}

TEST_F(DrawListTest, WalksVisibleTreeThenSortsStablyByGlobalOrder) {
    Node* root = Node::create();
    Sprite* a = sprite();
    Sprite* below = sprite();
    Sprite* above = sprite();
    a->addChild(above, 1);
    a->addChild(below, -1);
    // With -100 the hidden sprite and its child would sort to the very front if they were walked
    // at all, so a leak through either shows at once.
    Sprite* hidden = sprite(-100);
    hidden->setVisible(false);
    hidden->addChild(sprite(-100));
    Sprite* back = sprite(-5);
    Sprite* front = sprite(10);
    Sprite* tie = sprite();
    Node* plain = Node::create();
    Sprite* inPlain = sprite();
    plain->addChild(inPlain);
    root->addChild(a);
    root->addChild(hidden);
    root->addChild(front);
    root->addChild(back);
    root->addChild(tie);
    root->addChild(plain, -1);

    // Local order decides the walk: children below zero come before their parent, the others after
    // it. The global order then moves only back (-5) and front (10); everything at 0 keeps its
    // place from the walk.
    DrawList list;
    list.build(*root);
    EXPECT_EQ(drawnNodes(list), (std::vector<const Node*>{back, inPlain, below, a, above, tie, front}));

    // Unlike the command list, this order also names root and plain, which draw nothing
    // themselves. Root stands after its -1 child and before the rest.
    std::vector<const Node*> order;
    DrawList::nodesInDrawOrder(*root, order);
    EXPECT_EQ(order, (std::vector<const Node*>{back, plain, inPlain, root, below, a, above, tie, front}));
}

TEST_F(DrawListTest, PictureCommandsResolveAnchorScaleTrimAndRotation) {
    Sprite* s = Sprite::createWithSpriteFrame(trimmedRotatedFrame());
    s->setPosition(100, 100);
    s->setScale(2);
    s->setOpacity(128);
    s->setColor({255, 0, 0});
    s->setBlendPremultiplied(true);
    DrawList list;
    // The trimmed picture starts at (20 - 10) / 2 + 3 = 8 across and (40 - 20) / 2 - 2 = 8 up. The
    // middle anchor puts the node's corner at 100 - 2 * 10 = 80 and 100 - 2 * 20 = 60, so the
    // scaled picture begins at (80 + 16, 60 + 16) = (96, 76).
    list.build(*s);
    ASSERT_EQ(list.size(), 1u);
    const DrawCommand& command = list[0];
    EXPECT_EQ(command.kind, DrawCommand::Kind::Picture);
    EXPECT_EQ(command.texture, "sheet.png");
    EXPECT_EQ(command.quad, Rect(8, 8, 10, 20));
    EXPECT_EQ(command.getScreenRect(), Rect(96, 76, 20, 40));
    EXPECT_EQ(command.opacity, 128);
    EXPECT_EQ(command.color, (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(command.blend, engine::BlendMode::Premultiplied);

    // Clockwise storage: the picture's top-left corner is the region's top-right.
    DrawCommand::Vertex vertices[4];
    // Vertices run from bottom-left through bottom-right and top-right to top-left. Being turned,
    // the 10 x 20 picture covers 20 x 10 texels of the sheet, from (32, 0) to (52, 10).
    command.getVertices(vertices);
    const Vec2 texels[] = {{32, 0}, {32, 10}, {52, 10}, {52, 0}};
    const Vec2 corners[] = {{96, 76}, {116, 76}, {116, 116}, {96, 116}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(vertices[i].texel, texels[i]) << i;
        EXPECT_EQ(vertices[i].position, corners[i]) << i;
    }
}

TEST_F(DrawListTest, FlippingMirrorsOnlyTheSpritesOwnPicture) {
    Sprite* s = Sprite::createWithSpriteFrame(trimmedRotatedFrame());
    s->setAnchorPoint({0, 0});
    Sprite* child = sprite();
    child->setPosition(10, 0);
    s->addChild(child);
    // The picture's left edge moves from 8 to 20 - 8 - 10 = 2 within the untrimmed width. The
    // child keeps its place and its own facing: centred on (10, 0), its corner is (10 - 16, 0 - 8)
    // = (-6, -8).
    s->setFlippedX(true);
    DrawList list;
    list.build(*s);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].quad, Rect(2, 8, 10, 20)) << "the trim offset mirrors too";
    DrawCommand::Vertex vertices[4];
    list[0].getVertices(vertices);
    EXPECT_EQ(vertices[0].texel, Vec2(32, 10)) << "bottom-left shows the picture's bottom-right";
    EXPECT_FALSE(list[1].flippedX);
    EXPECT_EQ(list[1].getScreenRect(), Rect(-6, -8, 32, 16));
}

// The expected quad lies in the bar's own space. The source keeps the picture's upright width and
// height even when the sheet stores it turned.
struct BarCase {
    const char* name;
    bool rotated;
    float percentage;
    Vec2 midpoint;
    Rect quad;
    Rect source;
};

TEST_F(DrawListTest, ProgressBarsShowTheirShareOfThePicture) {
    // The share is taken of the untrimmed width. In the last case half of 20 reaches x = 10, and
    // the picture only starts at 8, so 2 of its 10 columns show, not 5.
    const BarCase cases[] = {
        {"fills from the left", false, 25, {0, 0}, {0, 0, 8, 16}, {0, 0, 8, 16}},
        {"fills from the right", false, 25, {1, 0}, {24, 0, 8, 16}, {24, 0, 8, 16}},
        {"full", false, 100, {0, 0}, {0, 0, 32, 16}, {0, 0, 32, 16}},
        {"rotated and trimmed", true, 50, {0, 0}, {8, 8, 2, 20}, {32, 0, 2, 20}},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* bar = engine::ProgressBar::create(Sprite::createWithSpriteFrame(c.rotated ? trimmedRotatedFrame() : wholeFrame()));
        // Only the width follows the percentage; the height stays whole.
        bar->setBarChangeRate({1, 0});
        bar->setMidpoint(c.midpoint);
        bar->setPercentage(c.percentage);
        // Set on the bar, not on the sprite it was created from, and the command must carry the
        // bar's value.
        bar->setOpacity(90);
        DrawList list;
        list.build(*bar);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].kind, DrawCommand::Kind::ProgressBar);
        EXPECT_EQ(list[0].quad, c.quad);
        EXPECT_EQ(list[0].sourceRect, c.source);
        EXPECT_EQ(list[0].opacity, 90);
    }
    // A percentage below zero is clamped to 0, and a bar with nothing to show makes no command at
    // all.
    auto* empty = engine::ProgressBar::create(sprite());
    empty->setPercentage(-5);
    EXPECT_EQ(empty->getPercentage(), 0);
    DrawList list;
    list.build(*empty);
    EXPECT_TRUE(list.empty());
}

TEST_F(DrawListTest, TextCommandsCarryTheTextAndItsBox) {
    // The longer line, "there", gives the width: 5 * 0.6 * 10 = 30. Two lines of 12 give the
    // height, 24.
    auto* label = engine::TextLabel::createWithTTF("Hi\nthere", "fonts/HoboStd.ttf", 10);
    EXPECT_EQ(label->getContentSize(), engine::Size(30, 24)) << "headless estimate: 0.6 em a character, 1.2 em a line";
    // A height of 0 leaves the height to the text, so only the width changes.
    label->setDimensions({100, 0});
    label->setHorizontalAlignment(engine::TextHAlignment::Center);
    label->setColor({0, 0, 0});
    EXPECT_EQ(label->getContentSize(), engine::Size(100, 24));
    DrawList list;
    list.build(*label);
    ASSERT_EQ(list.size(), 1u);
    const DrawCommand& command = list[0];
    EXPECT_EQ(command.kind, DrawCommand::Kind::Text);
    EXPECT_EQ(command.text, "Hi\nthere");
    EXPECT_EQ(command.font, "fonts/HoboStd.ttf");
    EXPECT_EQ(command.fontSize, 10);
    EXPECT_EQ(command.hAlignment, engine::TextHAlignment::Center);
    EXPECT_EQ(command.color, (engine::Color3B{0, 0, 0}));
    EXPECT_EQ(command.getScreenRect(), Rect(-50, -12, 100, 24));
}

TEST_F(DrawListTest, OverlaysGoOnTopAndReusedSlotsStartClean) {
    Node* root = Node::create();
    root->addChild(engine::TextLabel::createWithTTF("text", "f.ttf", 10));
    root->addChild(sprite(50));
    DrawList list;
    list.build(*root);
    // The overlay comes last even though the sprite before it has a global order of 50.
    DrawCommand& fade = list.addOverlay(DrawCommand::Kind::FadeRect);
    fade.opacity = 7;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].kind, DrawCommand::Kind::FadeRect);

    // The first slot held the text command a moment ago, so leftover text would show up in the
    // picture command that now takes it.
    Node* smaller = Node::create();
    smaller->addChild(sprite());
    list.build(*smaller);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, DrawCommand::Kind::Picture);
    EXPECT_TRUE(list[0].text.empty());
}

// Half the sprite is 16 x 8, so x = -10 still reaches 6 while x = -17 ends at -1. Doubling the
// width makes the half 32, which brings x = -30 in as far as 2.
struct ViewCase {
    const char* name;
    Vec2 position;
    float scaleX;
    bool drawn;
};

// The sprites are 32 x 16, anchored at their middle, in an 800 x 480 view.
TEST_F(DrawListTest, PicturesEntirelyOutsideTheViewMakeNoCommand) {
    const ViewCase cases[] = {
        {"inside", {400, 240}, 1, true},
        {"across the left edge", {-10, 240}, 1, true},
        {"across the top edge", {400, 485}, 1, true},
        {"left of it", {-17, 240}, 1, false},
        {"right of it", {817, 240}, 1, false},
        {"below it", {400, -9}, 1, false},
        {"above it", {400, 489}, 1, false},
        {"mirrored, still across the right edge", {810, 240}, -1, true},
        {"doubled in size, reaching in", {-30, 240}, 2, true},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* s = sprite();
        s->setPosition(c.position);
        s->setScaleX(c.scaleX);
        DrawList list;
        list.setView(Rect(0, 0, 800, 480));
        list.build(*s);
        EXPECT_EQ(list.size(), c.drawn ? 1u : 0u);
        // The built count includes commands the view then leaves out, so it is 1 in either case.
        EXPECT_EQ(list.getBuiltCount(), 1u);
    }
}

TEST_F(DrawListTest, LeavingOutUnseenPicturesKeepsTheOrderOfTheRest) {
    const Vec2 onScreen(50, 50);
    const Vec2 offScreen(-100, 0);
    Node* root = Node::create();
    Sprite* front = sprite(5);
    // Shares -1 with back and is walked before it, so dropping it must not disturb what follows.
    Sprite* unseen = sprite(-1);
    Sprite* back = sprite(-1);
    auto* unseenText = engine::TextLabel::createWithTTF("far", "f.ttf", 10);
    Sprite* unseenParent = sprite();
    Sprite* seenChild = sprite();
    front->setPosition(onScreen);
    back->setPosition(onScreen);
    unseen->setPosition(offScreen);
    unseenText->setPosition(offScreen);
    unseenParent->setPosition(2000, 0);
    // Relative to its parent, which puts it near x = 200, well inside the view.
    seenChild->setPosition(-1800, 40);
    unseenParent->addChild(seenChild);
    root->addChild(front);
    root->addChild(unseen);
    root->addChild(back);
    root->addChild(unseenText);
    root->addChild(unseenParent);

    DrawList list;
    list.setView(Rect(0, 0, 800, 480));
    list.build(*root);
    EXPECT_EQ(drawnNodes(list), (std::vector<const Node*>{back, unseenText, seenChild, front}))
        << "only pictures are left out, and an unseen parent still walks its children";
    // Six nodes have something to draw, root not being one; the two unseen sprites account for the
    // difference from the four listed.
    EXPECT_EQ(list.getBuiltCount(), 6u);
}

TEST_F(DrawListTest, PicturesOfATreeIncludeHiddenNodesAndHowTheyAreDrawn) {
    Node* root = Node::create();
    Sprite* hidden = Sprite::createWithSpriteFrame(trimmedRotatedFrame());
    hidden->setVisible(false);
    // The same sheet is met unpremultiplied both before and after this sprite, so its true must
    // neither be missed nor overwritten.
    Sprite* premultiplied = sprite();
    premultiplied->setBlendPremultiplied(true);
    hidden->addChild(premultiplied);
    root->addChild(hidden);
    root->addChild(sprite());
    root->addChild(engine::TextLabel::createWithTTF("no picture", "f.ttf", 10));
    engine::ProgressBar* emptyBar = engine::ProgressBar::create(
        Sprite::createWithSpriteFrame(SpriteFrame::create("bar.png", {0, 0, 40, 8}, false, {}, {40, 8})));
    emptyBar->setPercentage(0);
    root->addChild(emptyBar);
    std::map<std::string, bool> pictures;
    DrawList::picturesOf(*root, pictures);
    EXPECT_EQ(pictures, (std::map<std::string, bool>{{"bar.png", false}, {"sheet.png", true}}))
        << "one sheet, drawn premultiplied by one of its sprites, and the picture an empty bar fills later";
}

}  // namespace
