#pragma once

#include <string>

#include "engine/assets/SpriteFrame.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/BlendMode.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace engine {

struct DrawCommand;

// A node that shows one picture: a sprite-sheet frame, a whole picture file
// or an in-memory texture. Its content size is the frame's untrimmed size
// and its anchor is the centre. A trimmed frame is drawn where it sat in the
// untrimmed picture: its offset moves the trimmed rectangle's centre from the
// picture's centre (x right, y up).
//
// Creation returns null when the picture cannot be had (a frame no loaded
// sheet has, a missing or unreadable file).
class Sprite : public Node {
public:
    // A sprite with no picture; it draws nothing until it gets a frame.
    static Sprite* create();
    // A picture file under the content root, its size read from the file.
    static Sprite* create(const std::string& file);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithSpriteFrameName(const std::string& frameName);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithTexture(Texture* texture);

    // Shows another frame; the content size becomes the frame's. A null
    // frame, or a name no loaded sheet has, changes nothing (the name form
    // then returns false).
    void setSpriteFrame(SpriteFrame* frame);
    bool setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }

    // Mirrors the sprite's own picture left to right inside its content
    // rectangle; children are not mirrored.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }

    void setBlendMode(BlendMode blend) { blend_ = blend; }
    BlendMode getBlendMode() const { return blend_; }
    void setBlendPremultiplied(bool premultiplied);
    bool isBlendPremultiplied() const { return blend_ == BlendMode::Premultiplied; }

    // Where the picture sits in the sprite's own space (the trimmed frame
    // inside the untrimmed one), mirrored when flipped.
    Rect getPictureRect() const;

    // Fills in the picture part of a draw command: texture, source, quad,
    // mirroring and blending. Needs a frame.
    void describePicture(DrawCommand& command) const;

    void draw(DrawList& drawList, const AffineTransform& nodeToWorld) const override;

protected:
    Sprite();
    ~Sprite() override;

private:
    RefPtr<SpriteFrame> frame_;
    // Keeps an in-memory picture alive while the sprite shows it.
    RefPtr<Texture> texture_;
    bool flippedX_ = false;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine
