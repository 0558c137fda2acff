/*
 * Draws a sprite's picture cut down to a part of the node that depends on the percentage.
 * getShownRect() works out that part one axis at a time, and draw() crops the picture to it. The
 * sprite is not added as a child; the command is made with the bar's own transform.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>

#include "engine/scene/DrawList.h"

namespace engine {

namespace {

constexpr float kFullPercentage = 100;

float clampUnit(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The shown span of one axis of the given length: its start and its length.
void shownSpan(float length, float rate, float midpoint, float share, float& start, float& shown) {
    // Rate 0 keeps the axis full and rate 1 lets it follow the share. For length 200, rate 1,
    // midpoint 0.5 and share 0.25, 50 are shown, from 75 to 125; midpoint 0 would start at 0,
    // midpoint 1 at 150.
    const float fraction = 1 - rate + rate * share;
    shown = fraction * length;
    start = midpoint * (1 - fraction) * length;
}

}  // namespace

ProgressBar* ProgressBar::create(Sprite* sprite) {
    auto* bar = new ProgressBar();
    return createdIfInitialised(bar, bar->initWithSprite(sprite));
}

ProgressBar::ProgressBar() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

bool ProgressBar::initWithSprite(Sprite* sprite) {
    if (!sprite || !Node::init()) return false;
    sprite_ = sprite;
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressBar::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, kFullPercentage); }

void ProgressBar::setMidpoint(const Vec2& midpoint) { midpoint_ = Vec2(clampUnit(midpoint.x), clampUnit(midpoint.y)); }

void ProgressBar::setBarChangeRate(const Vec2& rate) { barChangeRate_ = Vec2(clampUnit(rate.x), clampUnit(rate.y)); }

Rect ProgressBar::getShownRect() const {
    const float share = percentage_ / kFullPercentage;
    Rect shown;
    shownSpan(getContentSize().width, barChangeRate_.x, midpoint_.x, share, shown.origin.x, shown.size.width);
    shownSpan(getContentSize().height, barChangeRate_.y, midpoint_.y, share, shown.origin.y, shown.size.height);
    return shown;
}

void ProgressBar::draw(DrawList& drawList, const AffineTransform& nodeToWorld) const {
    if (!sprite_->getSpriteFrame()) return;
    const Rect picture = sprite_->getPictureRect();
    const Rect shown = getShownRect();
    // The comparison is strict, so an empty span, such as rate 1 at 0 percent, adds no command.
    const bool overlaps = std::max(shown.getMinX(), picture.getMinX()) < std::min(shown.getMaxX(), picture.getMaxX()) &&
                          std::max(shown.getMinY(), picture.getMinY()) < std::min(shown.getMaxY(), picture.getMaxY());
    if (!overlaps) return;
    DrawCommand& command = drawList.addCommand(DrawCommand::Kind::ProgressBar, *this, nodeToWorld);
    sprite_->describePicture(command);
    command.cropPicture(shown);
}

// Adds the whole picture whatever the percentage, so a bar at 0 percent has it readied too.
void ProgressBar::addPicturesTo(DrawList& drawList, const AffineTransform& nodeToWorld) const {
    if (!sprite_->getSpriteFrame()) return;
    DrawCommand& command = drawList.addCommand(DrawCommand::Kind::ProgressBar, *this, nodeToWorld);
    sprite_->describePicture(command);
}

}  // namespace engine
