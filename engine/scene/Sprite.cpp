/*
 * Turns a sprite frame into picture draw commands. The create functions hand a new sprite to a
 * matching init, and those that start from a file, a frame name or a texture first obtain a
 * SpriteFrame, so initWithSpriteFrame and setSpriteFrame set the picture for all of them. Drawing
 * then reads only the frame, the flip and the blend mode.
 */
#include "engine/scene/Sprite.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageInfo.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/DrawList.h"

namespace engine {

namespace {

// A frame that covers the whole picture, unrotated and untrimmed, so getPictureRect gives the full
// content rectangle.
SpriteFrame* wholePictureFrame(const std::string& textureKey, const Size& size) {
    return SpriteFrame::create(textureKey, Rect(Vec2(), size), false, Vec2(), size);
}

}  // namespace

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Sprite::~Sprite() = default;

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    return createdIfInitialised(sprite, sprite->init());
}

Sprite* Sprite::create(const std::string& file) {
    auto* sprite = new Sprite();
    return createdIfInitialised(sprite, sprite->initWithFile(file));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto* sprite = new Sprite();
    return createdIfInitialised(sprite, sprite->initWithSpriteFrameName(frameName));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = new Sprite();
    return createdIfInitialised(sprite, sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    auto* sprite = new Sprite();
    return createdIfInitialised(sprite, sprite->initWithTexture(texture));
}

bool Sprite::init() { return Node::init(); }

bool Sprite::initWithFile(const std::string& file) {
    Size size;
    std::string error;
    // The resolved path serves only to read the size; the frame keeps the name as it was asked
    // for.
    const std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty() || !ImageInfo::readSize(path, size, error)) return false;
    return initWithSpriteFrame(wholePictureFrame(file, size));
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(frameName));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // Null is refused here because setSpriteFrame ignores it, which would let creation succeed
    // without a picture.
    if (!frame || !init()) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture* texture) {
    if (!texture || !initWithSpriteFrame(wholePictureFrame(texture->getKey(), texture->getPixelSize()))) return false;
    // The frame names the texture only by its key, so the sprite holds the texture itself to keep
    // that key findable.
    texture_ = texture;
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame_ = frame;
    setContentSize(frame->getOriginalSize());
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setBlendPremultiplied(bool premultiplied) {
    blend_ = premultiplied ? BlendMode::Premultiplied : BlendMode::Alpha;
}

// For a 100 x 80 picture trimmed to 60 x 40 with offset (10, 5), x is 20 + 10 = 30 and y is 20 + 5
// = 25. Flipped, x becomes 100 - 30 - 60 = 10: the right margin turns into the left one.
Rect Sprite::getPictureRect() const {
    if (!frame_) return {};
    const Size& whole = frame_->getOriginalSize();
    const Size& trimmed = frame_->getRect().size;
    const Vec2& offset = frame_->getOffset();
    float x = (whole.width - trimmed.width) / 2 + offset.x;
    const float y = (whole.height - trimmed.height) / 2 + offset.y;
    if (flippedX_) x = whole.width - x - trimmed.width;
    return {Vec2(x, y), trimmed};
}

void Sprite::describePicture(DrawCommand& command) const {
    command.texture = frame_->getTextureFile();
    command.sourceRect = frame_->getRect();
    command.rotated = frame_->isRotated();
    command.flippedX = flippedX_;
    command.quad = getPictureRect();
    command.blend = blend_;
}

void Sprite::draw(DrawList& drawList, const AffineTransform& nodeToWorld) const {
    // describePicture dereferences the frame, so a sprite without one must stop before adding a
    // command.
    if (!frame_) return;
    describePicture(drawList.addCommand(DrawCommand::Kind::Picture, *this, nodeToWorld));
}

}  // namespace engine
